#pragma once
// Grid spacing of one manikin skin: the distance between neighbouring cells and the margins
// around the arrangement by column count. Each ManikinConfig of the application configuration
// holds one (assets/config/AppConfig.json, "manikinGridEntryConfig").
#include <cstdint>
#include <vector>

namespace Woolvane {

struct MarginByColumnCount {
    int32_t columnCount = 0;
    float marginVertical = 0.f;
    float marginHorizontal = 0.f;

    bool operator==(const MarginByColumnCount&) const = default;
};

struct ManikinGridEntryConfig {
    float paddingHorizontal = 0.f;  // world units between neighbouring columns
    float paddingVertical = 0.f;    // world units between neighbouring rows
    std::vector<MarginByColumnCount> margins;

    // The first entry for that column count, else the last entry; a zero margin when the list
    // is empty.
    MarginByColumnCount GetMargin(int32_t columnCount) const;
};

}  // namespace Woolvane
