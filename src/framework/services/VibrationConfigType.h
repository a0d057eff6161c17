#pragma once
// The kinds of vibration the game asks for; each is also the index of its configuration in the
// vibration manager's list.
#include <string_view>
#include <utility>

#include "engine/EnumNames.h"

namespace Woolvane {

enum class VibrationConfigType {
    Easy = 0,
    Mistake = 1,
    LightImpact = 2,
    Complete = 3,
    ShortComplete = 4,
    NormalImpact = 5,
    FastImpact = 6,
};

// ToString gives the member's name: "Easy", "Mistake", ... ("" for a value outside the enumeration).
using Engine::ToString;
using Engine::TryParse;

}  // namespace Woolvane

template <>
struct Engine::EnumNames<Woolvane::VibrationConfigType> {
    static constexpr std::string_view unknown = "";
    static constexpr std::pair<Woolvane::VibrationConfigType, std::string_view> rows[] = {
        {Woolvane::VibrationConfigType::Easy, "Easy"},
        {Woolvane::VibrationConfigType::Mistake, "Mistake"},
        {Woolvane::VibrationConfigType::LightImpact, "LightImpact"},
        {Woolvane::VibrationConfigType::Complete, "Complete"},
        {Woolvane::VibrationConfigType::ShortComplete, "ShortComplete"},
        {Woolvane::VibrationConfigType::NormalImpact, "NormalImpact"},
        {Woolvane::VibrationConfigType::FastImpact, "FastImpact"},
    };
};
