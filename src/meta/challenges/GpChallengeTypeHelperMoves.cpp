/*
 * Applies the moves limit's rules to the MovesCount of the context it is given, keeping no state
 * of its own.
 */
#include "meta/challenges/GpChallengeTypeHelperMoves.h"

#include <string>

#include "framework/GameplayChallengeContext.h"
#include "meta/challenges/ChallengesConfig.h"
#include "kit/LocalizationUtility.h"
#include "sdk/VideoAdsService.h"

namespace Woolvane {

std::string GpChallengeTypeHelperMoves::ExtraStringOnLosePanel() const {
    return LocalizationUtility::StripQuotes(LocalizationUtility::Format(
        LocalizationUtility::GetLocalizedString("ADD_MOVES"), {std::to_string(ChallengesConfig::ExtraMovesCount)}));
}

std::string GpChallengeTypeHelperMoves::RewardPlacementOnAddExtra() const {
    return VideoAdsService::PlacementRewardChallengeAddMoves;
}

void GpChallengeTypeHelperMoves::AddExtraValue(GameplayChallengeContext& challengeContext) const {
    // Adds to what is left instead of replacing it: 0 moves become 5.
    challengeContext.MovesCount += ChallengesConfig::ExtraMovesCount;
}

bool GpChallengeTypeHelperMoves::IsCloseToEnd(const GameplayChallengeContext& challengeContext) const {
    // The bound is inclusive: 6 moves left give false, 5 give true, and so does 0.
    return challengeContext.MovesCount <= MovesCountCloseToEnd;
}

}  // namespace Woolvane
