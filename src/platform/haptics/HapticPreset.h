#pragma once
// The device's haptic presets, with the numbers the developer tools use for them.
#include <string_view>
#include <utility>

#include "engine/EnumNames.h"

namespace Platform::Haptics {

enum class HapticPreset {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    None = 7,
};

// "selection", "success", "warning", "failure", "light_impact", "medium_impact",
// "heavy_impact", "none": the names in configuration files and in the sink ("unknown" for a
// number that names none).
using Engine::ToString;
using Engine::TryParse;

}  // namespace Platform::Haptics

template <>
struct Engine::EnumNames<Platform::Haptics::HapticPreset> {
    using HapticPreset = Platform::Haptics::HapticPreset;
    static constexpr std::string_view unknown = "unknown";
    static constexpr std::pair<HapticPreset, std::string_view> rows[] = {
        {HapticPreset::Selection, "selection"}, {HapticPreset::Success, "success"}, {HapticPreset::Warning, "warning"},
        {HapticPreset::Failure, "failure"}, {HapticPreset::LightImpact, "light_impact"},
        {HapticPreset::MediumImpact, "medium_impact"}, {HapticPreset::HeavyImpact, "heavy_impact"},
        {HapticPreset::None, "none"},
    };
};
