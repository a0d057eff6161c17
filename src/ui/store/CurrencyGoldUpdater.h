#pragma once
// The coin counter: while enabled it shows the player's coins ("HardCurrency") in plain decimal
// digits and follows every change of them. Its coin icon (coinPosition) is where flying coins
// land; the coin effect pulses it as they arrive (ParticleSystemGoal_FX finds the counter
// that stands in the scene).
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"

namespace Woolvane {

class CurrencyGoldUpdater : public Engine::Component {
public:
    static constexpr const char* ObjectName = "CoinCounter";
    static constexpr Engine::Vector2 Size{150, 54};

    // The knitted counter under parent: a pill with the coin icon ("Coin") and the balance
    // ("Text"), anchored at that point of parent, its pivot there too, moved by offset.
    static CurrencyGoldUpdater* Build(Engine::GameObject* parent, Engine::Vector2 anchor, Engine::Vector2 offset);

    void SetParts(Engine::Text* text, Engine::GameObject* coinPosition);
    Engine::GameObject* CoinPosition() const { return coinPosition.Get(); }

    void OnEnable() override;
    void OnDisable() override;
    void DumpFields(nlohmann::json& fields) const override;

private:
    void Show(int32_t coins);

    Engine::Handle<Engine::Text> text;
    Engine::Handle<Engine::GameObject> coinPosition;
    Engine::Subscription _subscription;
};

}  // namespace Woolvane
