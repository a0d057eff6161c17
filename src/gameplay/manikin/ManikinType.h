#pragma once
// The manikin skins. The stored skin id (Saves::ManikinsSkin, from 0) is the type minus 1.
#include <cstdint>
#include <utility>

#include "engine/EnumNames.h"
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

using Engine::ToString;
using Engine::TryParse;

}  // namespace Woolvane

template <>
struct Engine::EnumNames<Woolvane::ManikinType> {
    static constexpr std::string_view unknown = "";
    static constexpr std::pair<Woolvane::ManikinType, std::string_view> rows[] = {
        {Woolvane::ManikinType::None, "None"},
        {Woolvane::ManikinType::Cap, "Cap"},
        {Woolvane::ManikinType::Mitten, "Mitten"},
        {Woolvane::ManikinType::Pants, "Pants"},
        {Woolvane::ManikinType::Shirt, "Shirt"},
        {Woolvane::ManikinType::Pillow, "Pillow"},
        {Woolvane::ManikinType::Skirt, "Skirt"},
        {Woolvane::ManikinType::Sock, "Sock"},
        {Woolvane::ManikinType::Bag, "Bag"},
        {Woolvane::ManikinType::Bear, "Bear"},
        {Woolvane::ManikinType::Bra, "Bra"},
        {Woolvane::ManikinType::Hat, "Hat"},
        {Woolvane::ManikinType::Dress, "Dress"},
    };
};
