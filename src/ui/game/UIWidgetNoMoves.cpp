/*
 * Leads the player from the no-moves panel back into play. Restart acts at once, while undo only
 * asks StepRollbackModule and leaves the panel as it is; the way back then runs through the stock
 * message, Handle and ReturnToLevel.
 */
#include "ui/game/UIWidgetNoMoves.h"

#include "engine/Log.h"
#include "framework/MessageExt.h"
#include "framework/PanelId.h"
#include "framework/ServiceLocator.h"
#include "framework/UI.h"
#include "framework/services/IAppFlow.h"
#include "framework/services/IBannerAdsService.h"
#include "gameplay/modules/InputModule.h"
#include "gameplay/modules/StepRollbackModule.h"
#include "kit/UIWidgetButtonWrapper.h"

namespace Woolvane {

void UIWidgetNoMoves::SetButtons(Engine::Button* restart, Engine::Button* rollback) {
    const Engine::Handle<UIWidgetNoMoves> self(this);
    _restartListener = UIWidgetButtonWrapper::ListenOnClick(restart, [self] {
        if (self) self->OnClickedRestart();
    });
    _rollbackListener = UIWidgetButtonWrapper::ListenOnClick(rollback, [self] {
        if (self) self->OnClickedRollback();
    });
}

void UIWidgetNoMoves::OnClickedRestart() {
    ServiceLocator::Resolve<IAppFlow>()->RestartGameplay();
    ShowBannerAgain();
}

void UIWidgetNoMoves::OnClickedRollback() {
    // The module may be unregistered when no level runs, so it is looked up with TryResolve and
    // the press ends in a warning.
    StepRollbackModule* module = ServiceLocator::TryResolve<StepRollbackModule>();
    if (!module) {
        Engine::Log::Warning("No-moves panel: no level is running, nothing to undo");
        return;
    }
    module->TryPerformRollback();
}

void UIWidgetNoMoves::Handle(const Gameplay::GpMessageRollbacksStateUpdated& message) {
    // A count of 0 leaves the panel open, since there would still be no step to undo with.
    if (message.CurrentCount > 0) ReturnToLevel();
}

void UIWidgetNoMoves::ReturnToLevel() {
    if (InputModule* input = ServiceLocator::TryResolve<InputModule>()) input->EnableInputAll(true);
    // The game panel opens screen input as it shows.
    UI::TryOpen(PanelId::GamePanel);
    ShowBannerAgain();
}

void UIWidgetNoMoves::ShowBannerAgain() {
    // The panel came with the banner hidden; the level it leads back to shows it as every level does.
    ServiceLocator::Resolve<IBannerAdsService>()->ShowBanner();
}

// Listening only while enabled matters: the same message with a count above 0 at another time
// would open the game panel over whatever is showing.
void UIWidgetNoMoves::OnEnable() { MessageExt::RegisterHandler<Gameplay::GpMessageRollbacksStateUpdated>(this); }

void UIWidgetNoMoves::OnDisable() { MessageExt::UnRegisterHandler<Gameplay::GpMessageRollbacksStateUpdated>(this); }

}  // namespace Woolvane
