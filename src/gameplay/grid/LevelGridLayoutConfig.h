#pragma once
// One hand-made layout of manikin cells, as JSON text {"Rows": [[c, c, ...], ...]}, top row
// first; rows may differ in length. A cell > 0 holds a manikin; anything else is a gap; a -1
// as the first cell of a row also shifts that whole row left by half a horizontal padding.
#include <optional>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace Woolvane {

struct LevelGridLayoutConfig {
    std::vector<std::vector<int>> Rows;

    // The layout in the text, or nothing when it is not such a JSON object (why goes to error,
    // naming the field: grid layout: field "Rows[1][0]": expected integer).
    static std::optional<LevelGridLayoutConfig> TryParse(std::string_view text, std::string* error = nullptr);

    // Cells > 0 over all rows.
    int GetManikinsCount() const;
    int GetRowsCount() const { return static_cast<int>(Rows.size()); }
    // Length of the longest row, gaps included.
    int GetMaxColumnsCount() const;
    // Cells > 0 in the first row.
    int GetManikinsInTopRowCount() const;
    // Appends the manikin cells' positions, row by row, left to right, below and to the right
    // of topLeft.
    void GetGridPositions(Engine::Vector3 topLeft, float paddingHorizontal, float paddingVertical,
                          std::vector<Engine::Vector3>& list) const;
};

}  // namespace Woolvane
