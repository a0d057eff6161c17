/*
 * Turns a press of the button on this widget's own object into a call to
 * IAppFlow::RestartGameplay. Awake makes the subscription, and the flow is looked up only when a
 * click comes.
 */
#include "ui/game/UIWidgetRestartGameplay.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/ServiceLocator.h"
#include "framework/services/IAppFlow.h"
#include "kit/UIWidgetButtonWrapper.h"

namespace Woolvane {

void UIWidgetRestartGameplay::OnClickedRestart() { ServiceLocator::Resolve<IAppFlow>()->RestartGameplay(); }

void UIWidgetRestartGameplay::Awake() {
    const Engine::Handle<UIWidgetRestartGameplay> self(this);
    _clickListener = UIWidgetButtonWrapper::ListenOnClick(GetGameObject()->GetComponent<Engine::Button>(), [self] {
        if (self) self->OnClickedRestart();
    });
}

}  // namespace Woolvane
