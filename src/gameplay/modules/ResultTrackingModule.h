#pragma once
// Judges the level after every finished transfer animation (moves and undo replays alike): it is
// solved when every manikin is complete or empty and no transfer rope is left in flight. Every
// verdict is sent as GpMessageResultTrackingHasAnalyzedTransition; a solved level sends
// GpMessageAllManikinsCompleted, switches input off and, 0.25 s later, opens the empty panel and
// announces the win: GpMessageLevelChallengeCompleted on a challenge level, GpMessageLevelCompleted
// otherwise. The win is announced once per session, and a session that ends within the 0.25 s
// announces nothing.
#include "engine/Routine.h"
#include "framework/GameplayMessages.h"
#include "framework/GameplayModule.h"
#include "framework/IMessageHandler.h"

namespace Woolvane {

class ResultTrackingModule : public GameplayModule,
                             public IMessageHandler<Gameplay::GpMessageManikinTransitionEnded>,
                             public IMessageHandler<Gameplay::GpMessageDebugForceCompleteLevel> {
public:
    static constexpr float CompleteLevelDelay = 0.25f;

    void Handle(const Gameplay::GpMessageManikinTransitionEnded& message) override;
    void Handle(const Gameplay::GpMessageDebugForceCompleteLevel& message) override;

    void TryCompletedLevel(bool isLevelCompleted);

protected:
    void DoBegin() override;
    void DoEnd() override;

private:
    Engine::Routine CoCompleteLevel();

    Engine::RoutineHandle _completeLevelRoutine;
    bool _isLevelCompletedInSession = false;
};

}  // namespace Woolvane
