#pragma once
// The coins-for-a-video button of a store tab ("+150"). Its rewarded-availability widget (on
// the same object) waits for a "shop_add_coins" video. A press shows one through the
// application flow; a rewarded view starts the coin routine on the routine scheduler, which
// goes on even if the store closes: after 0.3 s the coins are added in one commit and reported
// ("store_get_coins" with the balance before and after). The amount and the delay are the
// store's (StoreManager).
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Task.h"
#include "framework/StoreType.h"

namespace Engine {
class Text;
}

namespace Woolvane {

class WatchVideoForStarsButton : public Engine::Component {
public:
    static constexpr const char* RewardedPlacement = "shop_add_coins";

    StoreType type = StoreType::Items;
    void SetText(Engine::Text* text) { _text = text; }

    void Awake() override;
    void OnEnable() override;
    void OnClicked();
    Engine::Task<void> AsyncOnClicked();
    void Success();
    int32_t HardCurrencyAmount() const { return _hardCurrencyAmount; }

    void DumpFields(nlohmann::json& fields) const override;

private:
    static Engine::Routine CoAddCoins(int32_t amount, float delay);

    Engine::Handle<Engine::Text> _text;
    bool _isShowing = false;
    int32_t _hardCurrencyAmount = 150;
};

}  // namespace Woolvane
