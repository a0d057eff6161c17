#pragma once
// The device's haptic presets, with the numbers the developer tools use for them.
#include <optional>
#include <string_view>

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
// "heavy_impact", "none": the names in configuration files and in the sink.
std::string_view ToString(HapticPreset preset);
std::optional<HapticPreset> ParseHapticPreset(std::string_view name);

}  // namespace Platform::Haptics
