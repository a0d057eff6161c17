#pragma once
// The per-kind rules of a challenge's limit: the continue offer of the lose panel and the
// pulse of the limit widgets. The challenges feature provides one kind for moves and one for
// time; question-layer challenges have none.
#include <string>

namespace Woolvane {

class GameplayChallengeContext;

class GpChallengeTypeHelper {
public:
    virtual ~GpChallengeTypeHelper() = default;
    // The continue offer's label on the lose panel.
    virtual std::string ExtraStringOnLosePanel() const = 0;
    // The rewarded-advertisement placement of the continue offer.
    virtual std::string RewardPlacementOnAddExtra() const = 0;
    // Adds the continue bonus to the challenge's limit.
    virtual void AddExtraValue(GameplayChallengeContext& challengeContext) const = 0;
    // Whether the limit is nearly used up.
    virtual bool IsCloseToEnd(const GameplayChallengeContext& challengeContext) const = 0;
};

}  // namespace Woolvane
