#pragma once
// What a day of the daily bonus gives.
#include <cstdint>

namespace Woolvane {

enum class DailyBonusesType : int32_t {
    Money = 1,                   // coins
    AdditionalCancellation = 2,  // undo moves
    FreeObjectUnlock = 4,        // a free extra-manikin use
    RandomRopeSkinUnlock = 8,    // a rope skin
};

}  // namespace Woolvane
