#pragma once
// The rules of a time challenge's limit: the lose panel offers sixty more seconds for the video
// "challenge_add_times", and the timer pulses from eleven seconds left (the counter then reads
// ten and below).
#include "framework/GpChallengeTypeHelper.h"

namespace Woolvane {

class GpChallengeTypeHelperTime : public GpChallengeTypeHelper {
public:
    static constexpr int TimeInSecCloseToEnd = 10;
    // The test's bound: the whole seconds the timer shows are below it from ten on.
    static constexpr float CloseToEndBound = 11.f;

    // "ADD_SEC" with 60, double quotes removed.
    std::string ExtraStringOnLosePanel() const override;
    std::string RewardPlacementOnAddExtra() const override;
    void AddExtraValue(GameplayChallengeContext& challengeContext) const override;
    bool IsCloseToEnd(const GameplayChallengeContext& challengeContext) const override;
};

}  // namespace Woolvane
