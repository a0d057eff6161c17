#include "platform/haptics/HapticsDevice.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace Platform::Haptics {
namespace {

constexpr std::string_view kSinkName = "sinks/haptics.jsonl";

struct State {
    std::vector<HapticsCall> calls;
    bool sinkFailed = false;  // the last append failed and was logged
};

State& S() {
    static State state;
    return state;
}

std::string_view KindName(HapticsCall::Kind kind) {
    switch (kind) {
        case HapticsCall::Kind::Preset: return "preset";
        case HapticsCall::Kind::Vibrate: return "vibrate";
        case HapticsCall::Kind::Pattern: return "pattern";
        case HapticsCall::Kind::Cancel: return "cancel";
    }
    return "unknown";
}

nlohmann::json ToJson(const HapticsCall& call) {
    nlohmann::json line;
    line["frame"] = Engine::Time::FrameCount();
    line["time"] = Engine::Time::GameTime();
    line["call"] = KindName(call.kind);
    switch (call.kind) {
        case HapticsCall::Kind::Preset:
            line["preset"] = ToString(call.preset);
            line["fallback"] = call.fallback;
            break;
        case HapticsCall::Kind::Vibrate:
            line["duration"] = call.duration;
            if (call.amplitude) line["amplitude"] = *call.amplitude;
            break;
        case HapticsCall::Kind::Pattern:
            line["pattern"] = call.pattern;
            if (!call.amplitudes.empty()) line["amplitudes"] = call.amplitudes;
            line["repeat"] = call.repeat;
            break;
        case HapticsCall::Kind::Cancel: break;
    }
    return line;
}

// Appends the call to the sink, creating the folder and file on first use. A failure is
// logged once until an append succeeds again; the call stays recorded in memory either way.
void Append(const HapticsCall& call) {
    State& s = S();
    std::string path = Engine::Files::DataPath(kSinkName);
    bool ok = false;
    if (!path.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
        std::ofstream out(path, std::ios::app | std::ios::binary);
        out << ToJson(call).dump() << '\n';
        out.flush();
        ok = static_cast<bool>(out);
    }
    if (!ok && !s.sinkFailed) Engine::Log::Warning("Haptics: cannot append to " + path + "; calls stay in memory only");
    s.sinkFailed = !ok;
}

void Record(HapticsCall call) {
    Append(call);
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

const std::vector<HapticsCall>& HapticsDevice::Calls() { return S().calls; }

void HapticsDevice::ClearCalls() { S().calls.clear(); }

}  // namespace Platform::Haptics
