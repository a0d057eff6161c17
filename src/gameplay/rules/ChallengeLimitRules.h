#pragma once
// When a challenge level's limit decides the level. A move is counted as its transfer starts,
// and no move starts once the limit is used up (no move left, or no time left), so a level
// can never be played past its limit. The level is lost only when the limit is used up, no
// transfer is still in flight (its end may yet solve the level) and the level is not solved;
// a solved level is never lost, also when it used the last move or second.
#include "framework/GameplayChallengeContext.h"

namespace Woolvane::ChallengeLimitRules {

// No move left in a moves challenge, no time left in a time challenge; never for a challenge
// without a limit.
bool IsUsedUp(const GameplayChallengeContext& challenge);

// Whether a new move may start in this challenge.
inline bool CanStartMove(const GameplayChallengeContext& challenge) { return !IsUsedUp(challenge); }

// Whether the level is lost now.
bool IsLost(const GameplayChallengeContext& challenge, bool isLevelCompleted, bool isTransferInFlight);

}  // namespace Woolvane::ChallengeLimitRules
