#pragma once
// The data record of the leaderboard win panel: the rope prize of the won level, how its
// multiplier is offered, and the leader points the win added. The gift manager builds it; the
// application flow fills in the points.
#include <cstdint>

#include "framework/IDataProvider.h"

namespace Woolvane {

// How the win screen's prize multiplier is offered.
enum class PrizeMultiplierType : int32_t { PerAds = 0, Skip = 1, Free = 2 };

class UIWinLeaderboardData : public IDataProvider {
public:
    int32_t CurrencyRopesPrize = 0;
    Woolvane::PrizeMultiplierType PrizeMultiplierType = Woolvane::PrizeMultiplierType::PerAds;
    int32_t ReceivedLeaderPoints = 0;
};

}  // namespace Woolvane
