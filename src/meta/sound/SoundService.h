#pragma once
// The game's sounds by key. One-shots take turns on a pool of sources set on the scene; each
// looping key gets a source of its own on a child object, made on first use and kept. Sound is
// muted on load when the player switched it off, and the settings switch calls Mute when the
// player changes it.
//
// Registered under SoundService and ISoundService while loaded. Main thread only.
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "framework/ILoadableAppService.h"
#include "framework/IUnLoadableAppService.h"
#include "framework/services/ISoundService.h"
#include "meta/sound/SoundConfig.h"

namespace Woolvane {

class SoundService : public Engine::Component,
                     public ISoundService,
                     public ILoadableAppService,
                     public IUnLoadableAppService {
public:
    static constexpr std::string_view SoundConfigAsset = "config/SoundConfig.json";

    // Next pool slot 0; Mute with IsMuted; registers the service.
    void Load() override;
    void UnLoad() override;

    bool IsMuted() const override;
    void Mute(bool status) override;
    // A key without an entry or without clips, or an empty pool, logs an error once per key
    // and plays nothing.
    void PlayOneShot(std::string_view soundKey) override;
    void PlayLoop(std::string_view soundKey) override;
    void StopLoop(std::string_view soundKey) override;

    // Scene values.
    const SoundConfig& GetSoundConfig() const { return _soundConfig; }
    void SetSoundConfig(SoundConfig config) { _soundConfig = std::move(config); }
    // The output group of the loop sources.
    const std::string& AudioMixerGroup() const { return _audioMixerGroup; }
    void SetAudioMixerGroup(std::string group) { _audioMixerGroup = std::move(group); }
    void SetAudioOneShotsPool(const std::vector<Engine::AudioSource*>& pool);

    // The pool slot the next one-shot plays on.
    int CurrentOneShotIndex() const { return _currentOneShotIndex; }
    // The key's loop source, or null before the key's first PlayLoop or StopLoop.
    Engine::AudioSource* LoopSource(std::string_view soundKey) const;

    void DumpFields(nlohmann::json& fields) const override;

private:
    Engine::AudioSource* GetOrCreateLoopSource(std::string_view soundKey);
    // The key's drawn clip, or null (logged once per key).
    const SoundClipConfig* DrawClip(std::string_view soundKey);
    void ReportOnce(std::string_view soundKey, const std::string& problem);

    SoundConfig _soundConfig;
    std::string _audioMixerGroup;
    std::vector<Engine::Handle<Engine::AudioSource>> _audioOneShotsPool;
    int _currentOneShotIndex = 0;
    std::map<std::string, Engine::Handle<Engine::AudioSource>, std::less<>> _loopSources;
    std::set<std::string, std::less<>> _reported;
};

}  // namespace Woolvane
