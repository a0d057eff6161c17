/*
 * Switches the blocker and the four level buttons on request, and offers itself as the input
 * service for as long as it is enabled. Panel data reaches the buttons through SetData, which ends
 * in ShowElements.
 */
#include "ui/game/UIWidgetContainerGameplay.h"

#include <nlohmann/json.hpp>

#include "framework/ServiceLocator.h"
#include "framework/UIGameplayContainerData.h"

namespace Woolvane {

void UIWidgetContainerGameplay::EnableUIInput(bool value) {
    if (Engine::GameObject* blocker = _goBlocker.Get()) blocker->SetActive(!value);
}

void UIWidgetContainerGameplay::ShowElements(bool value) {
    for (const auto* handle : {&_goButtonRestart, &_goButtonRollback, &_goButtonStore, &_goButtonExit})
        if (Engine::GameObject* object = handle->Get()) object->SetActive(value);
}

void UIWidgetContainerGameplay::SetData(const std::shared_ptr<IDataProvider>& data) {
    // The cast gives null for an empty pointer as well as for another record type, so both leave
    // the buttons alone.
    if (const auto* record = dynamic_cast<const UIGameplayContainerData*>(data.get())) ShowElements(record->IsShowElements);
}

void UIWidgetContainerGameplay::OnEnable() {
    // Clears a block left over from an earlier showing before others can reach this object through
    // the locator.
    EnableUIInput(true);
    ServiceLocator::Register<IUIWidgetInput>(this);
}

void UIWidgetContainerGameplay::OnDisable() { ServiceLocator::UnRegister<IUIWidgetInput>(this); }

void UIWidgetContainerGameplay::DumpFields(nlohmann::json& fields) const {
    const Engine::GameObject* blocker = _goBlocker.Get();
    fields["inputBlocked"] = blocker && blocker->ActiveSelf();
    // Restart stands for all four buttons, because ShowElements gives them the same state.
    const Engine::GameObject* restart = _goButtonRestart.Get();
    fields["elementsShown"] = restart && restart->ActiveSelf();
}

}  // namespace Woolvane
