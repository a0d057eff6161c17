/*
 * Turns the asset into checked entries: Load reads the JSON, Read walks the list, and ReadEntry
 * validates one item. Problems travel as exceptions and are caught at two levels, around each
 * entry in Read and around the whole asset in Load, which decides how much is lost.
 */
#include "meta/challenges/ChallengesConfig.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "engine/Assets.h"
#include "gameplay/rules/LevelConfig.h"
#include "meta/challenges/ChallengesLog.h"

namespace Woolvane {
namespace {

using Engine::Assets;

void Warn(const std::string& text) { ChallengesLog::Warning(text); }

// Never returns, so the code after a failed check in ReadEntry runs only with values that passed.
[[noreturn]] void Fail(std::string_view file, const std::string& field, const std::string& problem) {
    throw Engine::AssetError(file, "field \"" + field + "\": " + problem);
}

ChallengeConfigEntry ReadEntry(const nlohmann::json& value, const std::string& field, std::string_view file) {
    const nlohmann::json& item = Assets::AsObject(value, field, file);
    ChallengeConfigEntry entry;
    entry.RequiredMinLevelIndex = Assets::Require<int32_t>(item, "RequiredMinLevelIndex", file);
    if (entry.RequiredMinLevelIndex < 0) Fail(file, field + ".RequiredMinLevelIndex", "below 0");
    const nlohmann::json& level = Assets::RequireObject(item, "challengeLevelConfig", file);
    ChallengeLevelConfig& config = entry.challengeLevelConfig;
    config.RawLevelConfig = Assets::Require<std::string>(level, "RawLevelConfig", file);
    LevelConfig parsed;
    std::string error;
    // The colour sets are checked only on a level that parsed, and either check leaves its reason
    // in error. The parsed level serves the checks alone; the entry keeps the raw text.
    if (!LevelConfig::TryFromJson(config.RawLevelConfig, parsed, error) || !LevelConfig::HasFullColorSets(parsed, error))
        Fail(file, field + ".challengeLevelConfig.RawLevelConfig", error);
    if (parsed.Manikins.empty()) Fail(file, field + ".challengeLevelConfig.RawLevelConfig", "a level without manikins");
    config.LevelGridLayoutIndex = Assets::Optional<int32_t>(level, "LevelGridLayoutIndex", -1, file);
    // -1 means no preferred layout and is also the value for a missing field, so only -2 and lower
    // are refused.
    if (config.LevelGridLayoutIndex < -1)
        Fail(file, field + ".challengeLevelConfig.LevelGridLayoutIndex", "below -1");
    const int32_t type = Assets::Require<int32_t>(level, "ChallengeType", file);
    config.MovesCount = Assets::Optional<int32_t>(level, "MovesCount", 0, file);
    config.TimeInSeconds = Assets::Optional<int32_t>(level, "TimeInSeconds", 0, file);
    // The number is compared before it becomes a kind, so question layers and unknown numbers end
    // in the last branch. Only the limit of the entry's own kind must be positive: a moves
    // challenge may have 0 seconds.
    if (type == static_cast<int32_t>(ChallengeType::Moves)) {
        config.ChallengeType = ChallengeType::Moves;
        if (config.MovesCount <= 0) Fail(file, field + ".challengeLevelConfig.MovesCount", "a moves challenge needs moves");
    } else if (type == static_cast<int32_t>(ChallengeType::Time)) {
        config.ChallengeType = ChallengeType::Time;
        if (config.TimeInSeconds <= 0)
            Fail(file, field + ".challengeLevelConfig.TimeInSeconds", "a time challenge needs seconds");
    } else {
        Fail(file, field + ".challengeLevelConfig.ChallengeType", "not a challenge kind: " + std::to_string(type));
    }
    return entry;
}

}  // namespace

ChallengesConfig ChallengesConfig::Read(const nlohmann::json& json, std::string_view file) {
    ChallengesConfig config;
    // Outside the try below, so a missing list is thrown to the caller; Load turns that into an
    // empty configuration.
    const nlohmann::json& list = Assets::RequireArray(json, "ConfigList", file);
    for (size_t i = 0; i < list.size(); ++i) {
        std::string field = "ConfigList[";
        field.append(std::to_string(i)).append("]");
        // Caught inside the loop, so one bad entry does not stop those after it. For the third
        // entry the field is "ConfigList[2]", which leads the field names ReadEntry reports
        // through Fail.
        try {
            config.ConfigList.push_back(ReadEntry(list[i], field, file));
        } catch (const std::exception& e) {
            Warn(std::string(e.what()) + "; that challenge is left out");
        }
    }
    return config;
}

ChallengesConfig ChallengesConfig::Load() {
    try {
        return Read(Assets::LoadJson(ConfigAsset), ConfigAsset);
    } catch (const std::exception& e) {
        Warn(std::string(e.what()) + "; no challenges are configured");
        return {};
    }
}

}  // namespace Woolvane
