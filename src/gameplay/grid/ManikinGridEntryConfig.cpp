/*
 * Finds margins by scanning in list order, so the order matters: the last entry also serves
 * unlisted column counts.
 */
#include "gameplay/grid/ManikinGridEntryConfig.h"

namespace Woolvane {

MarginByColumnCount ManikinGridEntryConfig::GetMargin(int32_t columnCount) const {
    for (const MarginByColumnCount& margin : margins) {
        if (margin.columnCount == columnCount) return margin;
    }
    return margins.empty() ? MarginByColumnCount{} : margins.back();
}

}  // namespace Woolvane
