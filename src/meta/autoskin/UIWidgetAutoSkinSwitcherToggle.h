#pragma once
// The player's switch for the automatic skin switch: it shows only while the remote switch
// "store_autochange_on" is on (looked at again on every MessageDebugFirebaseConfigUpdated), it
// starts at the stored choice ("AutoSkinSwitcherEnabled" 1 = on), and while it is enabled each
// flip stores 1 or 0 and plays the store's selection sound.

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/ui/Toggle.h"
#include "framework/AppMessages.h"
#include "framework/IMessageHandler.h"

namespace Woolvane {

class UIWidgetAutoSkinSwitcherToggle : public Engine::Component,
                                       public IMessageHandler<AppMessages::MessageDebugFirebaseConfigUpdated> {
public:
    static constexpr const char* SelectSound = "SHOP_ITEMS_SELECT";

    // Scene value; the toggle takes the stored choice and, while the widget is enabled, is listened to.
    void SetToggle(Engine::Toggle* toggle);

    void Handle(const AppMessages::MessageDebugFirebaseConfigUpdated& message) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnToggleChanged(bool isOn);
    void ShowByRemoteSwitch();

    Engine::Handle<Engine::Toggle> _toggle;
    Engine::Subscription _toggleListener;
};

}  // namespace Woolvane
