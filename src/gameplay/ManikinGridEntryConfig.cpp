/*
 * Reads the grid spacing of each manikin type from a JSON asset and answers margin lookups on it.
 * LoadByManikinType walks the top-level object and gives each value to FromJson, which reports a
 * bad field by throwing. Exceptions are caught separately for the file and for each entry, so a
 * bad entry costs only itself.
 */
#include "gameplay/ManikinGridEntryConfig.h"

#include <nlohmann/json.hpp>

#include "engine/Assets.h"
#include "engine/Log.h"

namespace Woolvane {

MarginByColumnCount ManikinGridEntryConfig::GetMargin(int columnCount) const {
    for (const MarginByColumnCount& margin : margins) {
        if (margin.columnCount == columnCount) return margin;
    }
    if (margins.empty()) return MarginByColumnCount{columnCount, 0.f, 0.f};
    // With entries for 1, 2 and 3 columns, a count of 5 gets the entry for 3, and its columnCount
    // still reads 3. The order of the list therefore decides which margin serves larger grids.
    return margins.back();
}

ManikinGridEntryConfig ManikinGridEntryConfig::FromJson(const nlohmann::json& json, std::string_view file) {
    using Engine::Assets;
    ManikinGridEntryConfig config;
    config.paddingHorizontal = Assets::Require<float>(json, "paddingHorizontal", file);
    config.paddingVertical = Assets::Require<float>(json, "paddingVertical", file);
    const nlohmann::json& margins = Assets::RequireArray(json, "margins", file);
    for (size_t i = 0; i < margins.size(); ++i) {
        const nlohmann::json& entry = margins[i];
        // The position goes into the message, for example margins[2], because the entry itself
        // does not tell where it stands in the list.
        if (!entry.is_object())
            throw Engine::AssetError(file, "field \"margins[" + std::to_string(i) + "]\": expected object");
        config.margins.push_back({Assets::Require<int>(entry, "columnCount", file),
                                  Assets::Require<float>(entry, "marginVertical", file),
                                  Assets::Require<float>(entry, "marginHorizontal", file)});
    }
    return config;
}

std::map<std::string, ManikinGridEntryConfig> ManikinGridEntryConfig::LoadByManikinType(std::string_view path) {
    std::map<std::string, ManikinGridEntryConfig> result;
    nlohmann::json json;
    try {
        json = Engine::Assets::LoadJson(path);
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("Manikin grid entries not loaded: ") + e.what());
        return result;
    }
    if (!json.is_object()) {
        Engine::Log::Error(std::string(path) + ": expected an object of manikin type to grid entry");
        return result;
    }
    for (const auto& [type, entry] : json.items()) {
        // The try sits inside the loop so that a throw from FromJson skips one type and the walk
        // goes on.
        try {
            result.emplace(type, FromJson(entry, path));
        } catch (const std::exception& e) {
            Engine::Log::Error("Manikin grid entry \"" + type + "\" left out: " + e.what());
        }
    }
    return result;
}

}  // namespace Woolvane
