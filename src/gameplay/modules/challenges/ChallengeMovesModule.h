#pragma once
// The move limit of a moves challenge; it stands beside an IsChallengeTypeModuleDecorator for
// Moves. Every move (undo replays too) takes one from the challenge context's MovesCount as its
// transfer starts and reports what is left (GpMessageChallengeMovesUpdated, with the kind's
// close-to-end verdict). Once no move is left the interaction module starts no other
// (ChallengeLimitRules), so overlapping moves can never go past the limit. After each transfer's
// verdict (GpMessageResultTrackingHasAnalyzedTransition) the level is lost
// (GpMessageLevelChallengeFailed) when no move is left, no transfer is still in flight and the
// level is not solved: one verdict per level, a win or a failure, never both.
#include <memory>

#include "framework/GameplayMessages.h"
#include "framework/GameplayModule.h"
#include "framework/IMessageHandler.h"

namespace Woolvane {

class GameplayChallengeContext;

class ChallengeMovesModule : public GameplayModule,
                             public IMessageHandler<Gameplay::GpMessageManikinTransitionStarted>,
                             public IMessageHandler<Gameplay::GpMessageResultTrackingHasAnalyzedTransition> {
public:
    void Handle(const std::shared_ptr<Gameplay::GpMessageManikinTransitionStarted>& message) override;
    void Handle(const Gameplay::GpMessageResultTrackingHasAnalyzedTransition& message) override;

protected:
    void DoBegin() override;
    void DoEnd() override;

private:
    // The running session's challenge, or null.
    GameplayChallengeContext* Challenge() const;
};

}  // namespace Woolvane
