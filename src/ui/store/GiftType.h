#pragma once
// The kinds of a gift or store item (stored as the number). Manikin skins are configured with the
// garment kinds (Cap to Bear, Bra, Hat, Dress), rope skins with Rope_0 to Rope_8.
#include <cstdint>
#include <utility>

#include "engine/EnumNames.h"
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

bool IsRopeGift(GiftType type);
// A garment kind: Cap to Bear, Bra, Hat, Dress.
bool IsManikinGift(GiftType type);

using Engine::ToString;
using Engine::TryParse;

}  // namespace Woolvane

template <>
struct Engine::EnumNames<Woolvane::GiftType> {
    using GiftType = Woolvane::GiftType;
    static constexpr std::string_view unknown = "";
    static constexpr std::pair<GiftType, std::string_view> rows[] = {
        {GiftType::None, "None"}, {GiftType::NoGift, "NoGift"}, {GiftType::Money, "Money"},
        {GiftType::Rollbacks, "Rollbacks"}, {GiftType::Cap, "Cap"}, {GiftType::Mitten, "Mitten"},
        {GiftType::Pants, "Pants"}, {GiftType::Shirt, "Shirt"}, {GiftType::Pillow, "Pillow"},
        {GiftType::Skirt, "Skirt"}, {GiftType::Sock, "Sock"}, {GiftType::Bag, "Bag"}, {GiftType::Bear, "Bear"},
        {GiftType::Rope_0, "Rope_0"}, {GiftType::Rope_1, "Rope_1"}, {GiftType::Rope_2, "Rope_2"},
        {GiftType::Rope_3, "Rope_3"}, {GiftType::Rope_4, "Rope_4"}, {GiftType::Rope_5, "Rope_5"},
        {GiftType::Rope_6, "Rope_6"}, {GiftType::Rope_7, "Rope_7"}, {GiftType::Rope_8, "Rope_8"},
        {GiftType::Bra, "Bra"}, {GiftType::Hat, "Hat"}, {GiftType::Dress, "Dress"},
    };
};
