#pragma once
// The rope skins; the stored rope skin (Saves::RopeSkin) is used directly as a RopeType.
#include <cstdint>
#include <utility>

#include "engine/EnumNames.h"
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

using Engine::ToString;
using Engine::TryParse;

}  // namespace Woolvane

template <>
struct Engine::EnumNames<Woolvane::RopeType> {
    static constexpr std::string_view unknown = "";
    static constexpr std::pair<Woolvane::RopeType, std::string_view> rows[] = {
        {Woolvane::RopeType::Knit, "Knit"},
        {Woolvane::RopeType::Cylinder, "Cylinder"},
        {Woolvane::RopeType::Dots, "Dots"},
        {Woolvane::RopeType::Rope, "Rope"},
        {Woolvane::RopeType::NewDots, "NewDots"},
        {Woolvane::RopeType::Buttons, "Buttons"},
        {Woolvane::RopeType::Capsule, "Capsule"},
        {Woolvane::RopeType::Chain, "Chain"},
        {Woolvane::RopeType::Dino, "Dino"},
    };
};
