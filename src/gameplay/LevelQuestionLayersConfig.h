#pragma once
// A level's hidden (question) layers: for each manikin that hides some, its index in the level's
// manikin list and the hidden layer indexes. JSON form:
//   {"ManikinConfigs":[{"ManikinIndex":0,"QuestionLayersIndexes":[1,0]}]}
// and {"ManikinConfigs":[]} for a level without hidden layers.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Woolvane {

struct ManikinQuestionLayersConfig {
    int32_t ManikinIndex = 0;
    std::vector<int32_t> QuestionLayersIndexes;

    bool operator==(const ManikinQuestionLayersConfig&) const = default;
    void Log() const {}
};

struct LevelQuestionLayersConfig {
    std::vector<ManikinQuestionLayersConfig> ManikinConfigs;

    bool operator==(const LevelQuestionLayersConfig&) const = default;
    void Log() const {
        for (const auto& config : ManikinConfigs) config.Log();
    }

    std::string ToJson() const;
    // False with a reason for a text that is not such a record; out is left untouched then.
    static bool TryFromJson(std::string_view text, LevelQuestionLayersConfig& out, std::string& error);
};

}  // namespace Woolvane
