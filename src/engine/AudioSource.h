#pragma once
// A sound source on a scene object: a clip with its volume and pitch, looping or not, a mute
// switch of its own and the name of the output group it feeds. It plays through Audio.
//
// A muted source hands Audio nothing. A loop that is muted while it plays stops in Audio and
// starts again from the beginning when the source is unmuted; the source counts as playing
// throughout. Audio mixes every clip at its own pitch into one output, so the pitch and the
// output group are only kept on the source.
#include <string>
#include <string_view>
#include <utility>

#include "engine/Audio.h"
#include "engine/Component.h"

namespace Engine {

class AudioSource : public Component {
public:
    const std::string& Clip() const { return _clip; }
    void SetClip(std::string clip) { _clip = std::move(clip); }
    // 0..1 (clamped; NaN reads as 0). A change reaches the next play, not a loop already playing.
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch) { _pitch = pitch; }
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    bool Mute() const { return _mute; }
    void SetMute(bool mute);
    const std::string& OutputAudioMixerGroup() const { return _outputAudioMixerGroup; }
    void SetOutputAudioMixerGroup(std::string group) { _outputAudioMixerGroup = std::move(group); }

    // Plays Clip from its start: as a loop until Stop when Loop() is set, else once. A source
    // that is switched off logs a warning and plays nothing.
    void Play();
    void Stop();
    // True while a loop started by Play runs, muted or not, until Stop or until the source is
    // switched off. A single play of a clip is not followed.
    bool IsPlaying() const;
    // Plays the clip once at Volume() × volumeScale beside whatever the source plays; nothing
    // while muted or switched off.
    void PlayOneShot(std::string_view clip, float volumeScale = 1.0f);

    void DumpFields(nlohmann::json& fields) const override;

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StartLoopInAudio();
    void StopLoopInAudio();

    std::string _clip;
    float _volume = 1.0f;
    float _pitch = 1.0f;
    bool _loop = false;
    bool _mute = false;
    std::string _outputAudioMixerGroup;
    bool _playing = false;   // a loop was started and not stopped
    SoundHandle _handle;     // that loop in Audio, while not muted
};

}  // namespace Engine
