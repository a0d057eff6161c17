/*
 * Counts a challenge's moves down as transfers start and judges a loss after each transfer's
 * analysis. Both handlers reach the session's challenge context through Challenge(), so the count
 * lives there and not in the module. For one move the start handler has to run first, since the
 * later verdict reads the count it lowered.
 */
#include "gameplay/modules/challenges/ChallengeMovesModule.h"

#include "framework/GameplaySession.h"
#include "framework/MessageExt.h"
#include "gameplay/manikin/ManikinsUtility.h"
#include "gameplay/rules/ChallengeLimitRules.h"

namespace Woolvane {

using Gameplay::GpMessageManikinTransitionStarted;
using Gameplay::GpMessageResultTrackingHasAnalyzedTransition;

void ChallengeMovesModule::DoBegin() {
    MessageExt::RegisterHandler<GpMessageManikinTransitionStarted>(this);
    MessageExt::RegisterHandler<GpMessageResultTrackingHasAnalyzedTransition>(this);
}

void ChallengeMovesModule::DoEnd() {
    MessageExt::UnRegisterHandler<GpMessageManikinTransitionStarted>(this);
    MessageExt::UnRegisterHandler<GpMessageResultTrackingHasAnalyzedTransition>(this);
}

GameplayChallengeContext* ChallengeMovesModule::Challenge() const {
    const GameplaySession* session = _gameplaySession.Get();
    const SessionContext* context = session ? session->GetSessionContext() : nullptr;
    return context ? context->ChallengeContext.get() : nullptr;
}

void ChallengeMovesModule::Handle(const std::shared_ptr<GpMessageManikinTransitionStarted>&) {
    GameplayChallengeContext* challenge = Challenge();
    if (!challenge) return;
    // Taken before the close-to-end check, so the helper judges what is left after this move: with
    // 3 moves left, the message carries 2.
    challenge->MovesCount -= 1;
    const bool isCloseToEnd = challenge->ChallengeTypeHelper && challenge->ChallengeTypeHelper->IsCloseToEnd(*challenge);
    MessageExt::DispatchMessage(this, Gameplay::GpMessageChallengeMovesUpdated{.CurrentCount = challenge->MovesCount,
                                                                                .IsCloseToEnd = isCloseToEnd});
}

void ChallengeMovesModule::Handle(const GpMessageResultTrackingHasAnalyzedTransition& message) {
    const GameplayChallengeContext* challenge = Challenge();
    if (!challenge) return;
    // When two moves overlap, the first one's verdict finds the other still in flight and passes
    // that on to IsLost, so the decision is left to the last transfer's verdict.
    const bool inFlight = ManikinsUtility::IsAnyTransferUnderWay();
    if (ChallengeLimitRules::IsLost(*challenge, message.IsLevelCompleted, inFlight))
        MessageExt::DispatchMessage(this, Gameplay::GpMessageLevelChallengeFailed{});
}

}  // namespace Woolvane
