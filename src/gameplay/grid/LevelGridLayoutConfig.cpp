/*
 * Reads a level's grid from JSON rows of integers, then counts its manikins and turns its cells
 * into world positions. A cell above zero holds a manikin; zero and negative cells stay empty but
 * still take up a column.
 */
#include "gameplay/grid/LevelGridLayoutConfig.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Assets.h"

namespace Woolvane {

std::optional<LevelGridLayoutConfig> LevelGridLayoutConfig::TryParse(std::string_view text, std::string* error) {
    using Engine::Assets;
    constexpr std::string_view source = "grid layout";
    try {
        const nlohmann::json json = Assets::ParseJson(text, source);
        return LevelGridLayoutConfig{Assets::Require<std::vector<std::vector<int>>>(json, "Rows", source)};
    } catch (const Engine::AssetError& e) {
        // The error text is optional, and only asset errors become an empty result; other
        // exceptions pass through.
        if (error) *error = e.what();
        return std::nullopt;
    }
}

int LevelGridLayoutConfig::GetManikinsCount() const {
    int count = 0;
    for (const auto& row : Rows)
        count += static_cast<int>(std::count_if(row.begin(), row.end(), [](int c) { return c > 0; }));
    return count;
}

// Counts cells, not manikins: a row of -1, 1, 1 is three columns wide.
int LevelGridLayoutConfig::GetMaxColumnsCount() const {
    size_t longest = 0;
    for (const auto& row : Rows) longest = std::max(longest, row.size());
    return static_cast<int>(longest);
}

int LevelGridLayoutConfig::GetManikinsInTopRowCount() const {
    if (Rows.empty()) return 0;
    return static_cast<int>(std::count_if(Rows.front().begin(), Rows.front().end(), [](int c) { return c > 0; }));
}

// Appends row by row without clearing the list. A leading -1 moves its row left by half a step:
// with a padding of 2 and a left edge of 0, the row -1, 1, 1 gives x 1 and 3, between the 0, 2 and
// 4 of a row 1, 1, 1.
void LevelGridLayoutConfig::GetGridPositions(Engine::Vector3 topLeft, float paddingHorizontal, float paddingVertical,
                                             std::vector<Engine::Vector3>& list) const {
    for (size_t r = 0; r < Rows.size(); ++r) {
        const auto& row = Rows[r];
        float shift = !row.empty() && row.front() == -1 ? paddingHorizontal / 2.f : 0.f;
        for (size_t i = 0; i < row.size(); ++i) {
            if (row[i] <= 0) continue;
            list.emplace_back(topLeft.x + static_cast<float>(i) * paddingHorizontal - shift,
                              topLeft.y - static_cast<float>(r) * paddingVertical, topLeft.z);
        }
    }
}

}  // namespace Woolvane
