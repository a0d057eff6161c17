#pragma once
// The configuration of one manikin skin: its templates per rope type and its grid spacing.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "gameplay/extramanikin/ExtraManikinIconsConfig.h"
#include "gameplay/grid/ManikinGridEntryConfig.h"
#include "gameplay/manikin/ManikinType.h"

namespace Woolvane {

struct ManikinConfig {
    ManikinType manikinType = ManikinType::None;
    // Template names per rope type, indexed by RopeType (direct flow).
    std::vector<std::string> prefab;
    // The same templates as on-demand asset references.
    std::vector<std::string> prefabReferences;
    ManikinGridEntryConfig manikinGridEntryConfig;
    // Icons of the extra manikin's unlock button (none when the skin names no icons asset).
    std::shared_ptr<const ExtraManikinIconsConfig> extraManikinIconsConfig;

    // The grid entry's margin for that column count (ManikinGridEntryConfig::GetMargin).
    MarginByColumnCount GetMargin(int32_t columnCount) const;

    // Reads one entry of the application configuration; file names the asset in errors
    // (Engine::AssetError).
    static ManikinConfig FromJson(const nlohmann::json& json, std::string_view file);
};

}  // namespace Woolvane
