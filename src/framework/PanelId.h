#pragma once
// The numbers of the game's panels. The panel manager's operations take the number itself.
#include <cstdint>

namespace Woolvane {

enum class PanelId : int32_t {
    EmptyPanel = 1,
    GamePanel = 2,
    LoadingPanel = 3,
    WinPanel = 4,
    LosePanel = 5,
    NoMovesPanel = 6,
    MainPanel = 7,
    MetaKnitPanel = 8,
    ChallengesPanel = 9,
    GameChallengePanel = 10,
    ChallengeWinPanel = 11,
    ChallengeLosePanel = 12,
    DailyBonusesPanel = 13,
    KeyChestPanel = 14,
    LeaderboardPanel = 15,
    WinLeaderboardPanel = 16,
    NewChallengesPanel = 17,
    GameNewChallengePanel = 18,
    NewChallengeWinPanel = 19,
};

constexpr int32_t ToNumber(PanelId id) { return static_cast<int32_t>(id); }

}  // namespace Woolvane
