/*
 * Ties the Button on its own object to the application flow: Awake adds a listener, and a click
 * asks the flow to leave gameplay.
 */
#include "ui/UIWidgetExitGameplay.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/ServiceLocator.h"
#include "framework/services/IAppFlow.h"

namespace Woolvane {

void UIWidgetExitGameplay::OnClicked() { ServiceLocator::Resolve<IAppFlow>()->ExitGameplay(); }

void UIWidgetExitGameplay::Awake() {
    if (auto* button = GetGameObject()->GetComponent<Engine::Button>()) button->OnClick().AddListener([this] { OnClicked(); });
}

}  // namespace Woolvane
