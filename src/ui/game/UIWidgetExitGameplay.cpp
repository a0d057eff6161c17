/*
 * Turns a press of the button on this widget's own object into a call to IAppFlow::ExitGameplay.
 * Awake makes the subscription, and OnClicked looks the flow up anew for each click.
 */
#include "ui/game/UIWidgetExitGameplay.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/ServiceLocator.h"
#include "framework/services/IAppFlow.h"
#include "kit/UIWidgetButtonWrapper.h"

namespace Woolvane {

void UIWidgetExitGameplay::OnClicked() { ServiceLocator::Resolve<IAppFlow>()->ExitGameplay(); }

void UIWidgetExitGameplay::Awake() {
    const Engine::Handle<UIWidgetExitGameplay> self(this);
    _clickListener = UIWidgetButtonWrapper::ListenOnClick(GetGameObject()->GetComponent<Engine::Button>(), [self] {
        if (self) self->OnClicked();
    });
}

}  // namespace Woolvane
