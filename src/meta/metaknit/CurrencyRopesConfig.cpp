/*
 * Looks prizes up in steps by level and credits ropes to the saved count, cut to the room left.
 */
#include "meta/metaknit/CurrencyRopesConfig.h"

#include <algorithm>

#include "framework/Saves.h"

namespace Woolvane {

int32_t CurrencyRopesConfig::GetLevelPrize(int32_t completedLevelNumber) {
    if (completedLevelNumber <= 5) return 5;
    if (completedLevelNumber <= 10) return 25;
    if (completedLevelNumber <= 15) return 30;
    if (completedLevelNumber <= 30) return 35;
    return 40;
}

int32_t CurrencyRopesConfig::ClampRopesToAdd(int32_t count) {
    // Room stays at 0 when the saved count is already over the limit. With 110 saved, adding 25
    // gives 10.
    const int32_t room = std::max(0, GetMaxRopesInCoil() - Saves::CurrencyRopes().Value());
    return std::min(count, room);
}

void CurrencyRopesConfig::AddRopes(int32_t count) {
    Saves::CurrencyRopes().Add(ClampRopesToAdd(count));
}

}  // namespace Woolvane
