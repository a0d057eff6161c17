#pragma once
// The drag tutorial ("tutor_drag", beside ABModuleDecoratorTutorialDrag): on level 0 the hand
// pointer shows a drag from manikin 0 to manikin 1, in a loop, until the player makes a move; the
// pointer then stops (which stops every routine tagged "tutorial", this level's routine too, so
// the game screen's elements stay hidden for the rest of the level) and input stays on for the
// player. On every other level it only ends the tutorial flow.
#include "engine/Object.h"
#include "engine/Routine.h"
#include "framework/GameplayMessages.h"
#include "framework/GameplayModule.h"
#include "framework/IMessageHandler.h"

namespace Woolvane {

class Manikin;

class TutorialModuleB : public GameplayModule, public IMessageHandler<Gameplay::GpMessageManikinTransitionStarted> {
public:
    void Handle(const std::shared_ptr<Gameplay::GpMessageManikinTransitionStarted>& record) override;

protected:
    void DoBegin() override;
    void DoEnd() override;

private:
    Engine::Routine CoLevel0();
    // Runs untagged, so that it goes on to its end when the pointer stops the tagged routines.
    Engine::Routine CoDragStep(Engine::Handle<Manikin> from, Engine::Handle<Manikin> to);
    void ListenForTransition(bool status);

    Engine::RoutineHandle _dragStep;
    bool _isTransitionCompleted = false;
    bool _isListening = false;
};

}  // namespace Woolvane
