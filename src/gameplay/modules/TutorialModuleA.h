#pragma once
// The tap tutorial ("tutor_tap", beside ABModuleDecoratorTutorialTap): the hand pointer guides the
// player through tap-tap moves on the first two levels, while only the manikin it shows can be
// picked (every other collider is off) and drag steps are off.
//
// Level 0: tap manikin 0 (hint 1 under it), the hand glides to manikin 1, tap it (hint 2): the
// move is made. Manikin 1 can be tapped from the start of the glide; a tap before the hand
// arrives makes the move at once, and hint 2 never shows. Level 1: tap manikin 0, tap manikin 2, tap manikin 1, tap manikin 0; transfers
// leave colliders off meanwhile. When either level's steps are done the tutorial hands input back:
// every input kind on and every manikin's collider on (a manikin still in a transfer gets its
// collider back at the transfer's end). Level 1 also ends the tutorial flow and shows the game
// screen's elements again; level 0 leaves them hidden.
//
// A tutorial waits while the session is paused before it starts; its routines run under the tag
// "tutorial" and stop at the module's end, which also hides the hand and its hints, however the
// level ended. Other levels: nothing.
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "framework/GameplayMessages.h"
#include "framework/GameplayModule.h"
#include "framework/IMessageHandler.h"

namespace Woolvane {

class IUIWidgetTutorialPointer;
class Manikin;

class TutorialModuleA : public GameplayModule, public IMessageHandler<Gameplay::GpMessageManikinSelected> {
public:
    static constexpr float HintOffsetY = 0.02f;

    void Handle(const Gameplay::GpMessageManikinSelected& message) override;

protected:
    void DoBegin() override;
    void DoEnd() override;

private:
    Engine::Routine CoLevel0();
    Engine::Routine CoLevel1();
    // Waits one frame, hides the game screen's elements (and, when asked, makes transfers leave
    // their colliders off), then waits while the session is paused.
    Engine::Routine CoWaitToStart(bool leaveCollidersOff);
    // Taps only, nothing pickable yet.
    static void StartTapsOnly();
    // The pick step: the manikin pickable, the hand on it (and hint 1 or 2 under it; 0 none),
    // until the player picks a manikin.
    Engine::Routine CoManikinSelect(Engine::Handle<Manikin> manikin, int hint);
    static void EnableHint(int hint, bool status, Engine::Vector3 worldPosition);
    // Listens for a pick, makes the manikin pickable and lets the hand glide to it; ends when the
    // glide ends or the player picks first (then _isManikinSelected is set, and the listening
    // stays on either way).
    Engine::Routine CoGlideUnlessPicked(Engine::Handle<Manikin> manikin);
    // Starts the hand's glide to the manikin under the tag and waits for the player's pick.
    Engine::Routine CoWaitForPickWhileMovingTo(Engine::Handle<Manikin> manikin);
    void ListenForSelection(bool status);
    static IUIWidgetTutorialPointer& Pointer();

    bool _isManikinSelected = false;
    bool _isListening = false;
    // This session's level is one of the two it guides.
    bool _isGuiding = false;
};

}  // namespace Woolvane
