/*
 * Counts a level's distinct colours and loads levels from saved text, erasing text that can't be
 * read.
 */
#include "gameplay/rules/LevelConfigExt.h"

#include <algorithm>
#include <vector>

#include "engine/Log.h"
#include "framework/PrefsString.h"

namespace Woolvane {

int32_t LevelConfigExt::GetColorsCount(const LevelConfig& level) {
    std::vector<int32_t> seen;
    for (const auto& stack : level.Manikins) {
        for (int32_t value : stack) {
            // A linear search is enough, as a well-formed level has at most nine colours.
            if (value > 0 && std::find(seen.begin(), seen.end(), value) == seen.end()) seen.push_back(value);
        }
    }
    return static_cast<int32_t>(seen.size());
}

bool LevelConfigExt::TryReadStored(PrefsString& stored, LevelConfig& out, std::string_view what) {
    if (stored.Value().empty()) return false;
    std::string error;
    if (LevelConfig::TryFromJson(stored.Value(), out, error)) return true;
    Engine::Log::Warning(std::string(what) + " \"" + stored.Key() + "\" is not a correct level (" + error +
                         "); cleared");
    // With the text emptied, the next call takes the early return instead of warning again.
    stored.SetValue("");
    return false;
}

}  // namespace Woolvane
