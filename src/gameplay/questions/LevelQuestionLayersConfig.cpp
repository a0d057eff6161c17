/*
 * Writes the hidden-layer sets as compact JSON and reads them back, turning an asset error met on
 * the way into a false result with its message.
 */
#include "gameplay/questions/LevelQuestionLayersConfig.h"

#include <nlohmann/json.hpp>

#include "engine/Assets.h"

namespace Woolvane {

std::string LevelQuestionLayersConfig::ToJson() const {
    // Created as an array, not as a default value, so that a level without hidden layers is
    // written as [] and not as null; ordered_json keeps the fields in the order they are set.
    nlohmann::ordered_json configs = nlohmann::ordered_json::array();
    for (const ManikinQuestionLayersConfig& entry : ManikinConfigs) {
        nlohmann::ordered_json item;
        item["ManikinIndex"] = entry.ManikinIndex;
        item["QuestionLayersIndexes"] = entry.QuestionLayersIndexes;
        configs.push_back(std::move(item));
    }
    nlohmann::ordered_json root;
    root["ManikinConfigs"] = std::move(configs);
    return root.dump();
}

bool LevelQuestionLayersConfig::TryFromJson(std::string_view text, LevelQuestionLayersConfig& out,
                                            std::string& error) {
    using Engine::Assets;
    constexpr std::string_view source = "question layers record";
    try {
        const nlohmann::json root = Assets::ParseJson(text, source);
        const nlohmann::json& configs = Assets::RequireArray(root, "ManikinConfigs", source);
        // Filled entry by entry and moved to out only after the last one has been read, so a bad
        // entry halfway cannot leave a partial result.
        LevelQuestionLayersConfig read;
        for (size_t i = 0; i < configs.size(); ++i) {
            const nlohmann::json& item =
                Assets::AsObject(configs[i], "ManikinConfigs[" + std::to_string(i) + "]", source);
            read.ManikinConfigs.push_back(
                {Assets::Require<int32_t>(item, "ManikinIndex", source),
                 Assets::Optional<std::vector<int32_t>>(item, "QuestionLayersIndexes", {}, source)});
        }
        out = std::move(read);
        return true;
    } catch (const Engine::AssetError& e) {
        error = e.what();
        return false;
    }
}

}  // namespace Woolvane
