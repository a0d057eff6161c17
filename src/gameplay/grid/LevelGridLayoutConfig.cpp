#include "gameplay/grid/LevelGridLayoutConfig.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

namespace Woolvane {

std::optional<LevelGridLayoutConfig> LevelGridLayoutConfig::TryParse(std::string_view text, std::string* error) {
    auto fail = [error](std::string why) -> std::optional<LevelGridLayoutConfig> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) return fail("not valid JSON");
    if (!json.is_object()) return fail("expected an object");
    auto rows = json.find("Rows");
    if (rows == json.end() || !rows->is_array()) return fail("field \"Rows\": expected an array of rows");
    LevelGridLayoutConfig layout;
    for (size_t r = 0; r < rows->size(); ++r) {
        const nlohmann::json& row = (*rows)[r];
        if (!row.is_array()) return fail("field \"Rows[" + std::to_string(r) + "]\": expected an array of cells");
        std::vector<int> cells;
        cells.reserve(row.size());
        for (size_t i = 0; i < row.size(); ++i) {
            const nlohmann::json& cell = row[i];
            if (!cell.is_number_integer() || cell.get<int64_t>() < INT32_MIN || cell.get<int64_t>() > INT32_MAX) {
                return fail("field \"Rows[" + std::to_string(r) + "][" + std::to_string(i) + "]\": expected integer");
            }
            cells.push_back(cell.get<int>());
        }
        layout.Rows.push_back(std::move(cells));
    }
    return layout;
}

int LevelGridLayoutConfig::GetManikinsCount() const {
    int count = 0;
    for (const auto& row : Rows)
        count += static_cast<int>(std::count_if(row.begin(), row.end(), [](int c) { return c > 0; }));
    return count;
}

int LevelGridLayoutConfig::GetMaxColumnsCount() const {
    size_t longest = 0;
    for (const auto& row : Rows) longest = std::max(longest, row.size());
    return static_cast<int>(longest);
}

int LevelGridLayoutConfig::GetManikinsInTopRowCount() const {
    if (Rows.empty()) return 0;
    return static_cast<int>(std::count_if(Rows.front().begin(), Rows.front().end(), [](int c) { return c > 0; }));
}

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
