/*
 * Turns one input flag into the blocker's active state, inverted: input on means blocker off.
 * OnEnable opens input before it registers the interface, so a blocker left active by an earlier
 * run is cleared first.
 */
#include "meta/challenges/UIWidgetContainerGameplayChallenge.h"

#include <nlohmann/json.hpp>

#include "framework/ServiceLocator.h"

namespace Woolvane {

void UIWidgetContainerGameplayChallenge::EnableUIInput(bool value) {
    if (Engine::GameObject* blocker = _goBlocker.Get()) blocker->SetActive(!value);
}

void UIWidgetContainerGameplayChallenge::OnEnable() {
    EnableUIInput(true);
    ServiceLocator::Register<IUIWidgetInput>(this);
}

void UIWidgetContainerGameplayChallenge::OnDisable() { ServiceLocator::UnRegister<IUIWidgetInput>(this); }

void UIWidgetContainerGameplayChallenge::DumpFields(nlohmann::json& fields) const {
    fields["inputBlocked"] = _goBlocker && _goBlocker->ActiveSelf();
}

}  // namespace Woolvane
