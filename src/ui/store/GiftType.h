#pragma once
// The kinds of a gift or store item (stored as the number). Manikin skins are configured with the
// garment kinds (Cap to Bear, Bra, Hat, Dress), rope skins with Rope_0 to Rope_8.
#include <cstdint>
#include <string_view>

namespace Woolvane {

enum class GiftType : int32_t {
    None = 0,
    NoGift = 1,
    Money = 2,
    Rollbacks = 3,
    Cap = 4,
    Mitten = 5,
    Pants = 6,
    Shirt = 7,
    Pillow = 8,
    Skirt = 9,
    Sock = 10,
    Bag = 11,
    Bear = 12,
    Rope_0 = 13,
    Rope_1 = 14,
    Rope_2 = 15,
    Rope_3 = 16,
    Rope_4 = 17,
    Rope_5 = 18,
    Rope_6 = 19,
    Rope_7 = 20,
    Rope_8 = 21,
    Bra = 22,
    Hat = 23,
    Dress = 24,
};

// "Cap", "Rope_0", ...; "" for a number outside the enumeration.
std::string_view ToString(GiftType type);
// The kind of that name; false when no kind has it.
bool TryParseGiftType(std::string_view name, GiftType& type);
bool IsRopeGift(GiftType type);
// A garment kind: Cap to Bear, Bra, Hat, Dress.
bool IsManikinGift(GiftType type);

}  // namespace Woolvane
