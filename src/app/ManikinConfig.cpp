/*
 * Turns one JSON entry into a ManikinConfig, rejecting it when a required field is missing, and
 * passes margin lookups on to the grid entry.
 */
#include "app/ManikinConfig.h"

#include <nlohmann/json.hpp>

#include "engine/Assets.h"

namespace Woolvane {

MarginByColumnCount ManikinConfig::GetMargin(int32_t columnCount) const {
    return manikinGridEntryConfig.GetMargin(columnCount);
}

ManikinConfig ManikinConfig::FromJson(const nlohmann::json& json, std::string_view file) {
    using Engine::Assets;
    ManikinConfig config;
    const std::string typeName = Assets::Require<std::string>(json, "manikinType", file);
    // TryParse writes the type straight into config; an unknown name rejects the whole entry
    // instead of leaving it at ManikinType::None.
    if (!TryParse(typeName, config.manikinType)) {
        throw Engine::AssetError(file, "field \"manikinType\": unknown manikin type \"" + typeName + "\"");
    }
    config.prefab = Assets::Optional<std::vector<std::string>>(json, "prefab", {}, file);
    config.prefabReferences = Assets::Optional<std::vector<std::string>>(json, "prefabReferences", {}, file);
    config.extraManikinIconsConfig =
        ExtraManikinIconsConfig::Load(Assets::Optional<std::string>(json, "extraManikinIconsConfig", "", file));
    // Without this object the grid entry keeps its defaults. Once it is present both paddings are
    // required, while margins stay optional.
    if (json.contains("manikinGridEntryConfig")) {
        const nlohmann::json& grid = Assets::RequireObject(json, "manikinGridEntryConfig", file);
        config.manikinGridEntryConfig.paddingHorizontal = Assets::Require<float>(grid, "paddingHorizontal", file);
        config.manikinGridEntryConfig.paddingVertical = Assets::Require<float>(grid, "paddingVertical", file);
        if (grid.contains("margins")) {
            for (const nlohmann::json& margin : Assets::RequireArray(grid, "margins", file)) {
                // The values are positional and must keep this order. Rows stay in file order, and
                // a repeated columnCount is not rejected here.
                config.manikinGridEntryConfig.margins.push_back({
                    Assets::Require<int32_t>(margin, "columnCount", file),
                    Assets::Require<float>(margin, "marginVertical", file),
                    Assets::Require<float>(margin, "marginHorizontal", file),
                });
            }
        }
    }
    return config;
}

}  // namespace Woolvane
