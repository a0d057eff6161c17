#pragma once
// One configuration of the new-challenge ladder: the repeat pattern of rung kinds (Moves and
// QuestionLayers only) over two lists of hand-made levels. Rung n takes position p = n mod L of
// the pattern (L its length) in cycle c = n div L; its level is the k-th of its kind, k = c × (the
// kind's entries in the pattern) + (the kind's entries before p). Question-layer levels are used
// once each, then the rung is the generated level; move levels cycle.
//
// The generated question-layer level is kept in "NewChallengesCachedGeneratedLevel" as the JSON
// of ChallengeLevelConfigPlain ({"LevelConfig":{"Manikins":[...]},"LevelGridLayoutIndex":-1,
// "ChallengeType":2,"MovesCount":0,"TimeInSeconds":0}) from its first use until it is cleared.
// A stored text that does not read, or whose level is not well formed (stacks of four, values
// -1 to 9), counts as none, with a log line.
//
// Content: assets/config/NewChallengesConfig<Name>.json,
//   {"RepeatPattern":[0,0,2], "LevelsMoves":[{"RawLevelConfig":"{\"Manikins\":[...]}",
//    "LevelGridLayoutIndex":-1,"MovesCount":12},...], "LevelsQuestionLayers":[{"RawLevelConfig":...},...]}
// A level entry that does not read is named in a log line and left out. A configuration whose
// pattern is empty, holds another kind, or needs move levels that are missing is not valid:
// IsValid names the fault, and the ladder stays closed on it.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "framework/ChallengeType.h"
#include "meta/challenges/ChallengeLevelConfigPlain.h"
#include "meta/challenges/ChallengesConfig.h"

namespace Woolvane {

class LevelGridLayoutsConfig;

// Where a rung's level comes from.
struct NewChallengeRung {
    ChallengeType Kind = ChallengeType::Moves;
    int32_t LevelIndex = 0;  // in the kind's list; for a generated rung, the question index past the list
    bool IsGenerated = false;
    bool operator==(const NewChallengeRung&) const = default;
};

class NewChallengesConfig {
public:
    static constexpr int32_t ColorsCountToAddMin = 1;
    static constexpr int32_t ColorsCountToAddMax = 3;
    static constexpr int32_t ColorsCountToGenerateMin = 5;
    static constexpr int32_t ColorsCountToGenerateMax = 9;

    std::vector<ChallengeType> _repeatPattern;
    std::vector<ChallengeLevelConfig> _levelsQuestionLayers;
    std::vector<ChallengeLevelConfig> _levelsMoves;

    // Empty when the configuration can serve every rung, else what is wrong.
    std::string Problem() const;
    bool IsValid() const { return Problem().empty(); }

    // The source of rung n (n >= 0); none when the configuration is not valid.
    std::optional<NewChallengeRung> GetRung(int32_t levelIndex) const;
    // The level of rung n; the generated rung asks GetOrGenerateQuestionLayersLevelConfig with
    // the given main-level colour count (asked only then) and layouts. None when not valid.
    std::optional<ChallengeLevelConfigPlain> GetLevelConfig(int32_t levelIndex,
                                                            const std::function<int32_t()>& currentColorsCount,
                                                            const LevelGridLayoutsConfig* layouts) const;

    // The kept generated level, or a new one kept at once: colours = the main level's count
    // ± a step of 1..3 (engine random: a sign in [0, 2), a step in [1, 4)), clamped to 5..9, on a
    // random hand-made layout for its manikins + 1 (-1 when none).
    static ChallengeLevelConfigPlain GetOrGenerateQuestionLayersLevelConfig(int32_t currentColorsCount,
                                                                            const LevelGridLayoutsConfig* layouts);
    // The colour count of a generated level: sign 0 subtracts, 1 adds the step; clamped.
    static int32_t GeneratedColorsCount(int32_t currentColorsCount, int32_t sign, int32_t step);
    // The kept generated level, when one is stored and reads.
    static std::optional<ChallengeLevelConfigPlain> TryGetCachedGeneratedLevel();
    static std::string ToJson(const ChallengeLevelConfigPlain& level);

    static NewChallengesConfig Read(const nlohmann::json& json, std::string_view file);
    // A missing or broken file gives an empty (not valid) configuration, logged.
    static NewChallengesConfig Load(std::string_view asset);
};

}  // namespace Woolvane
