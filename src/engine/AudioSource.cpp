/*
 * Plays one clip through Audio and keeps two things in step: _playing, whether a loop is wanted,
 * and _handle, the loop Audio is sounding for it. Muting gives up the handle but keeps _playing,
 * so unmuting can start the loop again. Stop, disabling and destruction clear both.
 */
#include "engine/AudioSource.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace Engine {
namespace {

float Clamp01(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }

std::string Describe(const AudioSource& source) {
    const GameObject* object = source.GetGameObject();
    return object ? object->Path() : std::string("a detached object");
}

}  // namespace

void AudioSource::SetVolume(float volume) { _volume = Clamp01(volume); }

void AudioSource::SetMute(bool mute) {
    if (mute == _mute) return;
    _mute = mute;
    if (!_playing) return;
    if (_mute) StopLoopInAudio();
    else StartLoopInAudio();
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) {
        Log::Warning("Audio source on " + Describe(*this) + " is switched off; '" + _clip + "' does not play");
        return;
    }
    // Ends the previous loop even when the new play is a one-shot, so clearing Loop and playing
    // again silences it.
    Stop();
    if (!_loop) {
        if (!_mute) Audio::PlayOneShot(_clip, _volume);
        return;
    }
    _playing = true;
    if (!_mute) StartLoopInAudio();
}

void AudioSource::Stop() {
    _playing = false;
    StopLoopInAudio();
}

// A muted source has no handle to ask about, so _playing alone answers. Unmuted, Audio must agree,
// so a loop ended by Audio::StopAll reads as stopped.
bool AudioSource::IsPlaying() const { return _playing && (_mute || Audio::IsPlaying(_handle)); }

void AudioSource::PlayOneShot(std::string_view clip, float volumeScale) {
    if (_mute) return;
    if (!IsActiveAndEnabled()) {
        Log::Warning("Audio source on " + Describe(*this) + " is switched off; '" + std::string(clip) +
                     "' does not play");
        return;
    }
    Audio::PlayOneShot(clip, _volume * Clamp01(volumeScale));
}

void AudioSource::DumpFields(nlohmann::json& fields) const {
    fields["clip"] = _clip;
    fields["loop"] = _loop;
    fields["mute"] = _mute;
    fields["playing"] = IsPlaying();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

void AudioSource::StartLoopInAudio() {
    // Overwriting a live handle would leave its loop running with nothing here able to stop it.
    StopLoopInAudio();
    _handle = Audio::PlayLoop(_clip, _volume);
    // A clip that cannot be played (Audio has warned) leaves the source stopped.
    if (!_handle.IsValid()) _playing = false;
}

void AudioSource::StopLoopInAudio() {
    Audio::Stop(_handle);
    _handle = {};
}

}  // namespace Engine
