#pragma once
// The rope skins; the stored rope skin (Saves::RopeSkin) is used directly as a RopeType.
#include <cstdint>
#include <string_view>

namespace Woolvane {

enum class RopeType : int32_t {
    Knit = 0,
    Cylinder = 1,
    Dots = 2,
    Rope = 3,
    NewDots = 4,
    Buttons = 5,
    Capsule = 6,
    Chain = 7,
    Dino = 8,
};

inline constexpr int32_t RopeTypeCount = 9;

// "Knit", "Cylinder", ...; "" for a value outside the enumeration.
std::string_view ToString(RopeType type);

}  // namespace Woolvane
