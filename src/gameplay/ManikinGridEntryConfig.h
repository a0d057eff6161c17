#pragma once
// Grid spacing of one manikin type: the distance between neighbouring cells and the margins
// around the arrangement by column count. Content: assets/grid/ManikinGridEntries.json, one
// entry per manikin type name:
//   {"Cap": {"paddingHorizontal": 1.5, "paddingVertical": 2.6,
//            "margins": [{"columnCount": 1, "marginVertical": 0.6, "marginHorizontal": 1.8}, ...]}}
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Woolvane {

struct MarginByColumnCount {
    int columnCount = 0;
    float marginVertical = 0.f;
    float marginHorizontal = 0.f;
};

struct ManikinGridEntryConfig {
    static constexpr std::string_view AssetPath = "grid/ManikinGridEntries.json";

    float paddingHorizontal = 1.f;  // world units between neighbouring columns
    float paddingVertical = 1.f;    // world units between neighbouring rows
    std::vector<MarginByColumnCount> margins;

    // The first entry for that column count, else the last entry; a zero margin when the list
    // is empty.
    MarginByColumnCount GetMargin(int columnCount) const;

    // One entry of the asset; throws Engine::AssetError on a missing or mistyped field.
    static ManikinGridEntryConfig FromJson(const nlohmann::json& json, std::string_view file);
    // Every entry of the asset by manikin type name. A broken entry is logged and left out;
    // a missing or broken file is logged and gives none.
    static std::map<std::string, ManikinGridEntryConfig> LoadByManikinType(std::string_view path = AssetPath);
};

}  // namespace Woolvane
