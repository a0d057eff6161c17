#pragma once
// The settings of the local leaderboard, read once when the service is built from
//   assets config/LeaderboardConfig.json
//     {"Leaderboard": {"PlayerName", "UsersCount", "UserBasePointsOnCreate": {Min, Max},
//                      "UserPointsRandomAdd": {Min, Max},
//                      "RecalculateConfigShort"/"RecalculateConfigLong": {"PlaysCountMax", "DiffTimeInSeconds"},
//                      "RecalculateWinProbability" (0..100), "RecalculatePointsLose"/"RecalculatePointsWin",
//                      "LeagueConfigs": [{"LeagueType": 1..7, "RequiredPoints"}]},
//      "Names": ["..."], "Flags": {"Player": flag, "List": [flag, ...]}}
// Point ranges lie within +-MaxSettingPoints, the plays of a recalculation within 0..MaxPlaysCount,
// times at or above 0, the win probability within 0..100 and required points within 0 to
// LeaderboardData::MaxPoints. A broken asset is logged and the built-in values below are used.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "framework/MinMaxConfigInt.h"
#include "meta/leaderboard/LeaderboardData.h"

namespace Woolvane::Leaderboard {

struct RecalculateConfig {
    int32_t PlaysCountMax = 0;
    int32_t DiffTimeInSeconds = 0;
};

struct LeagueConfig {
    Leaderboard::LeagueType LeagueType = Leaderboard::LeagueType::None;
    int32_t RequiredPoints = 0;
};

struct LeaderboardConfig {
    // Bounds of the settings (a setting beyond them makes the asset broken): the points of a
    // range, and the plays of one recalculation.
    static constexpr int32_t MaxSettingPoints = 1'000'000;
    static constexpr int32_t MaxPlaysCount = 1000;

    std::string PlayerName = "LEADERBOARD_PLAYER_NAME";
    int32_t UsersCount = 100;
    MinMaxConfigInt UserBasePointsOnCreate{50, 5000};
    MinMaxConfigInt UserPointsRandomAdd{0, 40};
    RecalculateConfig RecalculateConfigShort{3, 1800};
    RecalculateConfig RecalculateConfigLong{12, 14400};
    int32_t RecalculateWinProbability = 60;
    MinMaxConfigInt RecalculatePointsLose{0, 10};
    MinMaxConfigInt RecalculatePointsWin{5, 35};
    std::vector<LeagueConfig> LeagueConfigs{{LeagueType::Bronze, 0},    {LeagueType::Silver, 250},
                                            {LeagueType::Gold, 700},    {LeagueType::Platinum, 1400},
                                            {LeagueType::Ruby, 2300},   {LeagueType::Emerald, 3400},
                                            {LeagueType::Diamond, 4600}};
};

class NamesConfig {
public:
    NamesConfig() = default;
    explicit NamesConfig(std::vector<std::string> names) : _namesList(std::move(names)) {}
    // A uniformly random name; "" when the list is empty.
    std::string GetRandomName() const;
    const std::vector<std::string>& NamesList() const { return _namesList; }

private:
    std::vector<std::string> _namesList;
};

class FlagsConfig {
public:
    FlagsConfig() = default;
    FlagsConfig(FlagType player, std::vector<FlagType> list) : _flagConfigPlayer(player), _flagConfigList(std::move(list)) {}
    // The flag of a uniformly random list entry; None when the list is empty.
    FlagType GetRandomFlagType() const;
    FlagType GetPlayerFlagType() const { return _flagConfigPlayer; }
    // A flag's badge on a row: the colour and the country's two-letter code of the list entry it
    // shows (GetFlagIndex), or of the player's own flag.
    Engine::Color GetFlagColor(FlagType flag) const;
    std::string GetFlagCode(FlagType flag) const;
    // The list entry a flag shows (flag - 1, clamped to the list); -1 for the player's own flag
    // or an empty list.
    int GetFlagIndex(FlagType flag) const;

private:
    FlagType _flagConfigPlayer = FlagType::England;
    std::vector<FlagType> _flagConfigList;
};

// The look of one league on the screens: its localised title and the colours of its title, its
// header's knitted underlay, its cup and the cup's glow.
struct UILeagueConfig {
    Leaderboard::LeagueType LeagueType = Leaderboard::LeagueType::None;
    std::string LocalizedTitle;
    Engine::Color ColorTitle;
    Engine::Color ColorHeaderUnderlay;
    Engine::Color ColorCup;
    Engine::Color ColorCupGlow;
};

// What the screens need of the board's looks beyond the rows themselves.
class UILeaderboardConfig {
public:
    static constexpr float LineHeight = 112.0f;  // one row on screen

    UILeaderboardConfig() = default;
    explicit UILeaderboardConfig(std::vector<UILeagueConfig> list) : _leagueConfigList(std::move(list)) {}
    // The looks of Bronze to Diamond.
    static UILeaderboardConfig BuiltIn();
    // The look of a league: list entry (league - 1), clamped to the list (None: the first).
    const UILeagueConfig& GetLeagueConfig(LeagueType league) const;

private:
    std::vector<UILeagueConfig> _leagueConfigList;
};

struct LeaderboardSettings {
    LeaderboardConfig Leaderboard;
    NamesConfig Names;
    FlagsConfig Flags;
    UILeaderboardConfig UILeaderboard = UILeaderboardConfig::BuiltIn();

    static constexpr std::string_view ConfigAsset = "config/LeaderboardConfig.json";
    // The settings of the asset; the built-in ones (with a log line) when it is broken.
    static LeaderboardSettings Load(std::string_view asset = ConfigAsset);
    static LeaderboardSettings BuiltIn();
};

}  // namespace Woolvane::Leaderboard
