#pragma once
// The local leaderboard as the win sequence reaches it: the leader points of a won level, added
// to the player's total and returned. The leaderboard service registers itself under this
// type; until it does, the fallback adds no points.
#include <cstdint>

#include "framework/IService.h"

namespace Woolvane {

class ILeaderboardService : public virtual IService {
public:
    virtual int32_t AddLeaderPoints(bool isUsedRestarts, bool isUsedRollbacks, bool isAcquiredExtraLayers) = 0;
};

}  // namespace Woolvane
