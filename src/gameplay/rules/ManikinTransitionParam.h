#pragma once
// The outcome of the move rule: which source layers leave and which target layers they fill.
// All five fields are 0 when the move is refused.
#include <cstdint>

namespace Woolvane {

struct ManikinTransitionParam {
    int32_t FromBottomIndex = 0;
    int32_t FromTopIndex = 0;
    int32_t ToBottomIndex = 0;
    int32_t ToTopIndex = 0;
    int32_t ToColorId = 0;

    bool operator==(const ManikinTransitionParam&) const = default;
};

}  // namespace Woolvane
