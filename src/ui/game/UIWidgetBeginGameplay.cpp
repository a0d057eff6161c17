#include "ui/game/UIWidgetBeginGameplay.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/ServiceLocator.h"
#include "framework/services/IAppFlow.h"
#include "kit/UIWidgetButtonWrapper.h"

namespace Woolvane {

void UIWidgetBeginGameplay::OnClickedBegin() { ServiceLocator::Resolve<IAppFlow>()->AsyncBeginGameplay(); }

void UIWidgetBeginGameplay::Awake() {
    // Through the button's wrapper the level's start holds the button until the level stands,
    // so a second press meanwhile begins nothing.
    if (auto* wrapper = GetGameObject()->GetComponent<UIWidgetButtonWrapper>(); wrapper && wrapper->TargetButton()) {
        wrapper->AddFlowOnClick([] { return ServiceLocator::Resolve<IAppFlow>()->AsyncBeginGameplay(); });
        return;
    }
    const Engine::Handle<UIWidgetBeginGameplay> self(this);
    if (auto* button = GetGameObject()->GetComponent<Engine::Button>())
        _clickListener = button->OnClick().Subscribe([self] {
            if (self) self->OnClickedBegin();
        });
}

}  // namespace Woolvane
