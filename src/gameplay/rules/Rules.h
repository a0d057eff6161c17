#pragma once
// The facts of the puzzle that every layer shares: what a layer value means, how many layers a
// manikin wears, the highest colour id of a level, and the one level index that the easy level
// can replace. Everything else reads them from here.
#include <cstdint>

namespace Woolvane::Rules {

// An empty slot of a colour stack.
inline constexpr int32_t EmptyColorId = 0;
// A locked slot of the extra manikin; locked slots lie above all others.
inline constexpr int32_t LockedColorId = -1;
// The highest colour id a level may hold (colour ids run from 1).
inline constexpr int32_t MaxColorId = 9;
// Layers per manikin, index 0 at the bottom.
inline constexpr int32_t ManikinLayersCount = 4;
// The level index that the easy level can replace (level number 31).
inline constexpr int32_t EasyLevelIndex = 30;

}  // namespace Woolvane::Rules
