#pragma once
// One chest of the key-chest panel. Show switches its root on and plays its entrance ("begin"
// on the main animator); Hide switches the root off. ShowPrize puts the drawn prize on it: the
// count as "+N" on its underlay with the coin icon (and the cash-register sound) for coins, the
// undo icon for undo steps, or the yarn ball of the rope skin without the count. Open takes the
// shadow away, stops the button taking presses, plays "open" on the root animator and the
// sound "PRIZE_OPEN_BOX"; a chest is open exactly when its button no longer takes presses.
// A click on the chest raises EventClicked with the chest.
#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/Animator.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "meta/keychest/KeyChestGraphic.h"
#include "meta/keychest/PrizeDescription.h"

namespace Woolvane {

class UIWidgetChest : public Engine::Component {
public:
    struct Parts {
        Engine::Animator* animatorMain = nullptr;
        Engine::Animator* animatorRoot = nullptr;
        Engine::GameObject* rootObject = nullptr;
        Engine::Button* button = nullptr;
        Engine::GameObject* goShadow = nullptr;
        Engine::Text* textCount = nullptr;
        Engine::GameObject* goTextUnderlay = nullptr;
        Engine::GameObject* goIconMoney = nullptr;
        Engine::GameObject* goIconRollback = nullptr;
        KeyChestGraphic* iconRope = nullptr;
    };
    // Scene values; the button's clicks are listened to from here on.
    void SetParts(const Parts& parts);

    Engine::Event<UIWidgetChest*>& EventClicked() { return _eventClicked; }

    void Show();
    void Hide();
    void ShowPrize(const PrizeDescription& prize);
    void Open();
    bool IsOpened() const;

    void DumpFields(nlohmann::json& fields) const override;

private:
    void OnClicked();

    Engine::Handle<Engine::Animator> _animatorMain;
    Engine::Handle<Engine::Animator> _animatorRoot;
    Engine::Handle<Engine::GameObject> _rootObject;
    Engine::Handle<Engine::Button> _button;
    Engine::Handle<Engine::GameObject> _goShadow;
    Engine::Handle<Engine::Text> _textCount;
    Engine::Handle<Engine::GameObject> _goTextUnderlay;
    Engine::Handle<Engine::GameObject> _goIconMoney;
    Engine::Handle<Engine::GameObject> _goIconRollback;
    Engine::Handle<KeyChestGraphic> _iconRope;
    Engine::Event<UIWidgetChest*> _eventClicked;
    // What ShowPrize put on the chest: "Money", "Rollback" or "Rope" and the rope skin.
    std::string _prizeKind;
    int32_t _prizeRopeId = -1;
    Engine::Subscription _clickListener;
};

// The colour of the yarn ball that stands for a rope skin.
Engine::Color RopeYarnColor(int32_t ropeId);

}  // namespace Woolvane
