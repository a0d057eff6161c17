#pragma once
// The rope currency's fixed rules. A completed level pays a rope prize that grows with its
// number (counted from 1): 5 up to level 5, 25 up to 10, 30 up to 15, 35 up to 30, and 40 from
// level 31 on. The coil holds at most 120 ropes; ropes added beyond that are lost.
#include <cstdint>

namespace Woolvane {

class CurrencyRopesConfig {
public:
    static int32_t GetLevelPrize(int32_t completedLevelNumber);
    static int32_t GetMaxRopesInCoil() { return 120; }
    // The part of count that still fits in the coil.
    static int32_t ClampRopesToAdd(int32_t count);
    // Adds what fits of count to the stored "CurrencyRopes".
    static void AddRopes(int32_t count);
};

}  // namespace Woolvane
