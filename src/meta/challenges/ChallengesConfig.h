#pragma once
// The challenges' configuration: the list of hand-made challenge levels, each unlocked by the
// player's main progress, with its move or time limit and the hand-made grid layout it prefers.
// A challenge's index is its position in the list (the stored "EnteredChallenges" records name
// challenges by it), so entries are only ever appended.
//
// Content: assets/config/ChallengesConfig.json,
//   {"ConfigList": [{"RequiredMinLevelIndex": 4, "challengeLevelConfig": {
//       "RawLevelConfig": "{\"Manikins\":[[1,2,1,2],...]}", "LevelGridLayoutIndex": -1,
//       "ChallengeType": 0, "MovesCount": 12, "TimeInSeconds": 0}}, ...]}
// with ChallengeType Moves 0 or Time 1, read through the checked JSON reader. An entry that
// does not read (a level that is not a well-formed level of full colour sets, a moves challenge
// without moves, a time challenge without seconds, an unknown type, a negative unlock level) is
// named in a log line and left out; a missing or broken file leaves the list empty.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "framework/ChallengeType.h"

namespace Woolvane {

// One challenge level as configured.
struct ChallengeLevelConfig {
    std::string RawLevelConfig;  // the JSON of its LevelConfig
    int32_t LevelGridLayoutIndex = -1;  // the hand-made layout to prefer; -1 none
    Woolvane::ChallengeType ChallengeType = Woolvane::ChallengeType::Moves;
    int32_t MovesCount = 0;
    int32_t TimeInSeconds = 0;
};

class ChallengeConfigEntry {
public:
    int32_t RequiredMinLevelIndex = 0;  // the main progress at which it unlocks
    ChallengeLevelConfig challengeLevelConfig;

    const std::string& RawLevelConfig() const { return challengeLevelConfig.RawLevelConfig; }
    int32_t LevelGridLayoutIndex() const { return challengeLevelConfig.LevelGridLayoutIndex; }
    Woolvane::ChallengeType ChallengeType() const { return challengeLevelConfig.ChallengeType; }
    int32_t MovesCount() const { return challengeLevelConfig.MovesCount; }
    int32_t TimeInSeconds() const { return challengeLevelConfig.TimeInSeconds; }
};

class ChallengesConfig {
public:
    static constexpr std::string_view ConfigAsset = "config/ChallengesConfig.json";
    // The continue offers and the win's coins.
    static constexpr int32_t ExtraMovesCount = 5;
    static constexpr int32_t ExtraTimeInSeconds = 60;
    static constexpr int32_t CoinsRewardRegular = 50;
    static constexpr int32_t CoinsRewardExtra = 200;

    std::vector<ChallengeConfigEntry> ConfigList;

    // The entries of a parsed asset that read, in order; the others are logged.
    static ChallengesConfig Read(const nlohmann::json& json, std::string_view file);
    static ChallengesConfig Load();
};

}  // namespace Woolvane
