/*
 * Converts presets to and from their text names through one shared table, searched in either
 * direction.
 */
#include "platform/haptics/HapticPreset.h"

#include <array>
#include <utility>

namespace Platform::Haptics {
namespace {

// The size must match the entries: with too few, the rest would be filled with value 0, Selection,
// and an empty name.
constexpr std::array<std::pair<HapticPreset, std::string_view>, 8> kNames{{
    {HapticPreset::Selection, "selection"},
    {HapticPreset::Success, "success"},
    {HapticPreset::Warning, "warning"},
    {HapticPreset::Failure, "failure"},
    {HapticPreset::LightImpact, "light_impact"},
    {HapticPreset::MediumImpact, "medium_impact"},
    {HapticPreset::HeavyImpact, "heavy_impact"},
    {HapticPreset::None, "none"},
}};

}  // namespace

std::string_view ToString(HapticPreset preset) {
    for (const auto& [value, name] : kNames)
        if (value == preset) return name;
    // Only for a number cast to the enum outside the table; this text does not parse back.
    return "unknown";
}

std::optional<HapticPreset> ParseHapticPreset(std::string_view name) {
    for (const auto& [value, text] : kNames)
        if (text == name) return value;
    return std::nullopt;
}

}  // namespace Platform::Haptics
