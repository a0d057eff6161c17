/*
 * Guides one drag with two coroutines: the tagged level routine hides the screen's elements and
 * finds both manikins, then awaits an untagged drag step that runs the pointer animation. The
 * transition handler only sets a flag, which the drag step polls once a frame. The record itself
 * is not looked at, so a started move ends the guidance whichever manikins it joins.
 */
#include "gameplay/modules/TutorialModuleB.h"

#include <string>

#include "framework/GameplaySession.h"
#include "framework/MessageExt.h"
#include "framework/ServiceLocator.h"
#include "framework/SessionContext.h"
#include "framework/services/IUIWidgetInput.h"
#include "framework/services/IUIWidgetTutorialPointer.h"
#include "gameplay/manikin/Manikin.h"
#include "gameplay/modules/InputModule.h"
#include "gameplay/modules/TutorialUtility.h"

namespace Woolvane {

using Gameplay::GpMessageManikinTransitionStarted;

void TutorialModuleB::DoBegin() {
    GameplaySession* session = _gameplaySession.Get();
    SessionContext* context = session ? session->GetSessionContext() : nullptr;
    if (!context) return;
    if (context->IsTutorialFlow && context->LevelIndex == 0)
        Engine::Routines::Start(CoLevel0(), std::string(TutorialUtility::RoutineTag), GetGameObject());
    else
        context->IsTutorialFlow = false;
}

void TutorialModuleB::DoEnd() {
    Engine::Routines::Stop(TutorialUtility::RoutineTag);
    // The tag stop above does not reach this step, because it was started without the tag; it has
    // to be stopped through its handle.
    Engine::Routines::Stop(_dragStep);
    _dragStep = {};
    ListenForTransition(false);
}

void TutorialModuleB::Handle(const std::shared_ptr<GpMessageManikinTransitionStarted>&) {
    _isTransitionCompleted = true;
}

void TutorialModuleB::ListenForTransition(bool status) {
    // Makes the call harmless when nothing changes: DoEnd unregisters through here even after the
    // drag step has already done so.
    if (status == _isListening) return;
    _isListening = status;
    if (status) MessageExt::RegisterHandler<GpMessageManikinTransitionStarted>(this);
    else MessageExt::UnRegisterHandler<GpMessageManikinTransitionStarted>(this);
}

Engine::Routine TutorialModuleB::CoLevel0() {
    co_await Engine::NextFrame{};
    ServiceLocator::Resolve<IUIWidgetInput>()->ShowElements(false);
    const Engine::Handle<Manikin> from = TutorialUtility::RequireManikin(0);
    const Engine::Handle<Manikin> to = TutorialUtility::RequireManikin(1);
    _dragStep = Engine::Routines::Start(CoDragStep(from, to), {}, GetGameObject());
    co_await _dragStep;
    // Not reached: the pointer's stop ended this routine (see the class comment).
    ServiceLocator::Resolve<IUIWidgetInput>()->ShowElements(true);
}

Engine::Routine TutorialModuleB::CoDragStep(Engine::Handle<Manikin> from, Engine::Handle<Manikin> to) {
    ServiceLocator::Resolve<InputModule>()->EnableInputDown(true);
    IUIWidgetTutorialPointer* pointer = ServiceLocator::Resolve<IUIWidgetTutorialPointer>();
    pointer->SetIsTutorialDrag(true);
    pointer->DragAnimationStart(from->GetTransform().Position(), to->GetTransform().Position());
    // Cleared before registering, so that only a move started from here on ends the wait.
    _isTransitionCompleted = false;
    ListenForTransition(true);
    while (!_isTransitionCompleted) co_await Engine::NextFrame{};
    ListenForTransition(false);
    // Resolved again after a wait of many frames, rather than using a pointer held across them.
    pointer = ServiceLocator::Resolve<IUIWidgetTutorialPointer>();
    pointer->DragAnimationStop();
    pointer->SetIsTutorialDrag(false);
    // The player made the move; the rest of the level is theirs.
    TutorialUtility::RestoreInput();
}

}  // namespace Woolvane
