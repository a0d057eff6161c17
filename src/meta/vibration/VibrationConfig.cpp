#include "meta/vibration/VibrationConfig.h"

#include <exception>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "framework/Saves.h"
#include "framework/services/VibrationConfigType.h"
#include "platform/haptics/HapticsDevice.h"

namespace Woolvane {
namespace {

using Platform::Haptics::HapticPreset;

// Game time is a sum of frame steps and reads a hair off after rounding (the routine scheduler
// ends its waits as early); a vibration exactly one spacing after the last must still play.
constexpr double kTimeTolerance = 1e-4;

HapticPreset PresetField(const nlohmann::json& json, std::string_view field, std::string_view file) {
    std::string name = Engine::Assets::Require<std::string>(json, field, file);
    HapticPreset preset = HapticPreset::None;
    if (!TryParse(name, preset))
        throw Engine::AssetError(file, "field \"" + std::string(field) + "\": unknown preset \"" + name + "\"");
    return preset;
}

}  // namespace

void VibrationConfig::Init(HapticPreset haptTypes, float delay) {
    vibroTypeAndroid = haptTypes;
    vibroTypeIos = haptTypes;
    vibrationDelayAndroid = delay;
    vibrationDelayIos = delay;
}

void VibrationConfig::Vibrate() {
    if (Saves::VibrationSetting().Value() <= 0) return;
    double now = Engine::Time::GameTime();
    if (now + kTimeTolerance < allowVibroTime) return;
    allowVibroTime = now + vibrationDelayAndroid;
    Platform::Haptics::HapticsDevice::Play(vibroTypeAndroid, false);
}

VibrationConfig VibrationConfig::FromJson(const nlohmann::json& json, std::string_view field, std::string_view file) {
    using Engine::Assets;
    Assets::AsObject(json, field, file);
    VibrationConfig config;
    config.vibroTypeAndroid = PresetField(json, "vibroTypeAndroid", file);
    config.vibrationDelayAndroid = Assets::Require<float>(json, "vibrationDelayAndroid", file);
    config.vibroTypeIos = json.contains("vibroTypeIos") ? PresetField(json, "vibroTypeIos", file)
                                                        : config.vibroTypeAndroid;
    config.vibrationDelayIos = Assets::Optional<float>(json, "vibrationDelayIos", config.vibrationDelayAndroid, file);
    return config;
}

std::vector<VibrationConfig> VibrationConfig::LoadList(std::string_view assetPath) {
    std::vector<VibrationConfig> configs;
    nlohmann::json list;
    try {
        list = Engine::Assets::RequireArray(Engine::Assets::LoadJson(assetPath), "vibrationConfigs", assetPath);
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("Vibrations: ") + e.what() + "; nothing vibrates");
        return configs;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        std::string field = "vibrationConfigs[" + std::to_string(i) + "]";
        try {
            configs.push_back(FromJson(list[i], field, assetPath));
            // "kind" is there for the reader; a name that does not match the place is a slip.
            std::string_view expected = ToString(static_cast<VibrationConfigType>(i));
            if (list[i].contains("kind") && list[i]["kind"] != expected)
                Engine::Log::Warning("Vibrations: " + std::string(assetPath) + ": " + field + " is the place of \"" +
                                     std::string(expected) + "\" but says \"kind\": " + list[i]["kind"].dump());
        } catch (const Engine::AssetError& e) {
            Engine::Log::Error(std::string("Vibrations: ") + e.what() + " (in " + field +
                               "); that kind plays the preset none");
            configs.emplace_back();
        }
    }
    return configs;
}

}  // namespace Woolvane
