#pragma once
// The hidden (question) layers of a level: per manikin, its index in the level's manikin list
// and the hidden layer indexes (0 = bottom), listed from the top down.
// JSON form: {"ManikinConfigs":[{"ManikinIndex":m,"QuestionLayersIndexes":[i,...]},...]};
// a level without hidden layers is {"ManikinConfigs":[]}.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Woolvane {

struct ManikinQuestionLayersConfig {
    int32_t ManikinIndex = 0;
    std::vector<int32_t> QuestionLayersIndexes;

    bool operator==(const ManikinQuestionLayersConfig&) const = default;
};

struct LevelQuestionLayersConfig {
    std::vector<ManikinQuestionLayersConfig> ManikinConfigs;

    bool operator==(const LevelQuestionLayersConfig&) const = default;

    std::string ToJson() const;
    // Reads the JSON form ("QuestionLayersIndexes" may be left out). False with a reason naming
    // the field in error when the text is not that form (out is left untouched then). Indexes
    // are not checked against any level here.
    static bool TryFromJson(std::string_view text, LevelQuestionLayersConfig& out, std::string& error);
};

}  // namespace Woolvane
