#pragma once
// The sound list, a configuration asset: for each sound key the clips it may play, drawn at
// random, each with its volume and pitch range.
//
// As JSON (config/SoundConfig.json):
//   {"_configList": [{"SoundKey": "PUSH_BUTTON",
//                     "SoundClipConfigs": [{"Clip": "PUSH_BUTTON", "VolumeScale": 1,
//                                           "_pitchMin": 0.95, "_pitchMax": 1.05}]}]}
// "Clip" names a clip of the sounds folder; "VolumeScale", "_pitchMin" and "_pitchMax" default
// to 1 and "SoundClipConfigs" to no clips.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Woolvane {

class SoundClipConfig {
public:
    SoundClipConfig() = default;
    explicit SoundClipConfig(std::string clip, float volumeScale = 1.0f, float pitchMin = 1.0f, float pitchMax = 1.0f)
        : VolumeScale(volumeScale), Clip(std::move(clip)), _pitchMin(pitchMin), _pitchMax(pitchMax) {}

    float VolumeScale = 1.0f;
    std::string Clip;

    // A uniform random pitch between the two ends of the range.
    float GetPitch() const;
    float PitchMin() const { return _pitchMin; }
    float PitchMax() const { return _pitchMax; }

private:
    float _pitchMin = 1.0f;
    float _pitchMax = 1.0f;
};

class SoundConfigEntry {
public:
    std::string SoundKey;
    std::vector<SoundClipConfig> SoundClipConfigs;

    // A uniformly drawn clip, or null when the entry has none.
    const SoundClipConfig* GetRandomSoundClip() const;
};

class SoundConfig {
public:
    SoundConfig() = default;
    explicit SoundConfig(std::vector<SoundConfigEntry> configList) : _configList(std::move(configList)) {}

    // The first entry with that key, or null.
    const SoundConfigEntry* GetSoundConfig(std::string_view soundKey) const;
    const std::vector<SoundConfigEntry>& ConfigList() const { return _configList; }

    // Reads the asset. A file that cannot be read or parsed gives an empty list, a broken entry
    // or clip is left out; each is logged.
    static SoundConfig Load(std::string_view assetPath);
    // The same from parsed JSON; throws Engine::AssetError when "_configList" is not there.
    static SoundConfig FromJson(const nlohmann::json& json, std::string_view file);

private:
    std::vector<SoundConfigEntry> _configList;
};

}  // namespace Woolvane
