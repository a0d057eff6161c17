/*
 * Converts gift kinds to and from their names through one table and sorts them into rope and
 * garment kinds by number range.
 */
#include "ui/store/GiftType.h"

#include <array>
#include <utility>

namespace Woolvane {
namespace {

// The position in the table is the enum number, so a new kind must be added at the same place in
// both.
constexpr std::array<std::string_view, 25> Names = {
    "None",   "NoGift", "Money",  "Rollbacks", "Cap",    "Mitten", "Pants",  "Shirt",  "Pillow",
    "Skirt",  "Sock",   "Bag",    "Bear",      "Rope_0", "Rope_1", "Rope_2", "Rope_3", "Rope_4",
    "Rope_5", "Rope_6", "Rope_7", "Rope_8",    "Bra",    "Hat",    "Dress"};

}  // namespace

std::string_view ToString(GiftType type) {
    const auto index = static_cast<int32_t>(type);
    if (index < 0 || index >= static_cast<int32_t>(Names.size())) return {};
    return Names[static_cast<size_t>(index)];
}

// The match is exact and case-sensitive; on false, type keeps its old value.
bool TryParseGiftType(std::string_view name, GiftType& type) {
    for (size_t i = 0; i < Names.size(); ++i) {
        if (Names[i] == name) {
            type = static_cast<GiftType>(i);
            return true;
        }
    }
    return false;
}

bool IsRopeGift(GiftType type) { return type >= GiftType::Rope_0 && type <= GiftType::Rope_8; }

bool IsManikinGift(GiftType type) {
    // Two ranges are needed because the ropes, 13 to 21, lie between Bear (12) and Bra (22).
    return (type >= GiftType::Cap && type <= GiftType::Bear) || (type >= GiftType::Bra && type <= GiftType::Dress);
}

}  // namespace Woolvane
