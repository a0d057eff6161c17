/*
 * Names the rope skins by fixed numbers and gives the name table that the generic ToString and
 * TryParse work from.
 */
#pragma once
// The rope skins; the stored rope skin (Saves::RopeSkin) is used directly as a RopeType.
#include <cstdint>
#include <utility>

#include "engine/EnumNames.h"
#include <string_view>

namespace Woolvane {

// The stored skin is read back as one of these numbers, so renumbering an entry would change what
// existing saves mean.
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

// Must grow with the enum: the values run from 0 to 8 without a gap.
inline constexpr int32_t RopeTypeCount = 9;

using Engine::ToString;
using Engine::TryParse;

}  // namespace Woolvane

template <>
struct Engine::EnumNames<Woolvane::RopeType> {
    using RopeType = Woolvane::RopeType;
    static constexpr std::string_view unknown = "";
    static constexpr std::pair<RopeType, std::string_view> rows[] = {
        {RopeType::Knit, "Knit"}, {RopeType::Cylinder, "Cylinder"}, {RopeType::Dots, "Dots"}, {RopeType::Rope, "Rope"},
        {RopeType::NewDots, "NewDots"}, {RopeType::Buttons, "Buttons"}, {RopeType::Capsule, "Capsule"},
        {RopeType::Chain, "Chain"}, {RopeType::Dino, "Dino"},
    };
};
