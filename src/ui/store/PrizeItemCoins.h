#pragma once
// A suitcase holding an amount of the second currency ("SoftCurrency"), a multiple of 10, drawn from its range (upper bound
// exclusive) each time it is shown; opening it pays that amount in one commit.
#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/Math.h"
#include "engine/Object.h"
#include "ui/store/BasePrizeItem.h"

namespace Engine {
class Text;
}

namespace Woolvane {

class PrizeItemCoins : public BasePrizeItem {
public:
    static const std::string& IdText();
    // The amount drawn from the range.
    static int32_t Draw(Engine::Vector2 range);

    void SetText(Engine::Text* text) { _text = text; }
    void SetRange(Engine::Vector2 range) { _rangeCoin = range; }

    const std::string& Id() const override { return IdText(); }
    Engine::SpritePtr Sprite() const override { return nullptr; }
    int32_t Price() const override { return 100; }
    int32_t Cost() const override { return _cost; }

    void Show() override;
    void UnlockWitoutApplay() override;
    void Unlock() override { UnlockWitoutApplay(); }

private:
    int32_t _cost = 0;
    Engine::Handle<Engine::Text> _text;
    Engine::Vector2 _rangeCoin{150, 450};
};

}  // namespace Woolvane
