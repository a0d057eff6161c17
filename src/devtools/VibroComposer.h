#pragma once
// The vibration composer: up to eight (duration, amplitude) nodes, a slider that sets how many
// are in use, the haptics package's presets as starting points, and buttons that play the first
// node alone or the nodes in use as one timing pattern. Durations are milliseconds in
// [0, 10000], amplitudes in [0, 255]; a node of duration 0 is left out of a pattern.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "devtools/DebugNumberField.h"
#include "engine/Component.h"
#include "platform/haptics/HapticPreset.h"

namespace Woolvane {

// One node as exchanged between nodes: duration in the low 32 bits, amplitude in the high ones.
struct VibroNodeSettings {
    int Duration = 0;
    int Amplitude = 0;
    std::uint64_t Pack() const;
    static VibroNodeSettings Unpack(std::uint64_t value);
    bool operator==(const VibroNodeSettings&) const = default;
};

struct VibroPreset {
    Platform::Haptics::HapticPreset type = Platform::Haptics::HapticPreset::Selection;
    std::vector<VibroNodeSettings> nodesSettings;
};

// One row of the composer.
class VibroNode {
public:
    DebugNumberField duration, amplitude;
    bool enabled = true;

    // Both fields as whole numbers; nullopt (after a console message) when one is not.
    std::optional<std::uint64_t> GetData() const;
    void SetData(std::uint64_t value);
    void Clear();
    void Enable(bool on) { enabled = on; }
    // Keeps both fields within their ranges (a field that is not a number is left as it is).
    void EvaluateInput();
    // The field events: logged, and an edit's end keeps the field in range.
    void OnValueChanged(const std::string& text);
    void OnEndEdit(const std::string& text);
};

class VibroComposer : public Engine::Component {
public:
    static constexpr int MaxNodes = 8;
    static constexpr int MaxDuration = 10000;
    static constexpr int MaxAmplitude = 255;

    VibroComposer();

    // The rows, in screen order (eight in the scene; a pattern takes at most MaxNodes).
    std::vector<VibroNode> nodes;
    std::vector<VibroPreset> presets;
    float slider = 1.f;
    // Shown while exactly one node is in use (the single-vibration buttons).
    bool singleShown = true;

    void Start() override;

    void LoadPresetNone() { LoadPreset(Platform::Haptics::HapticPreset::None); }
    void LoadPresetSelection() { LoadPreset(Platform::Haptics::HapticPreset::Selection); }
    void LoadPresetSuccess() { LoadPreset(Platform::Haptics::HapticPreset::Success); }
    void LoadPresetWarning() { LoadPreset(Platform::Haptics::HapticPreset::Warning); }
    void LoadPresetFailure() { LoadPreset(Platform::Haptics::HapticPreset::Failure); }
    void LoadPresetLightImpact() { LoadPreset(Platform::Haptics::HapticPreset::LightImpact); }
    void LoadPresetMediumImpact() { LoadPreset(Platform::Haptics::HapticPreset::MediumImpact); }
    void LoadPresetHeavyImpact() { LoadPreset(Platform::Haptics::HapticPreset::HeavyImpact); }
    void LoadPreset(Platform::Haptics::HapticPreset type);

    void OnMainSliderValueChange(float value);
    void SetNodeCount(int n);

    void TestSingleD();
    void TestSingleDA();
    void TestArrayD();
    void TestArrayDA();

    // The nodes of the next pattern (the last one built).
    const std::vector<VibroNodeSettings>& ExecutionList() const { return _eList; }
    // The built-in presets: each of the package's kinds as a few nodes.
    static std::vector<VibroPreset> DefaultPresets();

private:
    // The nodes in use with a duration above 0; false when a field is not a number.
    bool BuildExecutionList();
    void Play(bool withAmplitudes);
    std::vector<VibroNodeSettings> _eList;
};

}  // namespace Woolvane
