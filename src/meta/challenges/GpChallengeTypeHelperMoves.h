#pragma once
// The rules of a moves challenge's limit: the lose panel offers five more moves for the video
// "challenge_add_moves", and the moves counter pulses from five moves left.
#include "framework/GpChallengeTypeHelper.h"

namespace Woolvane {

class GpChallengeTypeHelperMoves : public GpChallengeTypeHelper {
public:
    static constexpr int MovesCountCloseToEnd = 5;

    // "ADD_MOVES" with 5, double quotes removed.
    std::string ExtraStringOnLosePanel() const override;
    std::string RewardPlacementOnAddExtra() const override;
    void AddExtraValue(GameplayChallengeContext& challengeContext) const override;
    bool IsCloseToEnd(const GameplayChallengeContext& challengeContext) const override;
};

}  // namespace Woolvane
