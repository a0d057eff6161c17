#include "meta/sound/SoundConfig.h"

#include <exception>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace Woolvane {
namespace {

SoundClipConfig ClipFromJson(const nlohmann::json& json, std::string_view field, std::string_view file) {
    using Engine::Assets;
    Assets::AsObject(json, field, file);
    return SoundClipConfig(Assets::Require<std::string>(json, "Clip", file),
                           Assets::Optional<float>(json, "VolumeScale", 1.0f, file),
                           Assets::Optional<float>(json, "_pitchMin", 1.0f, file),
                           Assets::Optional<float>(json, "_pitchMax", 1.0f, file));
}

}  // namespace

float SoundClipConfig::GetPitch() const { return Engine::Random::Range(_pitchMin, _pitchMax); }

const SoundClipConfig* SoundConfigEntry::GetRandomSoundClip() const {
    if (SoundClipConfigs.empty()) return nullptr;
    return &SoundClipConfigs[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(SoundClipConfigs.size())))];
}

const SoundConfigEntry* SoundConfig::GetSoundConfig(std::string_view soundKey) const {
    for (const SoundConfigEntry& entry : _configList)
        if (entry.SoundKey == soundKey) return &entry;
    return nullptr;
}

SoundConfig SoundConfig::Load(std::string_view assetPath) {
    try {
        return FromJson(Engine::Assets::LoadJson(assetPath), assetPath);
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("Sound: ") + e.what() + "; no sounds are configured");
        return SoundConfig();
    }
}

SoundConfig SoundConfig::FromJson(const nlohmann::json& json, std::string_view file) {
    using Engine::Assets;
    const nlohmann::json& list = Assets::RequireArray(json, "_configList", file);
    std::vector<SoundConfigEntry> entries;
    for (size_t i = 0; i < list.size(); ++i) {
        std::string field = "_configList[" + std::to_string(i) + "]";
        try {
            const nlohmann::json& item = Assets::AsObject(list[i], field, file);
            SoundConfigEntry entry;
            entry.SoundKey = Assets::Require<std::string>(item, "SoundKey", file);
            const auto clips = Assets::Optional<std::vector<nlohmann::json>>(item, "SoundClipConfigs", {}, file);
            for (size_t c = 0; c < clips.size(); ++c) {
                std::string clipField = field + ".SoundClipConfigs[" + std::to_string(c) + "]";
                try {
                    entry.SoundClipConfigs.push_back(ClipFromJson(clips[c], clipField, file));
                } catch (const Engine::AssetError& e) {
                    Engine::Log::Error(std::string("Sound: ") + e.what() + " (in " + clipField + "); clip left out");
                }
            }
            entries.push_back(std::move(entry));
        } catch (const Engine::AssetError& e) {
            Engine::Log::Error(std::string("Sound: ") + e.what() + " (in " + field + "); entry left out");
        }
    }
    return SoundConfig(std::move(entries));
}

}  // namespace Woolvane
