#pragma once
// What the win panels show for level number L (levels won so far, skipped ones not counted):
// the gift block's record and the leaderboard win panel's record. The gift manager registers
// itself under this type; until it does, the fallback has no records (null), and the panels
// open without data.
#include <cstdint>
#include <memory>

#include "framework/IDataProvider.h"
#include "framework/IService.h"
#include "framework/UIWinLeaderboardData.h"

namespace Woolvane {

class IGiftManager : public virtual IService {
public:
    virtual std::shared_ptr<IDataProvider> CreateUIGiftData(int32_t levelNumber) = 0;
    virtual std::shared_ptr<UIWinLeaderboardData> CreateUIWinLeaderboardData(int32_t levelNumber) = 0;
};

}  // namespace Woolvane
