/*
 * Turns each vibration request into a HapticsCall value and hands it to one Record helper, which
 * writes a sink line and then keeps the call in memory. The public methods fill in only the fields
 * their kind uses, and Arguments picks those same fields by kind when it builds the JSON. The sink
 * and the list live in one State object; clearing the list leaves the sink as it is.
 */
#include "platform/haptics/HapticsDevice.h"
#include "engine/ProcessState.h"

#include <stdexcept>
#include <string_view>

#include "engine/CallSink.h"

namespace Platform::Haptics {
namespace {

struct State {
    std::vector<HapticsCall> calls;
    Engine::CallSink sink{"haptics"};
};

// Built on first use, so the sink is constructed before any call can reach it, whatever the order
// of static initialization.
State& S() {
    static State state;
    return state;
}


nlohmann::ordered_json Arguments(const HapticsCall& call) {
    nlohmann::ordered_json arguments = nlohmann::ordered_json::object();
    switch (call.kind) {
        case HapticsCall::Kind::Preset:
            arguments["preset"] = ToString(call.preset);
            arguments["fallback"] = call.fallback;
            break;
        case HapticsCall::Kind::Vibrate:
            arguments["duration"] = call.duration;
            // Left out when the device's default applies: Vibrate(100) writes only duration 100,
            // Vibrate(100, 128) also writes amplitude 128.
            if (call.amplitude) arguments["amplitude"] = *call.amplitude;
            break;
        case HapticsCall::Kind::Pattern:
            arguments["pattern"] = call.pattern;
            if (!call.amplitudes.empty()) arguments["amplitudes"] = call.amplitudes;
            arguments["repeat"] = call.repeat;
            break;
        case HapticsCall::Kind::Cancel: break;
    }
    return arguments;
}

// Kept in memory whether or not the sink could take it.
void Record(HapticsCall call) {
    // The sink line must come first, because the next statement moves the call's contents away.
    S().sink.Record(ToString(call.kind), Arguments(call));
    S().calls.push_back(std::move(call));
}

}  // namespace

void HapticsDevice::Play(HapticPreset preset, bool fallback) {
    HapticsCall call;
    call.kind = HapticsCall::Kind::Preset;
    call.preset = preset;
    call.fallback = fallback;
    Record(std::move(call));
}

void HapticsDevice::Vibrate(int64_t milliseconds) {
    HapticsCall call;
    call.kind = HapticsCall::Kind::Vibrate;
    call.duration = milliseconds;
    Record(std::move(call));
}

void HapticsDevice::Vibrate(int64_t milliseconds, int amplitude) {
    HapticsCall call;
    call.kind = HapticsCall::Kind::Vibrate;
    call.duration = milliseconds;
    call.amplitude = amplitude;
    Record(std::move(call));
}

void HapticsDevice::VibratePattern(std::span<const int64_t> pattern, int repeat) {
    VibratePattern(pattern, {}, repeat);
}

void HapticsDevice::VibratePattern(std::span<const int64_t> pattern, std::span<const int> amplitudes, int repeat) {
    // Checked before anything is recorded, so a refused call leaves no trace: 3 timings with 2
    // amplitudes throw, 3 timings with none pass.
    if (!amplitudes.empty() && amplitudes.size() != pattern.size())
        throw std::invalid_argument("Haptics: a pattern of " + std::to_string(pattern.size()) + " timings got " +
                                    std::to_string(amplitudes.size()) + " amplitudes");
    HapticsCall call;
    call.kind = HapticsCall::Kind::Pattern;
    call.pattern.assign(pattern.begin(), pattern.end());
    call.amplitudes.assign(amplitudes.begin(), amplitudes.end());
    call.repeat = repeat;
    Record(std::move(call));
}

void HapticsDevice::Cancel() {
    HapticsCall call;
    call.kind = HapticsCall::Kind::Cancel;
    Record(std::move(call));
}

// This is the live list, not a copy: a later call may reallocate it, so references to its elements
// must not be kept across calls.
const std::vector<HapticsCall>& HapticsDevice::Calls() { return S().calls; }

void HapticsDevice::ClearCalls() { S().calls.clear(); }

// Tests put this back between runs (ProcessState::ResetAll).
namespace {
const ::Engine::ProcessState::Join resetJoin{::Engine::ResetStage::Services, "HapticsDevice", &::Platform::Haptics::HapticsDevice::ClearCalls};
}  // namespace

}  // namespace Platform::Haptics
