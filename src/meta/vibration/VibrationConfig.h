#pragma once
// One kind of vibration, a configuration asset: the haptic preset to play and the shortest
// spacing between two of them, for each platform. The game runs the Android values.
//
// The list of every kind, in VibrationConfigType order, as JSON (config/VibrationConfig.json):
//   {"vibrationConfigs": [{"kind": "Easy", "vibroTypeAndroid": "selection", "vibrationDelayAndroid": 0.1,
//                          "vibroTypeIos": "selection", "vibrationDelayIos": 0.1}, ...]}
// Presets are named as in HapticPreset.h; the iOS values default to the Android ones. "kind" is
// optional and only checked against the entry's place (a mismatch is logged).
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/haptics/HapticPreset.h"

namespace Woolvane {

class VibrationConfig {
public:
    Platform::Haptics::HapticPreset vibroTypeAndroid = Platform::Haptics::HapticPreset::None;
    Platform::Haptics::HapticPreset vibroTypeIos = Platform::Haptics::HapticPreset::None;
    float vibrationDelayAndroid = 0.0f;  // seconds
    float vibrationDelayIos = 0.0f;
    // Run-time: the earliest game time of the next vibration.
    double allowVibroTime = 0.0;

    // Sets both platforms' preset and spacing.
    void Init(Platform::Haptics::HapticPreset haptTypes, float delay);
    // The Android spacing.
    float Delay() const { return vibrationDelayAndroid; }

    // Plays the Android preset (without falling back to a plain vibration), unless the player
    // switched vibration off ("VibrationSetting" 0 or less) or the last one of this kind was
    // less than its spacing ago.
    void Vibrate();

    // One configuration; throws Engine::AssetError for a broken one.
    static VibrationConfig FromJson(const nlohmann::json& json, std::string_view field, std::string_view file);
    // The list of the asset. A file that cannot be read gives an empty list; a broken entry keeps
    // its place as a configuration of the preset none, which the device does not feel. Both are logged.
    static std::vector<VibrationConfig> LoadList(std::string_view assetPath);
};

}  // namespace Woolvane
