/*
 * Ties the Button on its own object to the application flow: Awake adds a listener, and a click
 * asks the flow to restart the gameplay.
 */
#include "ui/UIWidgetRestartGameplay.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/ServiceLocator.h"
#include "framework/services/IAppFlow.h"

namespace Woolvane {

void UIWidgetRestartGameplay::OnClickedRestart() { ServiceLocator::Resolve<IAppFlow>()->RestartGameplay(); }

void UIWidgetRestartGameplay::Awake() {
    if (auto* button = GetGameObject()->GetComponent<Engine::Button>())
        button->OnClick().AddListener([this] { OnClickedRestart(); });
}

}  // namespace Woolvane
