/*
 * Plays named sound clips through one of two interchangeable back ends, either SDL_mixer or a
 * silent recorder. The static Audio calls share one process-wide state holding the back end, the
 * clip cache, the volume settings and the loops now running. A play request passes through the
 * clip cache, which loads the file on first use, and then goes to the back end with a clamped
 * volume. Loops are noted twice, in the back end for stopping and querying and in the shared state
 * so that they can be started again on a reopened device. Init discards earlier state, so volume,
 * mute and folder have to be set after it.
 */
#include "engine/Audio.h"
#include "engine/ProcessState.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>

#include "engine/Log.h"

namespace Engine {
namespace {

// The game's asset folder. Kept in one place so it can follow the asset layer's root later.
std::string AssetRoot() { return WOOLVANE_ASSET_DIR; }

std::string DefaultSoundFolder() { return AssetRoot() + "/sounds"; }

// NaN needs its own test because std::clamp compares and would hand it back unchanged. 1.7 becomes
// 1 and -0.2 becomes 0.
float Clamp01(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }

// What a back end has to do; the front end below keeps names, handles, volume and mute.
class AudioBackend {
public:
    // Back ends are owned through a pointer to this base, so the virtual destructor is what lets a
    // reset reach the mixer's device clean-up.
    virtual ~AudioBackend() = default;
    virtual bool UsesDevice() const = 0;
    // Loads a clip; on failure fills error and returns false.
    virtual bool Load(const std::string& name, const std::string& path, std::string& error) = 0;
    virtual void UnloadAll() = 0;
    // Plays a loaded clip; false when it could not start. handle is set for loops only.
    virtual bool Play(const std::string& name, bool loop, float volume, SoundHandle handle) = 0;
    virtual void Stop(SoundHandle handle) = 0;
    virtual void StopAll() = 0;
    virtual bool IsPlaying(SoundHandle handle) const = 0;
    // gain = master volume, or 0 while muted; multiplies every play's own volume.
    virtual void SetGain(float gain) = 0;
    // Null means the back end keeps no records; Audio::Records turns that into an empty list.
    virtual const std::vector<SoundPlayRecord>* Records() const { return nullptr; }
    virtual void ClearRecords() {}
};

// Plays nothing and records what it is asked. Clips are still read, so a broken file is
// reported the same way as with a device.
class SilentBackend final : public AudioBackend {
public:
    bool UsesDevice() const override { return false; }

    bool Load(const std::string&, const std::string& path, std::string& error) override {
        SDL_AudioSpec spec;
        Uint8* buffer = nullptr;
        Uint32 length = 0;
        // The samples are decoded only to learn whether the file is readable, then freed at once.
        if (!SDL_LoadWAV(path.c_str(), &spec, &buffer, &length)) {
            error = SDL_GetError();
            return false;
        }
        SDL_FreeWAV(buffer);
        return true;
    }
    void UnloadAll() override {}

    bool Play(const std::string& name, bool loop, float volume, SoundHandle handle) override {
        // The effective volume is fixed at the moment of the call: a play at 0.5 under gain 0.4
        // records 0.2, and a later SetGain leaves that entry alone.
        _records.push_back({name, loop, volume, volume * _gain, handle});
        if (loop) _loops.insert(handle.id);
        return true;
    }
    void Stop(SoundHandle handle) override { _loops.erase(handle.id); }
    void StopAll() override { _loops.clear(); }
    // A loop counts as playing from Play until Stop or StopAll, since no real playback exists that
    // could end it.
    bool IsPlaying(SoundHandle handle) const override { return _loops.count(handle.id) > 0; }
    void SetGain(float gain) override { _gain = gain; }
    const std::vector<SoundPlayRecord>* Records() const override { return &_records; }
    void ClearRecords() override { _records.clear(); }

private:
    std::vector<SoundPlayRecord> _records;
    std::set<std::uint32_t> _loops;
    float _gain = 1.0f;
};

// SDL_mixer: one chunk per clip, one mixing channel per playing sound.
class MixerBackend final : public AudioBackend {
public:
    static constexpr int kChannels = 16;

    // Returns nullptr (with error filled) when the device cannot be opened.
    static std::unique_ptr<MixerBackend> Open(std::string& error) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            error = SDL_GetError();
            return nullptr;
        }
        if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            error = Mix_GetError();
            // Undoes the SDL_InitSubSystem above, which is reference counted, so a failed open
            // leaves the count as it was.
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return nullptr;
        }
        // Mix_AllocateChannels returns the number of channels it really provides, and the volume
        // table is sized from that instead of from kChannels.
        int channels = Mix_AllocateChannels(kChannels);
        return std::unique_ptr<MixerBackend>(new MixerBackend(channels));
    }

    // Order matters: playback halts before the chunks it reads are freed, and the chunks are freed
    // while the mixer is still open. The last call balances the SDL_InitSubSystem in Open.
    ~MixerBackend() override {
        Mix_HaltChannel(-1);
        UnloadAll();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool UsesDevice() const override { return true; }

    bool Load(const std::string& name, const std::string& path, std::string& error) override {
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        if (!chunk) {
            error = Mix_GetError();
            return false;
        }
        _chunks[name] = chunk;
        return true;
    }

    void UnloadAll() override {
        // Channels may still be reading the chunks, so they are halted before anything is freed.
        // The loop table goes too, as its channels no longer play.
        Mix_HaltChannel(-1);
        _loops.clear();
        for (auto& [name, chunk] : _chunks) Mix_FreeChunk(chunk);
        _chunks.clear();
    }

    bool Play(const std::string& name, bool loop, float volume, SoundHandle handle) override {
        auto it = _chunks.find(name);
        if (it == _chunks.end()) return false;
        // A free channel is picked here, instead of letting Mix_PlayChannel choose one, so that
        // its volume can be set before the first sample sounds. With 16 channels in use, a 17th
        // sound is refused, not swapped for an older one.
        int channel = Mix_GroupAvailable(-1);
        if (channel < 0 || channel >= static_cast<int>(_volumes.size())) return false;  // every channel busy
        _volumes[channel] = volume;
        ApplyVolume(channel);
        // A repeat count of -1 loops without end, while 0 plays the clip once.
        if (Mix_PlayChannel(channel, it->second, loop ? -1 : 0) < 0) return false;
        if (loop) _loops[handle.id] = channel;
        return true;
    }

    void Stop(SoundHandle handle) override {
        auto it = _loops.find(handle.id);
        if (it == _loops.end()) return;
        Mix_HaltChannel(it->second);
        // Once halted, the channel can be given to another sound. Forgetting the entry keeps a
        // second Stop with the same handle from cutting that sound off.
        _loops.erase(it);
    }

    void StopAll() override {
        Mix_HaltChannel(-1);
        _loops.clear();
    }

    bool IsPlaying(SoundHandle handle) const override {
        auto it = _loops.find(handle.id);
        return it != _loops.end() && Mix_Playing(it->second) != 0;
    }

    void SetGain(float gain) override {
        _gain = gain;
        // Each channel's own volume stays in the table, so a gain of 0 loses nothing and the next
        // nonzero gain brings back the right mix.
        for (int channel = 0; channel < static_cast<int>(_volumes.size()); ++channel) ApplyVolume(channel);
    }

private:
    explicit MixerBackend(int channels) : _volumes(static_cast<size_t>(std::max(0, channels)), 1.0f) {}

    void ApplyVolume(int channel) {
        // Scales to the mixer's 0 to 128 range and rounds to nearest: volume 0.7 at gain 1 gives
        // 89.6, plus 0.5 is 90.1, so 90.
        Mix_Volume(channel, static_cast<int>(_volumes[channel] * _gain * MIX_MAX_VOLUME + 0.5f));
    }

    std::unordered_map<std::string, Mix_Chunk*> _chunks;
    std::map<std::uint32_t, int> _loops;  // loop handle → channel
    std::vector<float> _volumes;          // each channel's own volume
    float _gain = 1.0f;
};

struct AudioState {
    // Starting with the silent back end means the pointer can be used before Init has run.
    std::unique_ptr<AudioBackend> backend = std::make_unique<SilentBackend>();
    std::map<std::string, bool, std::less<>> clips;  // name → loaded (false: failed, warned once)
    std::string folder;                              // "" = the game's sounds folder
    float volume = 1.0f;
    bool muted = false;
    std::uint32_t nextHandle = 1;
    int outputResets = 0;
    // The loops playing, handle → clip and volume: an output reset starts them again.
    std::map<std::uint32_t, std::pair<std::string, float>> loops;
};

// Built on the first call, so it does not depend on the order in which static objects of different
// files are initialised.
AudioState& State() {
    static AudioState state;
    return state;
}

float Gain() {
    AudioState& s = State();
    return s.muted ? 0.0f : s.volume;
}

// A clip name is a plain file name without its extension.
bool IsValidClipName(std::string_view name) {
    // "../x" fails on its leading dot and "ui/click" on its slash. The cast to unsigned char below
    // matters where char is signed: bytes of non-ASCII letters would otherwise be negative and
    // count as control characters.
    if (name.empty() || name.front() == '.') return false;
    return std::none_of(name.begin(), name.end(),
                        [](char c) { return c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20; });
}

// Loads the clip on first use. False when it cannot be played; the first failure logs.
bool EnsureClip(std::string_view name) {
    AudioState& s = State();
    auto it = s.clips.find(name);
    // Failures are remembered as well, so a file added later goes unnoticed until the cache is
    // cleared by Shutdown, SetSoundFolder or a ResetOutput that had a device.
    if (it != s.clips.end()) return it->second;
    std::string key(name);
    bool ok = false;
    if (!IsValidClipName(name)) {
        Log::Warning("Sound clip name '" + key + "' is not a plain name; nothing plays");
    } else {
        std::string path = Audio::SoundFolder() + "/" + key + ".wav";
        std::string error;
        std::error_code ec;
        // The error_code overload does not throw on a file system error; it returns false, which
        // is reported as not found.
        if (!std::filesystem::is_regular_file(path, ec)) {
            Log::Warning("Sound clip '" + key + "' not found at " + path + "; nothing plays");
        } else if (!s.backend->Load(key, path, error)) {
            Log::Warning("Sound clip '" + key + "' cannot be read from " + path + " (" + error + "); nothing plays");
        } else {
            ok = true;
        }
    }
    s.clips.emplace(std::move(key), ok);
    return ok;
}

}  // namespace

void Audio::Init(bool headless) {
    Shutdown();
    if (headless) return;
    std::string error;
    std::unique_ptr<MixerBackend> mixer = MixerBackend::Open(error);
    if (!mixer) {
        Log::Warning("Audio device cannot be opened (" + error + "); sound stays silent");
        return;
    }
    AudioState& s = State();
    s.backend = std::move(mixer);
    s.backend->SetGain(Gain());
}

// Replacing the whole state also resets the handle counter, the sound folder and the output reset
// count. It may be called repeatedly, and Init relies on that.
void Audio::Shutdown() {
    AudioState& s = State();
    s.backend.reset();  // the mixer closes its device first
    s = AudioState{};
}

bool Audio::UsesDevice() { return State().backend->UsesDevice(); }

void Audio::ResetOutput() {
    AudioState& s = State();
    // Counted before the device check, so calls made without a device are included.
    ++s.outputResets;
    if (!s.backend->UsesDevice()) return;
    s.backend.reset();  // the mixer closes its device first
    // The loaded chunks went with the old back end. An entry left as true would make EnsureClip
    // skip loading, and Play would then not find the clip.
    s.clips.clear();
    // Keeps the back end pointer valid if the device cannot be opened again.
    s.backend = std::make_unique<SilentBackend>();
    std::string error;
    std::unique_ptr<MixerBackend> mixer = MixerBackend::Open(error);
    if (!mixer) {
        Log::Warning("Audio device cannot be opened again (" + error + "); sound stays silent");
        return;
    }
    s.backend = std::move(mixer);
    s.backend->SetGain(Gain());
    // Each loop restarts from the beginning under its old id, so handles held by callers still
    // work. One whose clip fails to load or play is dropped, and its handle then reads as not
    // playing.
    for (auto it = s.loops.begin(); it != s.loops.end();) {
        const auto& [clip, volume] = it->second;
        if (EnsureClip(clip) && s.backend->Play(clip, true, volume, SoundHandle{it->first}))
            ++it;
        else
            it = s.loops.erase(it);
    }
}

int Audio::OutputResets() { return State().outputResets; }

void Audio::PlayOneShot(std::string_view clip, float volume) {
    if (!EnsureClip(clip)) return;
    // The result is ignored, so a one-shot that finds no free channel is dropped without a log
    // line.
    State().backend->Play(std::string(clip), false, Clamp01(volume), SoundHandle{});
}

SoundHandle Audio::PlayLoop(std::string_view clip, float volume) {
    if (!EnsureClip(clip)) return {};
    AudioState& s = State();
    SoundHandle handle{s.nextHandle++};
    // Id 0 marks an invalid handle, so when the counter wraps past 4294967295 it continues at 1.
    if (s.nextHandle == 0) s.nextHandle = 1;
    // The id is used up even when the play fails, and the loop is noted for restarting only after
    // it has started.
    if (!s.backend->Play(std::string(clip), true, Clamp01(volume), handle)) return {};
    s.loops[handle.id] = {std::string(clip), Clamp01(volume)};
    return handle;
}

void Audio::Stop(SoundHandle handle) {
    if (!handle.IsValid()) return;
    State().backend->Stop(handle);
    State().loops.erase(handle.id);
}

// On a device this cuts off one-shots too. Clearing the noted loops keeps ResetOutput from
// bringing them back.
void Audio::StopAll() {
    State().backend->StopAll();
    State().loops.clear();
}

bool Audio::IsPlaying(SoundHandle handle) { return handle.IsValid() && State().backend->IsPlaying(handle); }

float Audio::Volume() { return State().volume; }

void Audio::SetVolume(float volume) {
    State().volume = Clamp01(volume);
    State().backend->SetGain(Gain());
}

bool Audio::IsMuted() { return State().muted; }

void Audio::SetMute(bool muted) {
    State().muted = muted;
    State().backend->SetGain(Gain());
}

std::string Audio::SoundFolder() {
    const std::string& folder = State().folder;
    return folder.empty() ? DefaultSoundFolder() : folder;
}

// Everything is dropped even when the folder is unchanged, so clips that failed before are tried
// again and may warn again.
void Audio::SetSoundFolder(const std::string& folder) {
    AudioState& s = State();
    s.backend->StopAll();
    s.loops.clear();
    s.backend->UnloadAll();
    s.clips.clear();
    s.folder = folder;
}

// With the silent back end the reference points into that object, so it must not be kept across
// Init or Shutdown, which replace it.
const std::vector<SoundPlayRecord>& Audio::Records() {
    static const std::vector<SoundPlayRecord> none;
    const std::vector<SoundPlayRecord>* records = State().backend->Records();
    return records ? *records : none;
}

void Audio::ClearRecords() { State().backend->ClearRecords(); }

// Tests put this back between runs (ProcessState::ResetAll).
namespace {
const ::Engine::ProcessState::Join resetJoin{::Engine::ResetStage::Engine, "Audio", &::Engine::Audio::Shutdown};
}  // namespace

}  // namespace Engine
