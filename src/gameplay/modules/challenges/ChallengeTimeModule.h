#pragma once
// The time limit of a time challenge; it stands beside an IsChallengeTypeModuleDecorator for
// Time. A timer routine, bound to the module's object, waits one frame and then, every frame the
// session is not paused, takes the frame's game time from the challenge context's TimeInSeconds
// (down to the first value at or below zero, no further) and reports what is left
// (GpMessageChallengeTimeUpdated, with the kind's close-to-end verdict). Once no time is left the
// interaction module starts no move (ChallengeLimitRules); the level is lost
// (GpMessageLevelChallengeFailed, in every such unpaused frame: the failure flow pauses the
// session at once) when no transfer is still in flight, so that the last transfer may still
// solve it. A solved level (GpMessageAllManikinsCompleted) stops the clock: the win waits its
// quarter second with the time standing, and is never followed by a failure. The continue
// offer raises the time and resumes the session; the count goes on from there.
#include "engine/Routine.h"
#include "framework/GameplayMessages.h"
#include "framework/GameplayModule.h"
#include "framework/IMessageHandler.h"

namespace Woolvane {

class ChallengeTimeModule : public GameplayModule, public IMessageHandler<Gameplay::GpMessageAllManikinsCompleted> {
public:
    void Handle(const Gameplay::GpMessageAllManikinsCompleted& message) override;

    // One step of the timer (the routine's body), taking that many seconds.
    void Step(float deltaTime);

    void DumpFields(nlohmann::json& fields) const override;

protected:
    void DoBegin() override;
    void DoEnd() override;

private:
    Engine::Routine CoTimer();

    Engine::RoutineHandle _timerRoutine;
    bool _isLevelCompleted = false;
};

}  // namespace Woolvane
