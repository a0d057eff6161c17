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
    using VibrationConfigType = Woolvane::VibrationConfigType;
    static constexpr std::string_view unknown = "";
    static constexpr std::pair<VibrationConfigType, std::string_view> rows[] = {
        {VibrationConfigType::Easy, "Easy"}, {VibrationConfigType::Mistake, "Mistake"},
        {VibrationConfigType::LightImpact, "LightImpact"}, {VibrationConfigType::Complete, "Complete"},
        {VibrationConfigType::ShortComplete, "ShortComplete"}, {VibrationConfigType::NormalImpact, "NormalImpact"},
        {VibrationConfigType::FastImpact, "FastImpact"},
    };
};
