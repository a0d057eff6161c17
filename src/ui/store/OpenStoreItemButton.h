#pragma once
// The random-unlock button of a store tab. It offers the flat price of its store (450 coins a
// manikin skin, 300 a rope) for one of the skins for sale on the page in view, and looks
// affordable or not as the coins change; with nothing for sale on that page it switches itself
// off. A press runs the roulette over the locked cells for sale on the page: each is lit in a
// shuffled order, the first for 0.5 s and each next one shorter (the step halving, towards
// 0.3 s); then the cheapest of them by its own price (the first in the shuffle on a tie) is lit
// once more, unlocked for the flat price, selected, and reported ("shop" skin_buy,
// "store_buy_object"). The roulette stops where it stands when the button is switched off:
// nothing unlocked, nothing charged, nothing reported.
//
// HighlightTimes and ChooseWinner are the roulette's timing and choice on their own.
#include <cstdint>
#include <optional>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "framework/StoreType.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Woolvane {

class IStoreItem;
class StoreController;

class OpenStoreItemButton : public Engine::Component {
public:
    static constexpr const char* PrizeSound = "STORE_PRIZE";

    // The seconds each of `candidates` cells is lit, in the shuffled order, then the winner's
    // second light: candidates + 1 values (none for no candidate).
    static std::vector<float> HighlightTimes(int candidates, float firstPause = 0.5f, float decreasePauseStep = 0.1f);
    // The index of the cheapest price; ties go to the earlier one. -1 for none.
    static int ChooseWinner(const std::vector<int32_t>& prices);

    StoreType type = StoreType::Items;

    struct Parts {
        StoreController* storeController = nullptr;
        Engine::Button* button = nullptr;
        Engine::Text* textCurrency = nullptr;
        Engine::Text* textOpen = nullptr;
        Engine::GameObject* goCurrencyActive = nullptr;
        Engine::GameObject* goCurrencyInactive = nullptr;
        Engine::GameObject* buttonFx = nullptr;
        Engine::Color inactiveColor{0.62f, 0.58f, 0.6f, 1.f};
    };
    void SetParts(const Parts& parts);

    Engine::Event<>& OnUnlockItem() { return _onUnlockItem; }

    void OnEnable() override;
    void OnDisable() override;

    virtual void UpdateInfo();
    virtual void SetActiveButton();
    virtual void SetInactiveButton();
    void OnClick();
    bool IsRouletteRunning() const { return _roulette.has_value(); }

    void DumpFields(nlohmann::json& fields) const override;

private:
    Engine::Routine CoRoulette(std::vector<Engine::Handle<Engine::Component>> cells);
    static IStoreItem* CellOf(const Engine::Handle<Engine::Component>& handle);

    Engine::Handle<StoreController> _storeController;
    Engine::Handle<Engine::Button> _button;
    Engine::Handle<Engine::Text> _textCurrency;
    Engine::Handle<Engine::Text> _textOpen;
    Engine::Handle<Engine::GameObject> _goCurrencyActive;
    Engine::Handle<Engine::GameObject> _goCurrencyInactive;
    Engine::Handle<Engine::GameObject> _buttonFx;
    Engine::Color _inactiveColor{0.62f, 0.58f, 0.6f, 1.f};
    float _firstPause = 0.5f;
    float _decreasePauseStep = 0.1f;
    std::optional<Engine::RoutineHandle> _roulette;
    Engine::Subscription _coinsSubscription;
    Engine::Event<> _onUnlockItem;
};

}  // namespace Woolvane
