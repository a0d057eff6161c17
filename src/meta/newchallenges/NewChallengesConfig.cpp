/*
 * Turns a ladder's JSON into a repeat pattern and two level lists, and answers which level a rung
 * plays. Load passes the JSON to Read, which checks each level's text as it goes, while Problem
 * judges the whole and gates GetRung, and through it GetLevelConfig. Past the hand-made
 * question-layer levels, rungs share one generated level held in a single save. Read throws on bad
 * structure; Load and the cached read catch and log instead.
 */
#include "meta/newchallenges/NewChallengesConfig.h"

#include <algorithm>
#include <exception>

#include <nlohmann/json.hpp>

#include "engine/Assets.h"
#include "engine/Random.h"
#include "framework/Saves.h"
#include "gameplay/grid/LevelGridLayoutsConfig.h"
#include "gameplay/rules/LevelConfig.h"
#include "gameplay/rules/LevelConfigGenerator.h"
#include "meta/newchallenges/NewChallengesLog.h"

namespace Woolvane {
namespace {

using Engine::Assets;

constexpr std::string_view CachedSource = "NewChallengesCachedGeneratedLevel";

[[noreturn]] void Fail(std::string_view file, const std::string& field, const std::string& problem) {
    throw Engine::AssetError(file, "field \"" + field + "\": " + problem);
}

ChallengeLevelConfig ReadLevel(const nlohmann::json& value, const std::string& field, std::string_view file,
                               ChallengeType kind) {
    const nlohmann::json& item = Assets::AsObject(value, field, file);
    ChallengeLevelConfig config;
    config.ChallengeType = kind;
    config.RawLevelConfig = Assets::Require<std::string>(item, "RawLevelConfig", file);
    LevelConfig parsed;
    std::string error;
    // The text is parsed only to check it: the config keeps the raw text and parsed is dropped.
    // The second call runs only if the first succeeds, so error holds the reason of the one that
    // failed.
    if (!LevelConfig::TryFromJson(config.RawLevelConfig, parsed, error) || !LevelConfig::IsPlayable(parsed, error))
        Fail(file, field + ".RawLevelConfig", error);
    config.LevelGridLayoutIndex = Assets::Optional<int32_t>(item, "LevelGridLayoutIndex", -1, file);
    if (config.LevelGridLayoutIndex < -1) Fail(file, field + ".LevelGridLayoutIndex", "below -1");
    config.MovesCount = Assets::Optional<int32_t>(item, "MovesCount", 0, file);
    if (kind == ChallengeType::Moves && config.MovesCount <= 0) Fail(file, field + ".MovesCount", "a moves rung needs moves");
    if (kind != ChallengeType::Moves) config.MovesCount = 0;
    return config;
}

std::vector<ChallengeLevelConfig> ReadLevels(const nlohmann::json& json, const char* list, std::string_view file,
                                             ChallengeType kind) {
    std::vector<ChallengeLevelConfig> levels;
    if (!json.contains(list)) return levels;
    // This stands outside the try below, so what it throws is not a skipped entry: it leaves Read
    // and costs Load the entire configuration.
    const nlohmann::json& items = Assets::RequireArray(json, list, file);
    for (size_t i = 0; i < items.size(); ++i) {
        const std::string field = std::string(list) + "[" + std::to_string(i) + "]";
        // A left-out entry closes the gap: if entry 1 of 3 fails, entry 2 is stored at index 1 and
        // later rungs play shifted levels. The logged field keeps the index in the file.
        try {
            levels.push_back(ReadLevel(items[i], field, file, kind));
        } catch (const std::exception& e) {
            NewChallengesLog::Warning(std::string(e.what()) + "; that level is left out");
        }
    }
    return levels;
}

}  // namespace

// Question-layer rungs need no list, since the generated level can stand in. Moves rungs have no
// such fallback, and without this check GetRung would take a remainder by zero.
std::string NewChallengesConfig::Problem() const {
    if (_repeatPattern.empty()) return "the repeat pattern is empty";
    for (size_t i = 0; i < _repeatPattern.size(); ++i) {
        const ChallengeType kind = _repeatPattern[i];
        if (kind != ChallengeType::Moves && kind != ChallengeType::QuestionLayers)
            return "the repeat pattern's entry " + std::to_string(i) + " is kind " +
                   std::to_string(static_cast<int32_t>(kind)) + ", not Moves (0) or QuestionLayers (2)";
        if (kind == ChallengeType::Moves && _levelsMoves.empty())
            return "the repeat pattern has Moves rungs and there are no move levels";
    }
    return {};
}

std::optional<NewChallengeRung> NewChallengesConfig::GetRung(int32_t levelIndex) const {
    if (!IsValid() || levelIndex < 0) return std::nullopt;
    const auto length = static_cast<int32_t>(_repeatPattern.size());
    // With the pattern [0,0,2], rung 7 has position 1 and cycles 2. Two Moves entries per cycle
    // and one before position 1 give index 2 × 2 + 1 = 5, so with 4 move levels it plays level 1.
    // Rung 5 has position 2 and cycles 1, so its question index is 1, which is generated if the
    // list holds one level.
    const int32_t position = levelIndex % length;
    const int32_t cycles = levelIndex / length;
    const auto count = [&](ChallengeType kind, int32_t end) {
        return static_cast<int32_t>(std::count(_repeatPattern.begin(), _repeatPattern.begin() + end, kind));
    };
    const ChallengeType kind = _repeatPattern[static_cast<size_t>(position)];
    // Counted wide: a rung far up the ladder must not overflow the index.
    const int64_t index = int64_t{cycles} * count(kind, length) + count(kind, position);
    if (kind == ChallengeType::Moves)
        return NewChallengeRung{kind, static_cast<int32_t>(index % static_cast<int64_t>(_levelsMoves.size())), false};
    const auto handMade = static_cast<int64_t>(_levelsQuestionLayers.size());
    return NewChallengeRung{kind, static_cast<int32_t>(std::min<int64_t>(index, INT32_MAX)), index >= handMade};
}

std::optional<ChallengeLevelConfigPlain> NewChallengesConfig::GetLevelConfig(
    int32_t levelIndex, const std::function<int32_t()>& currentColorsCount, const LevelGridLayoutsConfig* layouts) const {
    const std::optional<NewChallengeRung> rung = GetRung(levelIndex);
    if (!rung) return std::nullopt;
    // The colour count is asked for before the cache is looked at, so the callback runs even when
    // a stored level makes its answer unneeded.
    if (rung->IsGenerated) return GetOrGenerateQuestionLayersLevelConfig(currentColorsCount(), layouts);
    // LevelIndex lies within the chosen list here: a move index is a remainder by the list's size,
    // and a question index at or past the end has IsGenerated set.
    const auto& list = rung->Kind == ChallengeType::Moves ? _levelsMoves : _levelsQuestionLayers;
    ChallengeLevelConfigPlain level;
    level.CopyData(list[static_cast<size_t>(rung->LevelIndex)]);
    return level;
}

// From 6 colours, sign 0 and step 3 give 3, raised to 5; from 8, sign 1 and step 3 give 11, cut to
// 9. From 9, adding changes nothing.
int32_t NewChallengesConfig::GeneratedColorsCount(int32_t currentColorsCount, int32_t sign, int32_t step) {
    const int32_t colours = currentColorsCount + (sign == 0 ? -step : step);
    return std::clamp(colours, ColorsCountToGenerateMin, ColorsCountToGenerateMax);
}

std::string NewChallengesConfig::ToJson(const ChallengeLevelConfigPlain& level) {
    nlohmann::ordered_json json;
    // ToJson gives text, so it is parsed again to nest as an object, the form
    // TryGetCachedGeneratedLevel asks for; added as text it would become a quoted string.
    json["LevelConfig"] = nlohmann::ordered_json::parse(level.LevelConfig.ToJson());
    json["LevelGridLayoutIndex"] = level.LevelGridLayoutIndex;
    json["ChallengeType"] = static_cast<int32_t>(level.ChallengeType);
    json["MovesCount"] = level.MovesCount;
    json["TimeInSeconds"] = level.TimeInSeconds;
    return json.dump();
}

std::optional<ChallengeLevelConfigPlain> NewChallengesConfig::TryGetCachedGeneratedLevel() {
    const std::string& text = Saves::NewChallengesCachedGeneratedLevel().Value();
    if (text.empty()) return std::nullopt;
    try {
        const nlohmann::json json = Assets::ParseJson(text, CachedSource);
        ChallengeLevelConfigPlain level;
        const nlohmann::json& manikins = Assets::RequireObject(json, "LevelConfig", CachedSource);
        std::string error;
        if (!LevelConfig::TryFromJson(manikins.dump(), level.LevelConfig, error) ||
            !LevelConfig::IsPlayable(level.LevelConfig, error))
            throw Engine::AssetError(CachedSource, "field \"LevelConfig\": " + error);
        // An index below -1 is mended to -1 here, where ReadLevel rejects the entry. The stored
        // ChallengeType, MovesCount and TimeInSeconds are not read back: the kind is fixed and the
        // other two keep their defaults.
        level.LevelGridLayoutIndex = Assets::Optional<int32_t>(json, "LevelGridLayoutIndex", -1, CachedSource);
        if (level.LevelGridLayoutIndex < -1) level.LevelGridLayoutIndex = -1;
        level.ChallengeType = ChallengeType::QuestionLayers;
        return level;
    } catch (const std::exception& e) {
        NewChallengesLog::Warning(std::string(e.what()) + "; a new generated level is made");
        return std::nullopt;
    }
}

ChallengeLevelConfigPlain NewChallengesConfig::GetOrGenerateQuestionLayersLevelConfig(int32_t currentColorsCount,
                                                                                      const LevelGridLayoutsConfig* layouts) {
    if (std::optional<ChallengeLevelConfigPlain> cached = TryGetCachedGeneratedLevel()) return *cached;
    const int32_t sign = Engine::Random::Range(0, 2);
    const int32_t step = Engine::Random::Range(ColorsCountToAddMin, ColorsCountToAddMax + 1);
    const int32_t colours = GeneratedColorsCount(currentColorsCount, sign, step);
    ChallengeLevelConfigPlain level;
    level.LevelConfig = LevelConfigGenerator::GenerateLevelConfig(colours);
    level.ChallengeType = ChallengeType::QuestionLayers;
    int selected = -1;
    LevelGridLayoutConfig layout;
    if (layouts && layouts->TryGetRandomLayout(static_cast<int>(level.LevelConfig.Manikins.size()) + 1, layout, selected))
        level.LevelGridLayoutIndex = selected;
    // Stored before it is returned, so a restart or a later try at the rung gets the same level,
    // not a fresh draw. NewChallengesService drops it on a win.
    Saves::NewChallengesCachedGeneratedLevel().SetValue(ToJson(level));
    NewChallengesLog::Info("a question-layer level of " + std::to_string(colours) + " colours was generated");
    return level;
}

NewChallengesConfig NewChallengesConfig::Read(const nlohmann::json& json, std::string_view file) {
    NewChallengesConfig config;
    // Numbers are cast unchecked; Problem later refuses kinds other than Moves and QuestionLayers,
    // so one odd entry closes the ladder, unlike a bad level, which is left out.
    for (const int32_t kind : Assets::Require<std::vector<int32_t>>(json, "RepeatPattern", file))
        config._repeatPattern.push_back(static_cast<ChallengeType>(kind));
    config._levelsMoves = ReadLevels(json, "LevelsMoves", file, ChallengeType::Moves);
    config._levelsQuestionLayers = ReadLevels(json, "LevelsQuestionLayers", file, ChallengeType::QuestionLayers);
    return config;
}

NewChallengesConfig NewChallengesConfig::Load(std::string_view asset) {
    try {
        return Read(Assets::LoadJson(asset), asset);
    } catch (const std::exception& e) {
        NewChallengesLog::Warning(std::string(e.what()) + "; this ladder has no configuration");
        return {};
    }
}

}  // namespace Woolvane
