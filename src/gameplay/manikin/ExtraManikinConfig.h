#pragma once
// What a level offers of the extra manikin: whether it gets one, how many of its slots are
// already open on this level (0 to 4), and how many free uses are in stock.
#include <cstdint>

namespace Woolvane {

struct ExtraManikinConfig {
    bool IsAvailable = false;
    int32_t AcquiredLayersCount = 0;
    int32_t IsFreeCount = 0;

    bool operator==(const ExtraManikinConfig&) const = default;
};

}  // namespace Woolvane
