#pragma once
// Helpers on level configurations.
#include <cstdint>
#include <string_view>

#include "gameplay/rules/LevelConfig.h"

namespace Woolvane {

class PrefsString;

class LevelConfigExt {
public:
    // Distinct colour ids of the level, 0 and -1 excluded.
    static int32_t GetColorsCount(const LevelConfig& level);
    // A stored level text (the unfinished level, the generated level): false when the text is
    // empty. A text that is not a well-formed level is cleared with a log line naming what,
    // and the call answers false as if nothing had been stored.
    static bool TryReadStored(PrefsString& stored, LevelConfig& out, std::string_view what);
};

}  // namespace Woolvane
