#include "meta/sound/SoundService.h"

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "framework/Saves.h"
#include "framework/ServiceLocator.h"

namespace Woolvane {

void SoundService::Load() {
    _currentOneShotIndex = 0;
    Mute(IsMuted());
    ServiceLocator::Register<SoundService>(this);
    ServiceLocator::Register<ISoundService>(this);
}

void SoundService::UnLoad() {
    ServiceLocator::UnRegister<SoundService>();
    ServiceLocator::UnRegister<ISoundService>();
}

bool SoundService::IsMuted() const { return Saves::SoundSetting().Value() == 0; }

void SoundService::Mute(bool status) {
    for (const auto& source : _audioOneShotsPool)
        if (Engine::AudioSource* s = source.Get()) s->SetMute(status);
    for (const auto& [key, source] : _loopSources)
        if (Engine::AudioSource* s = source.Get()) s->SetMute(status);
}

void SoundService::PlayOneShot(std::string_view soundKey) {
    const SoundClipConfig* clip = DrawClip(soundKey);
    if (!clip) return;
    if (_audioOneShotsPool.empty()) {
        ReportOnce(soundKey, "no one-shot sources are set");
        return;
    }
    if (_currentOneShotIndex < 0 || _currentOneShotIndex >= static_cast<int>(_audioOneShotsPool.size()))
        _currentOneShotIndex = 0;
    Engine::AudioSource* source = _audioOneShotsPool[static_cast<size_t>(_currentOneShotIndex)].Get();
    _currentOneShotIndex = (_currentOneShotIndex + 1) % static_cast<int>(_audioOneShotsPool.size());
    if (!source) return;  // that pool object was destroyed
    source->SetPitch(clip->GetPitch());
    source->SetVolume(clip->VolumeScale);
    source->PlayOneShot(clip->Clip);
}

void SoundService::PlayLoop(std::string_view soundKey) {
    Engine::AudioSource* source = GetOrCreateLoopSource(soundKey);
    if (!source || source->IsPlaying()) return;
    const SoundClipConfig* clip = DrawClip(soundKey);
    if (!clip) return;
    source->SetClip(clip->Clip);
    source->SetVolume(clip->VolumeScale);
    source->SetPitch(clip->GetPitch());
    source->Play();
}

void SoundService::StopLoop(std::string_view soundKey) {
    Engine::AudioSource* source = GetOrCreateLoopSource(soundKey);
    if (source && source->IsPlaying()) source->Stop();
}

void SoundService::SetAudioOneShotsPool(const std::vector<Engine::AudioSource*>& pool) {
    _audioOneShotsPool.assign(pool.begin(), pool.end());
    _currentOneShotIndex = 0;
}

Engine::AudioSource* SoundService::LoopSource(std::string_view soundKey) const {
    auto it = _loopSources.find(soundKey);
    return it == _loopSources.end() ? nullptr : it->second.Get();
}

void SoundService::DumpFields(nlohmann::json& fields) const {
    fields["_currentOneShotIndex"] = _currentOneShotIndex;
    nlohmann::json playing = nlohmann::json::array();
    for (const auto& [key, source] : _loopSources)
        if (const Engine::AudioSource* s = source.Get(); s && s->IsPlaying()) playing.push_back(key);
    fields["playingLoops"] = playing;
}

Engine::AudioSource* SoundService::GetOrCreateLoopSource(std::string_view soundKey) {
    auto it = _loopSources.find(soundKey);
    if (it != _loopSources.end())
        if (Engine::AudioSource* source = it->second.Get()) return source;
    Engine::GameObject* object = Engine::GameObject::Create(std::string(soundKey), GetGameObject());
    auto* source = object->AddComponent<Engine::AudioSource>();
    source->SetLoop(true);
    source->SetMute(IsMuted());
    source->SetOutputAudioMixerGroup(_audioMixerGroup);
    _loopSources.insert_or_assign(std::string(soundKey), Engine::Handle<Engine::AudioSource>(source));
    return source;
}

const SoundClipConfig* SoundService::DrawClip(std::string_view soundKey) {
    const SoundConfigEntry* entry = _soundConfig.GetSoundConfig(soundKey);
    if (!entry) {
        ReportOnce(soundKey, "the key has no entry in the sound list");
        return nullptr;
    }
    const SoundClipConfig* clip = entry->GetRandomSoundClip();
    if (!clip) ReportOnce(soundKey, "the key has no clips in the sound list");
    return clip;
}

void SoundService::ReportOnce(std::string_view soundKey, const std::string& problem) {
    if (!_reported.emplace(soundKey).second) return;
    Engine::Log::Error("Sound: cannot play '" + std::string(soundKey) + "': " + problem);
}

}  // namespace Woolvane
