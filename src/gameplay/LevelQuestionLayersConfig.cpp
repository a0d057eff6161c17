/*
 * Turns a level's hidden-layer record into compact JSON text and back. Writing builds a JSON tree
 * from the structs and dumps it. Reading checks the shape of each part before taking its value,
 * and collects the entries in a local record that is handed over once all of them have passed.
 */
#include "gameplay/LevelQuestionLayersConfig.h"

#include <nlohmann/json.hpp>

namespace Woolvane {

std::string LevelQuestionLayersConfig::ToJson() const {
    nlohmann::ordered_json configs = nlohmann::ordered_json::array();
    for (const auto& config : ManikinConfigs) {
        nlohmann::ordered_json entry;
        entry["ManikinIndex"] = config.ManikinIndex;
        entry["QuestionLayersIndexes"] = config.QuestionLayersIndexes;
        configs.push_back(std::move(entry));
    }
    nlohmann::ordered_json root;
    root["ManikinConfigs"] = std::move(configs);
    return root.dump();
}

bool LevelQuestionLayersConfig::TryFromJson(std::string_view text, LevelQuestionLayersConfig& out,
                                            std::string& error) {
    // The false argument turns parse exceptions off; bad text gives a discarded value instead,
    // which the next test catches.
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        error = "not JSON";
        return false;
    }
    auto configs = json.is_object() ? json.find("ManikinConfigs") : json.end();
    // The order of the tests matters: configs is dereferenced only after it is known to point at a
    // found member.
    if (!json.is_object() || configs == json.end() || !configs->is_array()) {
        error = "expected an object with the list \"ManikinConfigs\"";
        return false;
    }
    // If the third entry is bad, the first two are already in this local record and are dropped
    // with it. An empty list passes and gives a record without manikins.
    LevelQuestionLayersConfig result;
    for (const auto& entry : *configs) {
        auto index = entry.is_object() ? entry.find("ManikinIndex") : entry.end();
        auto layers = entry.is_object() ? entry.find("QuestionLayersIndexes") : entry.end();
        if (!entry.is_object() || index == entry.end() || !index->is_number_integer() || layers == entry.end() ||
            !layers->is_array()) {
            error = "each entry needs an integer \"ManikinIndex\" and a list \"QuestionLayersIndexes\"";
            return false;
        }
        ManikinQuestionLayersConfig config;
        config.ManikinIndex = index->get<int32_t>();
        for (const auto& layer : *layers) {
            if (!layer.is_number_integer()) {
                error = "layer indexes must be integers";
                return false;
            }
            config.QuestionLayersIndexes.push_back(layer.get<int32_t>());
        }
        result.ManikinConfigs.push_back(std::move(config));
    }
    out = std::move(result);
    return true;
}

}  // namespace Woolvane
