#pragma once
// A list of predefined level texts; entry i is the level of index i. Each text is read (and
// checked) when its level is asked for, never before.
#include <string>
#include <string_view>
#include <vector>

namespace Woolvane {

struct RawLevelsConfig {
    std::vector<std::string> RawLevels;

    // A list asset: {"RawLevels": ["<level JSON text>", ...]}. Throws Engine::AssetError when
    // the file is missing or is not such a list.
    static RawLevelsConfig Load(std::string_view path);
};

}  // namespace Woolvane
