/*
 * Numbers the manikin skins and pairs each number with the text that the engine's enum conversions
 * use.
 */
#pragma once
// The manikin skins. The stored skin id (Saves::ManikinsSkin, from 0) is the type minus 1.
#include <cstdint>
#include <utility>

#include "engine/EnumNames.h"
#include <string_view>

namespace Woolvane {

// Stored ids depend on these numbers, so existing values must not move: Dress is stored as 11.
// ManikinTemplates::Find also walks from Cap to Dress, so keep the range free of holes.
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
    using ManikinType = Woolvane::ManikinType;
    static constexpr std::string_view unknown = "";
    // These texts become part of template names such as manikins/Cap_Knit.
    static constexpr std::pair<ManikinType, std::string_view> rows[] = {
        {ManikinType::None, "None"}, {ManikinType::Cap, "Cap"}, {ManikinType::Mitten, "Mitten"},
        {ManikinType::Pants, "Pants"}, {ManikinType::Shirt, "Shirt"}, {ManikinType::Pillow, "Pillow"},
        {ManikinType::Skirt, "Skirt"}, {ManikinType::Sock, "Sock"}, {ManikinType::Bag, "Bag"},
        {ManikinType::Bear, "Bear"}, {ManikinType::Bra, "Bra"}, {ManikinType::Hat, "Hat"},
        {ManikinType::Dress, "Dress"},
    };
};
