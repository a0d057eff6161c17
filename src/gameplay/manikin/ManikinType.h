#pragma once
// The manikin skins. The stored skin id (Saves::ManikinsSkin, from 0) is the type minus 1.
#include <cstdint>
#include <string_view>

namespace Woolvane {

enum class ManikinType : int32_t {
    None = 0,
    Cap = 1,
    Mitten = 2,
    Pants = 3,
    Shirt = 4,
    Pillow = 5,
    Skirt = 6,
    Sock = 7,
    Bag = 8,
    Bear = 9,
    Bra = 10,
    Hat = 11,
    Dress = 12,
};

// "Cap", "Mitten", ...; "" for a value outside the enumeration.
std::string_view ToString(ManikinType type);
// The type of that name; false when no type has it.
bool TryParseManikinType(std::string_view name, ManikinType& type);

}  // namespace Woolvane
