#pragma once
// Sound playback: clips by name, loaded on first use from the sounds folder (<name>.wav),
// played once or as a loop, under a master volume and a mute switch.
//
// Two back ends: the mixer (a window build with a working audio device) and a silent back
// end for --headless, for a device that cannot be opened, and before Init. The silent back
// end records every play so tests can check what would have sounded.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Identifies one playing loop; the default handle refers to nothing.
struct SoundHandle {
    std::uint32_t id = 0;
    bool IsValid() const { return id != 0; }
    friend bool operator==(SoundHandle, SoundHandle) = default;
};

// One play asked of the silent back end.
struct SoundPlayRecord {
    std::string clip;
    bool loop = false;
    float volume = 1.0f;           // as asked, clamped to 0..1
    float effectiveVolume = 1.0f;  // what would be heard: volume × master, 0 while muted
    SoundHandle handle;            // loops only
};

class Audio {
public:
    // headless: use the silent back end. Otherwise opens the audio device; when that fails,
    // logs one warning and uses the silent back end. Calling Init again re-initialises.
    static void Init(bool headless);
    // Stops everything, frees the clips, closes the device and forgets all state (volume,
    // mute, warnings, records); afterwards the silent back end is in use.
    static void Shutdown();
    // True while sound goes to a real audio device.
    static bool UsesDevice();
    // Closes and reopens the audio device with the same volume, mute and folder, as after another
    // application (an advertisement) held the output: one-shots that played stop, loops start
    // again under their handles, clips load again on use. Without a device nothing changes.
    // Counted by OutputResets.
    static void ResetOutput();
    static int OutputResets();

    // A missing or unreadable clip logs one warning per name and plays nothing.
    static void PlayOneShot(std::string_view clip, float volume = 1.0f);
    // Returns an invalid handle when the clip cannot be played.
    static SoundHandle PlayLoop(std::string_view clip, float volume = 1.0f);
    static void Stop(SoundHandle handle);
    static void StopAll();
    // True while the loop of this handle plays (until Stop or StopAll).
    static bool IsPlaying(SoundHandle handle);

    // Master volume 0..1 (clamped; NaN reads as 0), applied to everything playing and played later.
    static float Volume();
    static void SetVolume(float volume);
    // While muted everything keeps playing silently; loops are heard again on unmute.
    static bool IsMuted();
    static void SetMute(bool muted);

    // The folder clips are read from; "" restores the game's sounds folder. Changing it stops
    // what plays and forgets the clips loaded so far.
    static std::string SoundFolder();
    static void SetSoundFolder(const std::string& folder);

    // What the silent back end was asked to play, oldest first.
    static const std::vector<SoundPlayRecord>& Records();
    static void ClearRecords();
};

}  // namespace Engine
