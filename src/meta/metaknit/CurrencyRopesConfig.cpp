#include "meta/metaknit/CurrencyRopesConfig.h"

namespace Woolvane {

int32_t CurrencyRopesConfig::GetLevelPrize(int32_t completedLevelNumber) {
    if (completedLevelNumber <= 5) return 5;
    if (completedLevelNumber <= 10) return 25;
    if (completedLevelNumber <= 15) return 30;
    if (completedLevelNumber <= 30) return 35;
    return 40;
}

}  // namespace Woolvane
