/*
 * Applies the time limit's rules to the TimeInSeconds of the context it is given, keeping no state
 * of its own.
 */
#include "meta/challenges/GpChallengeTypeHelperTime.h"

#include <string>

#include "framework/GameplayChallengeContext.h"
#include "meta/challenges/ChallengesConfig.h"
#include "kit/LocalizationUtility.h"
#include "sdk/VideoAdsService.h"

namespace Woolvane {

std::string GpChallengeTypeHelperTime::ExtraStringOnLosePanel() const {
    return LocalizationUtility::StripQuotes(LocalizationUtility::Format(
        LocalizationUtility::GetLocalizedString("ADD_SEC"), {std::to_string(ChallengesConfig::ExtraTimeInSeconds)}));
}

std::string GpChallengeTypeHelperTime::RewardPlacementOnAddExtra() const {
    return VideoAdsService::PlacementRewardChallengeAddTime;
}

void GpChallengeTypeHelperTime::AddExtraValue(GameplayChallengeContext& challengeContext) const {
    challengeContext.TimeInSeconds += static_cast<float>(ChallengesConfig::ExtraTimeInSeconds);
}

bool GpChallengeTypeHelperTime::IsCloseToEnd(const GameplayChallengeContext& challengeContext) const {
    // The time left has fractions, so the bound sits one above the last ten seconds: 10.9, shown
    // as 10, counts as close, and 11.5 does not.
    return challengeContext.TimeInSeconds <= CloseToEndBound;
}

}  // namespace Woolvane
