/*
 * Drives the static Audio class through both of its back ends: a silent one that records what
 * would have been heard, and a mixer one that plays through SDL. Tests start on the silent back
 * end and mostly compare Audio::Records() with the calls made; the mixer tests set SDL_AUDIODRIVER
 * and then call Init to switch over. Audio keeps its volume, mute and records between calls until
 * Shutdown clears them. Missing or broken clips do not throw, so the fixture gathers logged
 * warnings as the evidence of a failure. One test bypasses Audio's playback and inspects the wave
 * files themselves.
 */
#include "engine/Audio.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "engine/Log.h"
#include "support/GameTest.h"

namespace {

using Engine::Audio;
using Engine::SoundHandle;

// Every sound key the game plays, one clip each.
const char* const kGameClips[] = {
    "PUSH_BUTTON", "SUBJECT_SELECTION", "ROPE", "COLLECTED_THE_ITEM", "CONFETTI", "COINS", "CASH_REGISTER",
    "ITEM_LOADING", "FLIPING", "COMPLETELY_COLLECTED_ITEM", "UNLOCKED_THE_ITEM", "SHOP_ITEMS_SELECT",
    "SHOP_ITEMS_ROULETTE", "STORE_PRIZE", "GIFT_GIVEN", "GIFT_OPEN", "FAIL", "SWOOSH", "KEY_FOUND",
    "PRIZE_OPEN_PANEL", "PRIZE_ROTATE_BOX", "PRIZE_OPEN_BOX", "TIMER", "COINS_1", "COINS_2", "COINS_3",
    "RISE_UP_IN_LEADERBOARD", "LEADERBOARD_APPLY",
};

class AudioTest : public Woolvane::Testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The callback holds this fixture's pointer, so the subscription must end before the
        // fixture is destroyed; TearDown resets it.
        _subscription = Engine::Log::Subscribe([this](const Engine::LogEntry& entry) {
            if (entry.level == Engine::LogLevel::Warning) _warnings.push_back(entry.text);
        });
    }
    // Runs after a failed ASSERT or a skip as well, so the driver chosen by one test cannot leak
    // into the next one in the same process.
    void TearDown() override {
        _subscription.Reset();
        ::unsetenv("SDL_AUDIODRIVER");
        GameTest::TearDown();
    }
    // Counts log entries that contain the text, not occurrences within an entry. A name that is
    // part of another name would count both.
    int WarningsMentioning(const std::string& text) const {
        int count = 0;
        for (const auto& w : _warnings) count += w.find(text) != std::string::npos ? 1 : 0;
        return count;
    }

    std::vector<std::string> _warnings;
    Engine::Subscription _subscription;
};

TEST_F(AudioTest, SilentBackendRecordsOneShotsAndLoops) {
    EXPECT_FALSE(Audio::UsesDevice());
    Audio::PlayOneShot("PUSH_BUTTON");
    SoundHandle rope = Audio::PlayLoop("ROPE", 0.5f);
    Audio::PlayOneShot("COINS", 2.0f);  // clamped
    SoundHandle timer = Audio::PlayLoop("TIMER");

    struct Expected {
        const char* clip;
        bool loop;
        float volume;
    };
    const Expected expected[] = {{"PUSH_BUTTON", false, 1.0f}, {"ROPE", true, 0.5f}, {"COINS", false, 1.0f},
                                 {"TIMER", true, 1.0f}};
    const auto& records = Audio::Records();
    // The sizes must match before the loop, which indexes both arrays with the same i.
    ASSERT_EQ(records.size(), std::size(expected));
    for (size_t i = 0; i < records.size(); ++i) {
        SCOPED_TRACE(expected[i].clip);
        EXPECT_EQ(records[i].clip, expected[i].clip);
        EXPECT_EQ(records[i].loop, expected[i].loop);
        EXPECT_FLOAT_EQ(records[i].volume, expected[i].volume);
        // One-shots are recorded with an invalid handle; only loops can be queried or stopped one
        // by one.
        EXPECT_EQ(records[i].handle.IsValid(), expected[i].loop);
    }
    EXPECT_EQ(records[1].handle, rope);
    EXPECT_EQ(records[3].handle, timer);
    EXPECT_NE(rope, timer);

    EXPECT_TRUE(Audio::IsPlaying(rope));
    EXPECT_TRUE(Audio::IsPlaying(timer));
    Audio::Stop(rope);
    EXPECT_FALSE(Audio::IsPlaying(rope));
    EXPECT_TRUE(Audio::IsPlaying(timer));
    Audio::Stop(rope);           // stopping twice is harmless
    Audio::Stop(SoundHandle{});  // so is the empty handle
    Audio::StopAll();
    EXPECT_FALSE(Audio::IsPlaying(timer));
    EXPECT_TRUE(_warnings.empty());
}

TEST_F(AudioTest, MasterVolumeAndMuteShapeWhatIsHeard) {
    Audio::SetVolume(0.5f);
    EXPECT_FLOAT_EQ(Audio::Volume(), 0.5f);
    Audio::PlayOneShot("SWOOSH", 0.8f);
    Audio::SetMute(true);
    EXPECT_TRUE(Audio::IsMuted());
    SoundHandle loop = Audio::PlayLoop("ROPE", 0.8f);
    Audio::SetMute(false);
    Audio::PlayOneShot("SWOOSH", 0.8f);

    const auto& records = Audio::Records();
    ASSERT_EQ(records.size(), 3u);
    // The effective volume is the sound's own volume times the master volume: 0.8 * 0.5 = 0.4. It
    // is fixed in the record when the sound starts, so the muted loop still shows 0 here although
    // mute has been lifted since.
    EXPECT_FLOAT_EQ(records[0].effectiveVolume, 0.4f);
    EXPECT_FLOAT_EQ(records[1].effectiveVolume, 0.0f);  // muted: still plays, silently
    EXPECT_FLOAT_EQ(records[1].volume, 0.8f);
    EXPECT_TRUE(Audio::IsPlaying(loop));
    EXPECT_FLOAT_EQ(records[2].effectiveVolume, 0.4f);

    struct Case {
        float asked;
        float stored;
    };
    // NaN compares false with everything, so an ordinary clamp to 0..1 can let it through; it has
    // to end as 0, not as a NaN that spreads into later volume products.
    for (Case c : {Case{1.5f, 1.0f}, Case{-0.2f, 0.0f}, Case{0.25f, 0.25f}, Case{std::nanf(""), 0.0f}}) {
        Audio::SetVolume(c.asked);
        EXPECT_FLOAT_EQ(Audio::Volume(), c.stored) << c.asked;
    }

    Audio::Shutdown();  // forgets volume and mute
    EXPECT_FLOAT_EQ(Audio::Volume(), 1.0f);
    EXPECT_FALSE(Audio::IsMuted());
    EXPECT_TRUE(Audio::Records().empty());
}

TEST_F(AudioTest, MissingClipWarnsOncePerNameAndPlaysNothing) {
    Audio::PlayOneShot("NO_SUCH_CLIP");
    Audio::PlayOneShot("NO_SUCH_CLIP");
    SoundHandle loop = Audio::PlayLoop("NO_SUCH_CLIP");
    Audio::PlayOneShot("ANOTHER_MISSING");
    Audio::PlayOneShot("../sounds/PUSH_BUTTON");  // not a plain name

    EXPECT_FALSE(loop.IsValid());
    EXPECT_FALSE(Audio::IsPlaying(loop));
    EXPECT_TRUE(Audio::Records().empty());
    // Two one-shots and a loop asked for this clip, yet one warning is expected: the memory of
    // warned names is shared by both kinds of playback.
    EXPECT_EQ(WarningsMentioning("NO_SUCH_CLIP"), 1);
    EXPECT_EQ(WarningsMentioning("ANOTHER_MISSING"), 1);
    EXPECT_EQ(WarningsMentioning("../sounds/PUSH_BUTTON"), 1);
    EXPECT_EQ(_warnings.size(), 3u);

    Audio::PlayOneShot("PUSH_BUTTON");  // others still play
    EXPECT_EQ(Audio::Records().size(), 1u);
}

TEST_F(AudioTest, BrokenClipFileWarnsAndPlaysNothing) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    auto folder = std::filesystem::temp_directory_path() /
                  ("woolvane-audio-" + std::to_string(::getpid()) + "-" + std::to_string(std::rand()));
    std::filesystem::create_directories(folder);
    // The file exists and starts with a RIFF tag, so it passes a lookup by name and fails only
    // when its content is decoded.
    std::ofstream(folder / "BROKEN.wav") << "RIFF this is no wave data";
    // The copy must be made before SetSoundFolder, while SoundFolder() still names the folder that
    // holds FAIL.wav.
    std::filesystem::copy_file(std::string(Audio::SoundFolder()) + "/FAIL.wav", folder / "GOOD.wav");

    Audio::SetSoundFolder(folder.string());
    Audio::PlayOneShot("BROKEN");
    Audio::PlayOneShot("BROKEN");
    Audio::PlayOneShot("GOOD");
    EXPECT_EQ(WarningsMentioning("BROKEN"), 1);
    ASSERT_EQ(Audio::Records().size(), 1u);
    EXPECT_EQ(Audio::Records()[0].clip, "GOOD");

    Audio::SetSoundFolder("");
    std::filesystem::remove_all(folder);
}

// The clips are read by SDL_mixer's WAV loader; SDL_LoadWAV reads the same header without a device.
TEST_F(AudioTest, EveryGameClipIsASmallMonoWave) {
    std::set<std::string> expected(std::begin(kGameClips), std::end(kGameClips));
    for (const auto& name : expected) {
        SCOPED_TRACE(name);
        std::string path = Audio::SoundFolder() + "/" + name + ".wav";
        SDL_AudioSpec spec;
        Uint8* buffer = nullptr;
        Uint32 length = 0;
        // ASSERT leaves the test on failure, because spec and buffer hold nothing usable then. On
        // success SDL allocates the buffer, and SDL_FreeWAV must release it.
        ASSERT_NE(SDL_LoadWAV(path.c_str(), &spec, &buffer, &length), nullptr) << SDL_GetError();
        EXPECT_EQ(spec.freq, 22050);
        EXPECT_EQ(spec.format, AUDIO_S16LSB);
        EXPECT_EQ(spec.channels, 1);
        // Length is in bytes of sample data. At 22050 samples of 2 bytes per second, 1000 bytes
        // are about 0.02 s and 64 KiB about 1.5 s.
        EXPECT_GT(length, 1000u);
        EXPECT_LT(length, 64u * 1024u);
        SDL_FreeWAV(buffer);
    }
    // The loop above proves that each listed clip has a file; this proves the reverse, that the
    // folder holds no .wav the list lacks.
    std::set<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(Audio::SoundFolder())) {
        if (entry.path().extension() == ".wav") found.insert(entry.path().stem().string());
    }
    EXPECT_EQ(found, expected);
}

// SDL's dummy driver stands in for a sound card, so the mixer back end runs without hardware.
TEST_F(AudioTest, MixerBackendPlaysAndStopsLoops) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // SDL reads the driver variable when its audio is opened, so it has to be set before this
    // call.
    Audio::Init(false);
    if (!Audio::UsesDevice()) GTEST_SKIP() << "no dummy audio driver";
    Audio::SetVolume(0.5f);
    Audio::PlayOneShot("PUSH_BUTTON");
    SoundHandle loop = Audio::PlayLoop("ROPE");
    ASSERT_TRUE(loop.IsValid());
    EXPECT_TRUE(Audio::IsPlaying(loop));
    Audio::SetMute(true);
    // Mute silences a loop without ending it, so its handle stays valid for Stop.
    EXPECT_TRUE(Audio::IsPlaying(loop));
    Audio::Stop(loop);
    EXPECT_FALSE(Audio::IsPlaying(loop));
    Audio::PlayLoop("NOT_THERE");
    EXPECT_EQ(WarningsMentioning("NOT_THERE"), 1);
    EXPECT_TRUE(Audio::Records().empty());  // only the silent back end records
    Audio::Shutdown();
    EXPECT_FALSE(Audio::UsesDevice());
}

// After an advertisement held the output, the device is opened again: a loop that played (the
// rope's hum) plays on under its handle, one that was stopped stays stopped.
TEST_F(AudioTest, LoopsPlayOnAfterTheOutputIsReset) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    Audio::Init(false);
    if (!Audio::UsesDevice()) GTEST_SKIP() << "no dummy audio driver";
    SoundHandle rope = Audio::PlayLoop("ROPE");
    SoundHandle timer = Audio::PlayLoop("TIMER");
    ASSERT_TRUE(rope.IsValid() && timer.IsValid());
    // Stopped before the reset, so the reset must bring back only what was still playing, not
    // every loop ever started.
    Audio::Stop(timer);
    Audio::ResetOutput();
    EXPECT_TRUE(Audio::UsesDevice());
    EXPECT_TRUE(Audio::IsPlaying(rope));
    EXPECT_FALSE(Audio::IsPlaying(timer));
    // The handle from before the reset must also control the reopened loop, not merely report it
    // as playing.
    Audio::Stop(rope);
    EXPECT_FALSE(Audio::IsPlaying(rope));
    Audio::Shutdown();
}

TEST_F(AudioTest, DeviceThatCannotOpenFallsBackToSilence) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    // SDL has no driver of this name, so opening fails. Init carries on with one warning, and the
    // one-shot recorded below shows that the silent back end took over.
    Audio::Init(false);
    EXPECT_FALSE(Audio::UsesDevice());
    EXPECT_EQ(WarningsMentioning("Audio device"), 1);
    Audio::PlayOneShot("PUSH_BUTTON");
    EXPECT_EQ(Audio::Records().size(), 1u);
}

}  // namespace
