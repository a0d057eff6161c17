#pragma once
// The phone's vibration motor. Off the phone it vibrates nothing: it records every call it is
// asked, in memory (Calls) and in the call sink <data-dir>/sinks/haptics.jsonl (Engine::CallSink),
// for example
//   {"frame":12,"time":0.2,"call":"preset","preset":"light_impact","fallback":false}
//   {"frame":40,"time":0.666,"call":"vibrate","duration":100,"amplitude":128}
//   {"frame":41,"time":0.683,"call":"pattern","pattern":[0,100,200],"amplitudes":[0,255,80],"repeat":-1}
//   {"frame":42,"time":0.7,"call":"cancel"}
// Main thread only.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/EnumNames.h"
#include "platform/haptics/HapticPreset.h"

namespace Platform::Haptics {

// One call as it was asked.
struct HapticsCall {
    enum class Kind { Preset, Vibrate, Pattern, Cancel };
    Kind kind = Kind::Preset;
    HapticPreset preset = HapticPreset::None;  // Preset
    bool fallback = false;                     // Preset: vibrate plainly where presets are missing
    int64_t duration = 0;                      // Vibrate, milliseconds
    std::optional<int> amplitude;              // Vibrate: 1..255; absent: the device's default
    std::vector<int64_t> pattern;              // Pattern: off/on durations in milliseconds
    std::vector<int> amplitudes;               // Pattern: one per duration, or empty
    int repeat = -1;                           // Pattern: index to repeat from, -1 for once
};

class HapticsDevice {
public:
    // Plays a preset; with fallback a device without presets vibrates plainly instead.
    static void Play(HapticPreset preset, bool fallback);
    // A plain vibration for this long, at the device's default strength or at an amplitude.
    static void Vibrate(int64_t milliseconds);
    static void Vibrate(int64_t milliseconds, int amplitude);
    // A timing pattern (off, on, off, ... in milliseconds), repeated from index repeat (-1: once),
    // optionally with an amplitude per entry. Throws std::invalid_argument when amplitudes are
    // given and their count differs from the pattern's.
    static void VibratePattern(std::span<const int64_t> pattern, int repeat);
    static void VibratePattern(std::span<const int64_t> pattern, std::span<const int> amplitudes, int repeat);
    // Stops any running vibration.
    static void Cancel();

    // Every call so far, oldest first (the sink file keeps them across runs).
    static const std::vector<HapticsCall>& Calls();
    static void ClearCalls();
};

}  // namespace Platform::Haptics

// The calls' names in the sink: "preset", "vibrate", "pattern", "cancel"; "unknown" for a number
// that names none.
template <>
struct Engine::EnumNames<Platform::Haptics::HapticsCall::Kind> {
    using Kind = Platform::Haptics::HapticsCall::Kind;
    static constexpr std::string_view unknown = "unknown";
    static constexpr std::pair<Kind, std::string_view> rows[] = {
        {Kind::Preset, "preset"}, {Kind::Vibrate, "vibrate"}, {Kind::Pattern, "pattern"}, {Kind::Cancel, "cancel"},
    };
};
