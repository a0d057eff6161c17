#include "gameplay/questions/LevelQuestionLayersConfig.h"

#include <limits>

#include <nlohmann/json.hpp>

namespace Woolvane {

namespace {

bool ReadInt(const nlohmann::json& value, int32_t& out) {
    if (!value.is_number_integer()) return false;
    auto v = value.get<int64_t>();
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return false;
    out = static_cast<int32_t>(v);
    return true;
}

}  // namespace

std::string LevelQuestionLayersConfig::ToJson() const {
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
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        error = "not JSON";
        return false;
    }
    if (!root.is_object() || !root.contains("ManikinConfigs") || !root["ManikinConfigs"].is_array()) {
        error = "no \"ManikinConfigs\" list";
        return false;
    }
    LevelQuestionLayersConfig read;
    for (const nlohmann::json& item : root["ManikinConfigs"]) {
        ManikinQuestionLayersConfig entry;
        if (!item.is_object() || !item.contains("ManikinIndex") || !ReadInt(item["ManikinIndex"], entry.ManikinIndex)) {
            error = "an entry without an integer \"ManikinIndex\"";
            return false;
        }
        if (item.contains("QuestionLayersIndexes")) {
            const nlohmann::json& indexes = item["QuestionLayersIndexes"];
            if (!indexes.is_array()) {
                error = "\"QuestionLayersIndexes\" is not a list";
                return false;
            }
            for (const nlohmann::json& index : indexes) {
                int32_t value = 0;
                if (!ReadInt(index, value)) {
                    error = "a layer index that is not an integer";
                    return false;
                }
                entry.QuestionLayersIndexes.push_back(value);
            }
        }
        read.ManikinConfigs.push_back(std::move(entry));
    }
    out = std::move(read);
    return true;
}

}  // namespace Woolvane
