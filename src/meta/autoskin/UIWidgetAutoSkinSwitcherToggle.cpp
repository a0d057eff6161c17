/*
 * Ties a toggle to the stored choice in both directions: the preference is shown on the toggle,
 * and a flip is written back. Two lifetimes matter: the toggle is listened to only between
 * OnEnable and OnDisable, while the configuration message is handled from Awake to OnDestroy.
 */
#include "meta/autoskin/UIWidgetAutoSkinSwitcherToggle.h"

#include "engine/GameObject.h"
#include "framework/MessageExt.h"
#include "framework/Saves.h"
#include "framework/ServiceLocator.h"
#include "framework/services/IRemoteConfigSwitches.h"
#include "framework/services/ISoundService.h"

namespace Woolvane {

void UIWidgetAutoSkinSwitcherToggle::SetToggle(Engine::Toggle* toggle) {
    // Drops the listener on the former toggle first; OnEnable returns early while a listener is
    // active and would not subscribe to the new one.
    OnDisable();
    _toggle = toggle;
    if (toggle) toggle->SetIsOnWithoutNotify(Saves::AutoSkinSwitcherEnabled().Value() == 1);
    if (IsActiveAndEnabled()) OnEnable();
}

void UIWidgetAutoSkinSwitcherToggle::Awake() {
    // Kept through a disable, because ShowByRemoteSwitch may switch this very object off and the
    // message is what can show it again.
    MessageExt::RegisterHandler<AppMessages::MessageDebugFirebaseConfigUpdated>(this);
    if (Engine::Toggle* toggle = _toggle.Get()) toggle->SetIsOnWithoutNotify(Saves::AutoSkinSwitcherEnabled().Value() == 1);
    ShowByRemoteSwitch();
}

void UIWidgetAutoSkinSwitcherToggle::ShowByRemoteSwitch() {
    GetGameObject()->SetActive(ServiceLocator::Resolve<IRemoteConfigSwitches>()->IsAutoChangeSkinsEnabled());
}

void UIWidgetAutoSkinSwitcherToggle::Handle(const AppMessages::MessageDebugFirebaseConfigUpdated&) { ShowByRemoteSwitch(); }

void UIWidgetAutoSkinSwitcherToggle::OnEnable() {
    Engine::Toggle* toggle = _toggle.Get();
    if (!toggle || _toggleListener.Active()) return;
    // Set without notifying, so that showing the stored value neither writes it back nor plays the
    // sound.
    toggle->SetIsOnWithoutNotify(Saves::AutoSkinSwitcherEnabled().Value() == 1);  // the stored choice, also after a hide
    Engine::Handle<UIWidgetAutoSkinSwitcherToggle> self(this);
    _toggleListener = toggle->OnValueChanged().Subscribe([self](bool isOn) {
        if (UIWidgetAutoSkinSwitcherToggle* widget = self.Get()) widget->OnToggleChanged(isOn);
    });
}

void UIWidgetAutoSkinSwitcherToggle::OnDisable() {
    _toggleListener.Reset();
}

void UIWidgetAutoSkinSwitcherToggle::OnDestroy() {
    MessageExt::UnRegisterHandler<AppMessages::MessageDebugFirebaseConfigUpdated>(this);
}

void UIWidgetAutoSkinSwitcherToggle::OnToggleChanged(bool isOn) {
    Saves::AutoSkinSwitcherEnabled().SetValue(isOn ? 1 : 0);
    ServiceLocator::Resolve<ISoundService>()->PlayOneShot(SelectSound);
}

}  // namespace Woolvane
