/*
 * Compares the remaining moves or seconds with zero, then lets a solved level or a running
 * transfer hold back the loss.
 */
#include "gameplay/rules/ChallengeLimitRules.h"

namespace Woolvane::ChallengeLimitRules {

bool IsUsedUp(const GameplayChallengeContext& challenge) {
    switch (challenge.ChallengeType) {
        case ChallengeType::Moves: return challenge.MovesCount <= 0;
        case ChallengeType::Time: return challenge.TimeInSeconds <= 0.f;
        case ChallengeType::QuestionLayers: return false;
    }
    // Reached only by a value outside the cases above, which counts as unlimited.
    return false;
}

bool IsLost(const GameplayChallengeContext& challenge, bool isLevelCompleted, bool isTransferInFlight) {
    return IsUsedUp(challenge) && !isLevelCompleted && !isTransferInFlight;
}

}  // namespace Woolvane::ChallengeLimitRules
