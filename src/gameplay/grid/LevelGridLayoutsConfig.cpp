/*
 * Turns the list asset into entries that carry their layouts' JSON text, then finds a layout by
 * index or by manikin count. Building from a list runs CheckEntries, after which an entry's count
 * is either the number of cells counted in its text or NotUsableCount. The random choice can
 * therefore compare counts without parsing. No parsed layout is kept: a lookup parses the chosen
 * entry's text again.
 */
#include "gameplay/grid/LevelGridLayoutsConfig.h"

#include <nlohmann/json.hpp>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace Woolvane {

LevelGridLayoutsConfig::LevelGridLayoutsConfig(std::vector<LevelGridLayoutsConfigEntry> layoutList)
    : _layoutList(std::move(layoutList)) {
    CheckEntries();
}

LevelGridLayoutsConfig LevelGridLayoutsConfig::Load(std::string_view path) {
    using Engine::Assets;
    std::vector<LevelGridLayoutsConfigEntry> entries;
    try {
        nlohmann::json json = Assets::LoadJson(path);
        const nlohmann::json& list = Assets::RequireArray(json, "_layoutList", path);
        for (size_t i = 0; i < list.size(); ++i) {
            const nlohmann::json& item = Assets::AsObject(list[i], "_layoutList[" + std::to_string(i) + "]", path);
            LevelGridLayoutsConfigEntry entry;
            entry.ManikinsCount = Assets::Optional<int>(item, "ManikinsCount", 0, path);
            std::string textPath = Assets::Require<std::string>(item, "RawLayoutConfig", path);
            // Caught per entry, so one unreadable text costs only its own layout. The entry is
            // still pushed, which keeps the positions of those after it.
            try {
                entry.RawLayoutConfig = Assets::ReadText(textPath);
            } catch (const std::exception& e) {
                Engine::Log::Error(std::string("Grid layout ") + std::to_string(i) + " has no text: " + e.what());
            }
            entries.push_back(std::move(entry));
        }
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("Grid layouts not loaded, the automatic grid takes over: ") + e.what());
        // Drops the entries read so far too: if the third item lacks its text path, the first two
        // go as well.
        entries.clear();
    }
    return LevelGridLayoutsConfig(std::move(entries));
}

void LevelGridLayoutsConfig::CheckEntries() {
    for (size_t i = 0; i < _layoutList.size(); ++i) {
        LevelGridLayoutsConfigEntry& entry = _layoutList[i];
        std::string error;
        std::optional<LevelGridLayoutConfig> layout = LevelGridLayoutConfig::TryParse(entry.RawLayoutConfig, &error);
        if (!layout) {
            Engine::Log::Error("Grid layout " + std::to_string(i) + " does not parse (" + error +
                               "); it is never chosen");
            // A count of cells is never negative, so no real manikin count matches this entry.
            entry.ManikinsCount = NotUsableCount;
            continue;
        }
        int counted = layout->GetManikinsCount();
        if (counted != entry.ManikinsCount) {
            Engine::Log::Warning("Grid layout " + std::to_string(i) + " is stored with " +
                                 std::to_string(entry.ManikinsCount) + " manikins but holds " +
                                 std::to_string(counted) + "; using " + std::to_string(counted));
            // An entry stored with 6 whose rows hold 5 cells above zero becomes 5 and is then
            // offered for 5 manikins.
            entry.ManikinsCount = counted;
        }
    }
}

bool LevelGridLayoutsConfig::TryGetLayoutByIndex(int index, LevelGridLayoutConfig& layout) const {
    // Negative indexes must be turned away before the cast to size_t below, where -1 would become
    // a huge position.
    if (index < 0 || index >= static_cast<int>(_layoutList.size())) return false;
    std::optional<LevelGridLayoutConfig> parsed =
        LevelGridLayoutConfig::TryParse(_layoutList[static_cast<size_t>(index)].RawLayoutConfig);
    if (!parsed) return false;
    // Written only on success; a failed lookup leaves the caller's layout as it was.
    layout = std::move(*parsed);
    return true;
}

bool LevelGridLayoutsConfig::TryGetRandomLayout(int manikinsCount, LevelGridLayoutConfig& layout,
                                                int& selectedLayoutIndex) const {
    selectedLayoutIndex = -1;
    std::vector<int> candidates;
    for (size_t i = 0; i < _layoutList.size(); ++i) {
        if (_layoutList[i].ManikinsCount == manikinsCount) candidates.push_back(static_cast<int>(i));
    }
    if (candidates.empty()) return false;
    // The draw picks a place in candidates, which holds list indexes: with counts 6, 4, 6 and a
    // request for 6 it is {0, 2}, so chosen is 0 or 2.
    int chosen = candidates[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(candidates.size())))];
    if (!TryGetLayoutByIndex(chosen, layout)) return false;
    selectedLayoutIndex = chosen;
    return true;
}

void LevelGridLayoutsConfig::FillConfigValues() {
    for (LevelGridLayoutsConfigEntry& entry : _layoutList) {
        // An entry that does not parse keeps its present count, so one marked NotUsableCount stays
        // marked.
        if (auto layout = LevelGridLayoutConfig::TryParse(entry.RawLayoutConfig))
            entry.ManikinsCount = layout->GetManikinsCount();
    }
    Engine::Log::Info("Filled config values");
}

}  // namespace Woolvane
