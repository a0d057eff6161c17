/*
 * Tests the component that plays sounds for a game object, by looking at what it asks of Audio.
 * Records lists the plays that reached Audio, and IsPlaying on a handle tells whether a given loop
 * still runs there. The source keeps its own idea of playing, which can differ from Audio's: a
 * muted loop counts as playing on the source while Audio has nothing running.
 */
#include "engine/AudioSource.h"

#include <gtest/gtest.h>

#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "support/GameTest.h"
#include "support/LogCapture.h"

namespace {

using Engine::Audio;
using Engine::AudioSource;

class AudioSourceTest : public Woolvane::Testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        _source = Engine::GameObject::Create("Speaker")->AddComponent<AudioSource>();
    }
    // Sets up a looping clip without starting it, and returns the source so that a call can be
    // chained.
    AudioSource* Loop(const char* clip) {
        _source->SetClip(clip);
        _source->SetLoop(true);
        return _source;
    }

    AudioSource* _source = nullptr;
};

TEST_F(AudioSourceTest, LoopPlaysUntilStoppedAndPlayRestartsIt) {
    Loop("ROPE")->SetVolume(0.5f);
    _source->Play();
    ASSERT_EQ(Audio::Records().size(), 1u);
    // Copied, because the second Play adds a record and a reference into the list might not
    // survive that.
    const Engine::SoundPlayRecord first = Audio::Records()[0];
    EXPECT_EQ(first.clip, "ROPE");
    EXPECT_TRUE(first.loop);
    EXPECT_FLOAT_EQ(first.volume, 0.5f);
    EXPECT_TRUE(_source->IsPlaying());

    _source->Play();  // from the start: the old loop ends, a new one begins
    ASSERT_EQ(Audio::Records().size(), 2u);
    EXPECT_FALSE(Audio::IsPlaying(first.handle));
    EXPECT_TRUE(Audio::IsPlaying(Audio::Records()[1].handle));

    _source->Stop();
    EXPECT_FALSE(_source->IsPlaying());
    EXPECT_FALSE(Audio::IsPlaying(Audio::Records()[1].handle));
}

TEST_F(AudioSourceTest, MutingAPlayingLoopSilencesItAndUnmutingStartsItAgain) {
    Loop("TIMER")->Play();
    Engine::SoundHandle before = Audio::Records().back().handle;

    _source->SetMute(true);
    EXPECT_FALSE(Audio::IsPlaying(before));
    EXPECT_TRUE(_source->IsPlaying());  // still counts as playing
    _source->SetMute(true);             // no change, nothing asked of Audio
    EXPECT_EQ(Audio::Records().size(), 1u);

    // Unmuting begins a new play with its own record instead of resuming the old handle.
    _source->SetMute(false);
    ASSERT_EQ(Audio::Records().size(), 2u);
    EXPECT_EQ(Audio::Records()[1].clip, "TIMER");
    EXPECT_TRUE(Audio::IsPlaying(Audio::Records()[1].handle));

    _source->Stop();
    _source->SetMute(true);
    _source->SetMute(false);  // a stopped loop stays stopped
    EXPECT_EQ(Audio::Records().size(), 2u);
    EXPECT_FALSE(_source->IsPlaying());
}

TEST_F(AudioSourceTest, MutedSourceHandsAudioNothing) {
    _source->SetMute(true);
    _source->PlayOneShot("COINS");
    _source->SetClip("SWOOSH");
    _source->Play();
    Loop("ROPE")->Play();
    // The one-shot and the non-looping clip are dropped while muted, not kept for later: after
    // unmuting, the only record is the ROPE loop.
    EXPECT_TRUE(Audio::Records().empty());
    EXPECT_TRUE(_source->IsPlaying());

    _source->SetMute(false);  // the loop is heard from now on
    ASSERT_EQ(Audio::Records().size(), 1u);
    EXPECT_EQ(Audio::Records()[0].clip, "ROPE");
}

TEST_F(AudioSourceTest, OneShotsPlayAtSourceVolumeTimesScale) {
    _source->SetVolume(0.5f);
    _source->PlayOneShot("COINS", 0.5f);
    _source->PlayOneShot("FAIL");
    _source->SetClip("SWOOSH");
    _source->Play();  // not looping: once
    ASSERT_EQ(Audio::Records().size(), 3u);
    // 0.5 source volume times 0.5 scale gives 0.25; without a scale the source volume of 0.5 is
    // used as it is.
    EXPECT_FLOAT_EQ(Audio::Records()[0].volume, 0.25f);
    EXPECT_FLOAT_EQ(Audio::Records()[1].volume, 0.5f);
    EXPECT_EQ(Audio::Records()[2].clip, "SWOOSH");
    EXPECT_FALSE(Audio::Records()[2].loop);
    EXPECT_FALSE(_source->IsPlaying());
}

TEST_F(AudioSourceTest, SwitchingOffStopsTheLoopAndAnOffSourcePlaysNothing) {
    Loop("ROPE")->Play();
    Engine::SoundHandle loop = Audio::Records().back().handle;
    _source->GetGameObject()->SetActive(false);
    EXPECT_FALSE(Audio::IsPlaying(loop));
    EXPECT_FALSE(_source->IsPlaying());

    LogCapture log;
    _source->Play();
    _source->PlayOneShot("COINS");
    // The one record is the loop from before the object was switched off; neither later call added
    // to it.
    EXPECT_EQ(Audio::Records().size(), 1u);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, {"Speaker", "switched off"}));

    _source->GetGameObject()->SetActive(true);
    _source->Play();
    // The handle is kept in a local so that Audio can be asked about the loop once the source must
    // no longer be used.
    Engine::SoundHandle again = Audio::Records().back().handle;
    Engine::GameObject::Destroy(_source->GetGameObject());
    EXPECT_FALSE(Audio::IsPlaying(again));
}

TEST_F(AudioSourceTest, LoopOfAClipThatCannotPlayIsNotPlaying) {
    LogCapture log;
    Loop("NO_SUCH_CLIP")->Play();
    EXPECT_FALSE(_source->IsPlaying());
    EXPECT_TRUE(Audio::Records().empty());

    _source->SetMute(true);  // while muted the clip is not tried; unmuting finds it missing
    _source->Play();
    EXPECT_TRUE(_source->IsPlaying());
    _source->SetMute(false);
    // Unmuting tries the clip for the first time, and the failed start clears the playing state.
    EXPECT_FALSE(_source->IsPlaying());
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, {"NO_SUCH_CLIP"}));
}

}  // namespace
