/*
 * Listens between begin and end for transfers that start or finish and for the forced no-moves
 * message. After a finished transfer the position is tested by IsDeadEnd, while the forced message
 * skips that test; both lead into StartNoMoves. There the flag and the routine handle together
 * decide whether a new coroutine may start. A started transfer clears the flag again, unless the
 * coroutine is still running.
 */
#include "gameplay/modules/NoMovesTrackingModule.h"

#include "engine/Log.h"
#include "framework/MessageExt.h"
#include "framework/PanelId.h"
#include "framework/Saves.h"
#include "framework/ServiceLocator.h"
#include "framework/UI.h"
#include "gameplay/manikin/ILevelManikins.h"
#include "gameplay/modules/InputModule.h"
#include "gameplay/manikin/Manikin.h"
#include "gameplay/manikin/ManikinsUtility.h"
#include "framework/services/IBannerAdsService.h"

namespace Woolvane {

using Gameplay::GpMessageForceNoMoves;
using Gameplay::GpMessageManikinTransitionEnded;
using Gameplay::GpMessageManikinTransitionStarted;

void NoMovesTrackingModule::DoBegin() {
    _manikins = ServiceLocator::Resolve<ILevelManikins>()->Manikins();
    _isNoMovesShown = false;
    MessageExt::RegisterHandler<GpMessageManikinTransitionStarted>(this);
    MessageExt::RegisterHandler<GpMessageManikinTransitionEnded>(this);
    MessageExt::RegisterHandler<GpMessageForceNoMoves>(this);
}

void NoMovesTrackingModule::DoEnd() {
    MessageExt::UnRegisterHandler<GpMessageManikinTransitionStarted>(this);
    MessageExt::UnRegisterHandler<GpMessageManikinTransitionEnded>(this);
    MessageExt::UnRegisterHandler<GpMessageForceNoMoves>(this);
    // A panel still waiting belongs to this session only.
    StopRoutine(_noMovesRoutine);
    _noMovesRoutine = {};
    _isNoMovesShown = false;
}

void NoMovesTrackingModule::Handle(const std::shared_ptr<GpMessageManikinTransitionStarted>&) {
    // The position changed: a dead end reached from here is a new one.
    if (!Engine::Routines::IsRunning(_noMovesRoutine)) _isNoMovesShown = false;
}

void NoMovesTrackingModule::Handle(const GpMessageManikinTransitionEnded&) {
    if (IsDeadEnd()) StartNoMoves();
}

void NoMovesTrackingModule::Handle(const GpMessageForceNoMoves&) { StartNoMoves(); }

bool NoMovesTrackingModule::IsDeadEnd() const {
    // A player who can still undo is never told that no moves remain.
    if (Saves::RollbacksCount().Value() > 0) return false;
    // A solved level can be without a legal move too, so it is ruled out before the search for
    // moves.
    if (ManikinsUtility::IsAllManikinsCompleted()) return false;
    std::vector<Manikin*> manikins;
    manikins.reserve(_manikins.size());
    for (const auto& handle : _manikins) manikins.push_back(handle.Get());
    return !ManikinsUtility::HasAvailableTransition(manikins);
}

void NoMovesTrackingModule::StartNoMoves() {
    // The flag outlives the coroutine: when two transfers end on the same dead end, the second
    // call returns here even if the panel has already opened.
    if (_isNoMovesShown || Engine::Routines::IsRunning(_noMovesRoutine)) return;
    _isNoMovesShown = true;
    _noMovesRoutine = StartRoutine(CoNoMoves());
}

Engine::Routine NoMovesTrackingModule::CoNoMoves() {
    // Input goes off ahead of the wait, to keep the player from moving on while the panel is
    // pending. Without an input module the flow carries on.
    if (InputModule* input = ServiceLocator::TryResolve<InputModule>()) input->EnableInputAll(false);

    co_await Engine::WaitForSeconds{NoMovesDelay};

    ServiceLocator::Resolve<IBannerAdsService>()->HideBanner();
    if (UI* ui = UI::Instance()) ui->Open(PanelId::NoMovesPanel);
    else Engine::Log::Warning("No-moves tracking: no panel manager to open the no-moves panel");
}

}  // namespace Woolvane
