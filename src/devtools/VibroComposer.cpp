/*
 * Turns the composer's text rows into calls on the haptics device. The fields' text is the only
 * store of a node's values: a preset is written into the rows as text and each test reads it back,
 * so presets and hand edits take the same path. The slider decides how many rows, counted from the
 * top, take part. A pattern is first gathered into the execution list, then laid out as parallel
 * timing and amplitude lists.
 */
#include "devtools/VibroComposer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/Log.h"
#include "platform/haptics/HapticsDevice.h"

namespace Woolvane {
namespace {

using Platform::Haptics::HapticPreset;
using Platform::Haptics::HapticsDevice;

const char* PresetName(HapticPreset type) {
    switch (type) {
        case HapticPreset::Selection: return "Selection";
        case HapticPreset::Success: return "Success";
        case HapticPreset::Warning: return "Warning";
        case HapticPreset::Failure: return "Failure";
        case HapticPreset::LightImpact: return "LightImpact";
        case HapticPreset::MediumImpact: return "MediumImpact";
        case HapticPreset::HeavyImpact: return "HeavyImpact";
        case HapticPreset::None: return "None";
    }
    // Reached only by a value that none of the cases names.
    return "?";
}

}  // namespace

// The inner cast to 32 bits stops a negative duration from spreading its sign bits over the
// amplitude half. Duration 20 with amplitude 60 packs to 0x3C00000014.
std::uint64_t VibroNodeSettings::Pack() const {
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(Duration)) |
           (static_cast<std::uint64_t>(static_cast<std::uint32_t>(Amplitude)) << 32);
}

VibroNodeSettings VibroNodeSettings::Unpack(std::uint64_t value) {
    return {static_cast<int>(static_cast<std::uint32_t>(value & 0xffffffffu)),
            static_cast<int>(static_cast<std::uint32_t>(value >> 32))};
}

// The bounds are those of int, so no composer limit is applied here. Both fields are read before
// either is tested, so a row with two bad fields has both reported.
std::optional<std::uint64_t> VibroNode::GetData() const {
    auto d = duration.Read("Node duration", std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    auto a = amplitude.Read("Node amplitude", std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    if (!d || !a) return std::nullopt;
    return VibroNodeSettings{*d, *a}.Pack();
}

void VibroNode::SetData(std::uint64_t value) {
    const VibroNodeSettings s = VibroNodeSettings::Unpack(value);
    duration.text = std::to_string(s.Duration);
    amplitude.text = std::to_string(s.Amplitude);
}

void VibroNode::Clear() {
    duration.text.clear();
    amplitude.text.clear();
}

// The clamp, not Read, applies the composer's limits: a duration of 12000 becomes 10000 and an
// amplitude of -5 becomes 0. An empty field is skipped, so a cleared row stays blank.
void VibroNode::EvaluateInput() {
    constexpr int lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    if (!duration.Empty())
        if (auto d = duration.Read("Node duration", lo, hi))
            duration.text = std::to_string(std::clamp(*d, 0, VibroComposer::MaxDuration));
    if (!amplitude.Empty())
        if (auto a = amplitude.Read("Node amplitude", lo, hi))
            amplitude.text = std::to_string(std::clamp(*a, 0, VibroComposer::MaxAmplitude));
}

void VibroNode::OnValueChanged(const std::string& text) { Engine::Log::Debug("DEBUG OnValueChanged " + text); }

// The text is only logged; both fields of the row are then brought into range from their own text,
// whichever one was edited.
void VibroNode::OnEndEdit(const std::string& text) {
    Engine::Log::Debug("DEBUG OnEndEdit " + text);
    EvaluateInput();
}

VibroComposer::VibroComposer() : nodes(MaxNodes), presets(DefaultPresets()) {}

// Steps of amplitude 0 are the gaps between pulses: Success is 40 ms at 120, a 60 ms gap, then 80
// ms at 255. The longest preset has five nodes, which fits the eight rows.
std::vector<VibroPreset> VibroComposer::DefaultPresets() {
    return {
        {HapticPreset::Selection, {{20, 60}}},
        {HapticPreset::Success, {{40, 120}, {60, 0}, {80, 255}}},
        {HapticPreset::Warning, {{60, 200}, {80, 0}, {60, 120}}},
        {HapticPreset::Failure, {{50, 255}, {60, 0}, {50, 255}, {60, 0}, {120, 180}}},
        {HapticPreset::LightImpact, {{20, 80}}},
        {HapticPreset::MediumImpact, {{30, 160}}},
        {HapticPreset::HeavyImpact, {{40, 255}}},
    };
}

void VibroComposer::Start() { LoadPreset(HapticPreset::Selection); }

// Fills the rows without playing anything. None has no table entry: it blanks every row, leaves
// one in use and stops a running vibration.
void VibroComposer::LoadPreset(HapticPreset type) {
    Engine::Log::Info(std::string("VIBRO LoadPreset (") + PresetName(type) + ")");
    if (type == HapticPreset::None) {
        for (VibroNode& node : nodes) node.Clear();
        OnMainSliderValueChange(1.f);
        HapticsDevice::Cancel();
        return;
    }
    auto preset = std::find_if(presets.begin(), presets.end(), [type](const VibroPreset& p) { return p.type == type; });
    // A kind without a preset leaves the rows and the slider as they were.
    if (preset == presets.end()) return;
    // Rows past the preset's end are blanked too, so raising the slider later does not bring back
    // old values.
    for (VibroNode& node : nodes) node.Clear();
    const size_t count = std::min(preset->nodesSettings.size(), nodes.size());
    OnMainSliderValueChange(static_cast<float>(count));
    for (size_t i = 0; i < count; ++i) nodes[i].SetData(preset->nodesSettings[i].Pack());
}

// The inner max keeps the upper bound at 1 or more, since std::clamp needs ordered bounds. A value
// of 3.7 is stored as it is but puts 3 rows in use.
void VibroComposer::OnMainSliderValueChange(float value) {
    slider = std::clamp(value, 1.f, static_cast<float>(std::max<size_t>(nodes.size(), 1)));
    SetNodeCount(static_cast<int>(slider));
}

// Rows taken out of use keep their text. The slider is not changed here, and it is what a pattern
// counts its rows by.
void VibroComposer::SetNodeCount(int n) {
    singleShown = n == 1;
    for (size_t i = 0; i < nodes.size(); ++i) nodes[i].Enable(static_cast<int>(i) < n);
}

// Plays the first row wherever the slider stands. GetData needs both fields, so an unreadable
// amplitude stops this test too, although only the duration is used.
void VibroComposer::TestSingleD() {
    if (auto data = nodes.front().GetData()) HapticsDevice::Vibrate(VibroNodeSettings::Unpack(*data).Duration);
}

void VibroComposer::TestSingleDA() {
    if (auto data = nodes.front().GetData()) {
        const VibroNodeSettings s = VibroNodeSettings::Unpack(*data);
        HapticsDevice::Vibrate(s.Duration, s.Amplitude);
    }
}

// One unreadable row refuses the whole pattern and leaves the list empty. Durations of 0 or less
// are skipped: 40, 0 and 80 give a list of two.
bool VibroComposer::BuildExecutionList() {
    _eList.clear();
    const int count = std::min(static_cast<int>(slider), static_cast<int>(nodes.size()));
    for (int i = 0; i < count; ++i) {
        auto data = nodes[static_cast<size_t>(i)].GetData();
        if (!data) {
            _eList.clear();
            return false;
        }
        const VibroNodeSettings s = VibroNodeSettings::Unpack(*data);
        if (s.Duration > 0) _eList.push_back(s);
    }
    return true;
}

void VibroComposer::Play(bool withAmplitudes) {
    if (!BuildExecutionList()) return;
    const size_t k = _eList.size();
    if (k == 0 || k > MaxNodes) return;
    Engine::Log::Info("VIBRO  MakeVibration() parts - " + std::to_string(k));
    // Both lists open with a zero step and so stay equal in length: Success gives timings 0, 40,
    // 60, 80 and amplitudes 0, 120, 0, 255.
    std::vector<int64_t> timings{0};
    std::vector<int> amplitudes{0};
    for (const VibroNodeSettings& s : _eList) {
        timings.push_back(s.Duration);
        amplitudes.push_back(s.Amplitude);
    }
    if (withAmplitudes)
        HapticsDevice::VibratePattern(timings, amplitudes, -1);
    else
        HapticsDevice::VibratePattern(timings, -1);
}

void VibroComposer::TestArrayD() { Play(false); }
void VibroComposer::TestArrayDA() { Play(true); }

}  // namespace Woolvane
