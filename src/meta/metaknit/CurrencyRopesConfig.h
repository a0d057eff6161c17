#pragma once
// The rope currency's fixed rules. A completed level pays a rope prize that grows with its
// number (counted from 1): 5 up to level 5, 25 up to 10, 30 up to 15, 35 up to 30, and 40 from
// level 31 on.
#include <cstdint>

namespace Woolvane {

class CurrencyRopesConfig {
public:
    static int32_t GetLevelPrize(int32_t completedLevelNumber);
};

}  // namespace Woolvane
