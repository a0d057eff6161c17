/*
 * Ties the Button on its own object to the application flow: Awake adds a listener, and a click
 * asks the flow to begin gameplay.
 */
#include "ui/UIWidgetBeginGameplay.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/ServiceLocator.h"
#include "framework/services/IAppFlow.h"

namespace Woolvane {

void UIWidgetBeginGameplay::OnClickedBegin() { ServiceLocator::Resolve<IAppFlow>()->AsyncBeginGameplay(); }

void UIWidgetBeginGameplay::Awake() {
    if (auto* button = GetGameObject()->GetComponent<Engine::Button>()) button->OnClick().AddListener([this] { OnClickedBegin(); });
}

}  // namespace Woolvane
