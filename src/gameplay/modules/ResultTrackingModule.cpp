/*
 * Turns each finished transfer, or the debug message, into a verdict and passes it to
 * TryCompletedLevel. The first positive verdict of a session starts the coroutine that blocks
 * input, waits and announces the win. The session flag keeps later positive verdicts from starting
 * it again, and ending the module stops a win that is still waiting.
 */
#include "gameplay/modules/ResultTrackingModule.h"

#include "engine/Log.h"
#include "framework/GameplaySession.h"
#include "framework/MessageExt.h"
#include "framework/PanelId.h"
#include "framework/ServiceLocator.h"
#include "framework/UI.h"
#include "framework/services/IUIWidgetInput.h"
#include "framework/services/IVibrationManager.h"
#include "gameplay/modules/InputModule.h"
#include "gameplay/modules/ManikinsInteractionModule.h"
#include "gameplay/manikin/ManikinsUtility.h"

namespace Woolvane {

using Gameplay::GpMessageDebugForceCompleteLevel;
using Gameplay::GpMessageManikinTransitionEnded;

void ResultTrackingModule::DoBegin() {
    _isLevelCompletedInSession = false;
    MessageExt::RegisterHandler<GpMessageManikinTransitionEnded>(this);
    MessageExt::RegisterHandler<GpMessageDebugForceCompleteLevel>(this);
}

void ResultTrackingModule::DoEnd() {
    MessageExt::UnRegisterHandler<GpMessageManikinTransitionEnded>(this);
    MessageExt::UnRegisterHandler<GpMessageDebugForceCompleteLevel>(this);
    // A win still waiting belongs to this session only.
    StopRoutine(_completeLevelRoutine);
    _completeLevelRoutine = {};
}

void ResultTrackingModule::Handle(const GpMessageManikinTransitionEnded&) {
    // The interaction module may be absent; then no rope counts as in flight and the manikins
    // alone decide.
    const auto* interaction = ServiceLocator::TryResolve<ManikinsInteractionModule>();
    const bool ropesInFlight = interaction && interaction->HasRopeTransitionsInProgress();
    // The stacks can already read as complete while another rope is still travelling, so the
    // verdict stays negative until a transfer ends with none left.
    TryCompletedLevel(!ropesInFlight && ManikinsUtility::IsAllManikinsCompleted());
}

void ResultTrackingModule::Handle(const GpMessageDebugForceCompleteLevel&) { TryCompletedLevel(true); }

// A win sends its own message before the verdict. Once the flag is set, a further positive verdict
// is still sent, but without a second win.
void ResultTrackingModule::TryCompletedLevel(bool isLevelCompleted) {
    if (isLevelCompleted && !_isLevelCompletedInSession) {
        _isLevelCompletedInSession = true;
        MessageExt::DispatchMessage(this, Gameplay::GpMessageAllManikinsCompleted{});
        _completeLevelRoutine = StartRoutine(CoCompleteLevel());
    }
    Gameplay::GpMessageResultTrackingHasAnalyzedTransition verdict{.IsLevelCompleted = isLevelCompleted};
    MessageExt::DispatchMessage(this, verdict);
}

Engine::Routine ResultTrackingModule::CoCompleteLevel() {
    ServiceLocator::Resolve<IUIWidgetInput>()->EnableUIInput(false);
    if (InputModule* input = ServiceLocator::TryResolve<InputModule>()) input->EnableInputAll(false);

    co_await Engine::WaitForSeconds{CompleteLevelDelay};

    // Without a panel manager the win is still announced; just the panel is skipped.
    if (UI* ui = UI::Instance()) ui->Open(PanelId::EmptyPanel);
    else Engine::Log::Warning("Result tracking: no panel manager to open the empty panel");
    ServiceLocator::Resolve<IVibrationManager>()->Vibrate(VibrationConfigType::NormalImpact);

    // The session is looked up after the wait. If it or its context is gone, the level counts as
    // an ordinary one.
    const GameplaySession* session = _gameplaySession.Get();
    const SessionContext* context = session ? session->GetSessionContext() : nullptr;
    if (context && context->IsChallengeLevel())
        MessageExt::DispatchMessage(this, Gameplay::GpMessageLevelChallengeCompleted{});
    else
        MessageExt::DispatchMessage(this, Gameplay::GpMessageLevelCompleted{});
}

}  // namespace Woolvane
