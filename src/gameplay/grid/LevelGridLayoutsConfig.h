#pragma once
// The list of hand-made grid layouts. An entry's index in the list is the layout index that
// callers keep (the stored "CachedLevelGridLayoutIndex", challenge levels).
//
// Content: assets/grid/LevelGridLayouts.json, {"_layoutList": [{"ManikinsCount": 6,
// "RawLayoutConfig": "grid/layouts/06-staggered.json"}, ...]}, each RawLayoutConfig naming the
// text asset of one LevelGridLayoutConfig.
//
// Loading checks every entry: a stored count that differs from the layout's cells is replaced
// by the counted one, and a layout that does not parse keeps its place in the list (so later
// indexes stay valid) with the count NotUsableCount, so that nothing ever chooses it; both are
// logged.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gameplay/grid/LevelGridLayoutConfig.h"

namespace Woolvane {

struct LevelGridLayoutsConfigEntry {
    int ManikinsCount = 0;
    std::string RawLayoutConfig;  // the layout's JSON text
};

class LevelGridLayoutsConfig {
public:
    static constexpr std::string_view AssetPath = "grid/LevelGridLayouts.json";
    static constexpr int NotUsableCount = -1;

    LevelGridLayoutsConfig() = default;
    // Entries as given, checked as at load.
    explicit LevelGridLayoutsConfig(std::vector<LevelGridLayoutsConfigEntry> layoutList);

    // The asset and the layout texts it names. A missing or broken list is logged and gives an
    // empty list; a missing layout text is logged and kept as a layout that does not parse.
    static LevelGridLayoutsConfig Load(std::string_view path = AssetPath);

    const std::vector<LevelGridLayoutsConfigEntry>& LayoutList() const { return _layoutList; }

    // False when index is outside the list or the entry does not parse.
    bool TryGetLayoutByIndex(int index, LevelGridLayoutConfig& layout) const;
    // A uniformly random entry among those whose stored count is manikinsCount (engine random).
    // None: false and index -1.
    bool TryGetRandomLayout(int manikinsCount, LevelGridLayoutConfig& layout, int& selectedLayoutIndex) const;
    // Authoring: every entry that parses gets its counted manikins; logs "Filled config values".
    void FillConfigValues();
    void Setup() {}

private:
    void CheckEntries();

    std::vector<LevelGridLayoutsConfigEntry> _layoutList;
};

}  // namespace Woolvane
