/*
 * Two name tables, indexed by the numeric value of the enumeration, turn manikin and rope types
 * into text. The manikin table is also searched the other way to parse a name, so the order of its
 * entries has to follow the numbering of the enumeration.
 */
#include "gameplay/manikin/ManikinType.h"

#include <array>

#include "gameplay/manikin/RopeType.h"

namespace Woolvane {
namespace {

constexpr std::array<std::string_view, 13> ManikinTypeNames = {
    "None", "Cap", "Mitten", "Pants", "Shirt", "Pillow", "Skirt", "Sock", "Bag", "Bear", "Bra", "Hat", "Dress"};
constexpr std::array<std::string_view, RopeTypeCount> RopeTypeNames = {
    "Knit", "Cylinder", "Dots", "Rope", "NewDots", "Buttons", "Capsule", "Chain", "Dino"};

}  // namespace

std::string_view ToString(ManikinType type) {
    // A negative value becomes a huge size_t, so the one upper test catches both ends: -1 and 13
    // both give an empty view.
    const auto index = static_cast<size_t>(type);
    return index < ManikinTypeNames.size() ? ManikinTypeNames[index] : std::string_view{};
}

// The match is exact, case included, and type keeps its old value when no name fits.
bool TryParseManikinType(std::string_view name, ManikinType& type) {
    for (size_t i = 0; i < ManikinTypeNames.size(); ++i) {
        if (ManikinTypeNames[i] == name) {
            type = static_cast<ManikinType>(i);
            return true;
        }
    }
    return false;
}

std::string_view ToString(RopeType type) {
    const auto index = static_cast<size_t>(type);
    return index < RopeTypeNames.size() ? RopeTypeNames[index] : std::string_view{};
}

}  // namespace Woolvane
