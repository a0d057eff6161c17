#include "gameplay/modules/TutorialModuleA.h"

#include <string>
#include <utility>

#include "framework/GameplaySession.h"
#include "framework/MessageExt.h"
#include "framework/ServiceLocator.h"
#include "framework/SessionContext.h"
#include "framework/services/IUIWidgetInput.h"
#include "framework/services/IUIWidgetTutorialPointer.h"
#include "gameplay/manikin/Manikin.h"
#include "gameplay/modules/InputModule.h"
#include "gameplay/modules/ManikinsInteractionModule.h"
#include "gameplay/modules/TutorialUtility.h"

namespace Woolvane {

using Gameplay::GpMessageManikinSelected;

void TutorialModuleA::DoBegin() {
    const GameplaySession* session = _gameplaySession.Get();
    const SessionContext* context = session ? session->GetSessionContext() : nullptr;
    // Only the flow's tutorial levels are guided (a developer's stacks at index 0 or 1 are not).
    const int32_t level = context && context->IsTutorialFlow ? context->LevelIndex : -1;
    const std::string tag(TutorialUtility::RoutineTag);
    _isGuiding = level == 0 || level == 1;
    if (level == 0) Engine::Routines::Start(CoLevel0(), tag, GetGameObject());
    else if (level == 1) Engine::Routines::Start(CoLevel1(), tag, GetGameObject());
}

void TutorialModuleA::DoEnd() {
    Engine::Routines::Stop(TutorialUtility::RoutineTag);
    ListenForSelection(false);
    // However a guided level ended, the hand and its hints leave with it.
    if (std::exchange(_isGuiding, false) && ServiceLocator::IsRegistered<IUIWidgetTutorialPointer>()) Pointer().Hide();
}

void TutorialModuleA::Handle(const GpMessageManikinSelected&) { _isManikinSelected = true; }

void TutorialModuleA::ListenForSelection(bool status) {
    // Repeated calls with the same status do nothing, so DoEnd may call this whether or not a step
    // is listening.
    if (status == _isListening) return;
    _isListening = status;
    if (status) MessageExt::RegisterHandler<GpMessageManikinSelected>(this);
    else MessageExt::UnRegisterHandler<GpMessageManikinSelected>(this);
}

IUIWidgetTutorialPointer& TutorialModuleA::Pointer() { return *ServiceLocator::Resolve<IUIWidgetTutorialPointer>(); }

Engine::Routine TutorialModuleA::CoWaitToStart(bool leaveCollidersOff) {
    co_await Engine::NextFrame{};
    ServiceLocator::Resolve<IUIWidgetInput>()->ShowElements(false);
    if (leaveCollidersOff)
        ServiceLocator::Resolve<ManikinsInteractionModule>()->SetIgnoreEnableCollidersOnTransitionEnded(true);
    // The session is read anew each frame; if it has gone, the wait ends as well instead of
    // looping on.
    while (const GameplaySession* session = _gameplaySession.Get()) {
        if (!session->IsPaused()) break;
        co_await Engine::NextFrame{};
    }
}

void TutorialModuleA::StartTapsOnly() {
    Pointer().StartAnimationVariantA();
    InputModule* input = ServiceLocator::Resolve<InputModule>();
    input->EnableInputAll(true);
    // Must follow EnableInputAll, which would otherwise switch dragging back on.
    input->EnableInputDrag(false);
    TutorialUtility::EnableAllColliders(false);
}

Engine::Routine TutorialModuleA::CoManikinSelect(Engine::Handle<Manikin> manikin, int hint) {
    // Listening comes before the collider: a pick can never slip between the two.
    _isManikinSelected = false;
    ListenForSelection(true);
    manikin->EnableCollider(true);
    Pointer().Show(manikin->GetTransform().Position());
    EnableHint(hint, true, manikin->BottomPoint() - Engine::Vector3{0, HintOffsetY, 0});
    while (!_isManikinSelected) co_await Engine::NextFrame{};
    EnableHint(hint, false, {});
    ListenForSelection(false);
    if (Manikin* picked = manikin.Get()) picked->EnableCollider(false);
}

void TutorialModuleA::EnableHint(int hint, bool status, Engine::Vector3 worldPosition) {
    if (hint == 1) Pointer().EnableHint1(status, worldPosition);
    else if (hint == 2) Pointer().EnableHint2(status, worldPosition);
}

Engine::Routine TutorialModuleA::CoGlideUnlessPicked(Engine::Handle<Manikin> manikin) {
    _isManikinSelected = false;
    ListenForSelection(true);
    manikin->EnableCollider(true);
    Engine::RoutineHandle move = Engine::Routines::Start(Pointer().CoMoveTo(manikin->GetTransform().Position()),
                                                         std::string(TutorialUtility::RoutineTag), GetGameObject());
    while (!_isManikinSelected && Engine::Routines::IsRunning(move)) co_await Engine::NextFrame{};
    Engine::Routines::Stop(move);
}

Engine::Routine TutorialModuleA::CoWaitForPickWhileMovingTo(Engine::Handle<Manikin> manikin) {
    _isManikinSelected = false;
    ListenForSelection(true);
    manikin->EnableCollider(true);
    // The glide runs as a routine of its own, so a pick made while the hand is still moving ends
    // the step without waiting for it to arrive.
    Engine::RoutineHandle move = Engine::Routines::Start(Pointer().CoMoveTo(manikin->GetTransform().Position()),
                                                         std::string(TutorialUtility::RoutineTag), GetGameObject());
    while (!_isManikinSelected) co_await Engine::NextFrame{};
    // Stopped by its handle, since stopping by tag would also end the level routine that awaits
    // this step.
    Engine::Routines::Stop(move);
    Pointer().Hide();
    ListenForSelection(false);
}

Engine::Routine TutorialModuleA::CoLevel0() {
    co_await CoWaitToStart(false);
    // Every manikin is taken first, so a level without them changes nothing.
    const Engine::Handle<Manikin> first = TutorialUtility::RequireManikin(0);
    const Engine::Handle<Manikin> second = TutorialUtility::RequireManikin(1);
    StartTapsOnly();

    co_await CoManikinSelect(first, 1);
    // Manikin 0 stays selected: the tap tutorial keeps its selection. The hand glides to manikin
    // 1, which can be tapped from the start of the glide; a player who taps it before the hand
    // arrives has made the move, and the tutorial ends without showing hint 2.
    co_await CoGlideUnlessPicked(second);
    if (!_isManikinSelected) co_await CoManikinSelect(second, 2);
    ListenForSelection(false);
    Pointer().Hide();
    TutorialUtility::RestoreInput();
}

Engine::Routine TutorialModuleA::CoLevel1() {
    // Transfers leave their colliders off until the tutorial is over.
    co_await CoWaitToStart(true);
    const Engine::Handle<Manikin> first = TutorialUtility::RequireManikin(0);
    const Engine::Handle<Manikin> second = TutorialUtility::RequireManikin(1);
    const Engine::Handle<Manikin> third = TutorialUtility::RequireManikin(2);
    StartTapsOnly();

    co_await CoManikinSelect(first, 0);
    co_await CoWaitForPickWhileMovingTo(third);  // manikin 0's thread onto manikin 2
    co_await CoManikinSelect(second, 0);
    co_await CoWaitForPickWhileMovingTo(first);  // manikin 1's thread onto manikin 0

    // Comes before RestoreInput: that call skips manikins still in a transfer and leaves their
    // colliders to the transfer's end, which must no longer be told to keep them off.
    ServiceLocator::Resolve<ManikinsInteractionModule>()->SetIgnoreEnableCollidersOnTransitionEnded(false);
    if (GameplaySession* session = _gameplaySession.Get())
        if (SessionContext* context = session->GetSessionContext()) context->IsTutorialFlow = false;
    TutorialUtility::RestoreInput();
    ServiceLocator::Resolve<IUIWidgetInput>()->ShowElements(true);
}

}  // namespace Woolvane
