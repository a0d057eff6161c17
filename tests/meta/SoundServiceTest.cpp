/*
 * Checks which sounds a sound service makes audible, judged by the play records the engine's Audio
 * keeps. A case builds a service through MakeService, loads it in most cases, then drives
 * one-shots, loops and the mute switch and compares the records. One-shots take turns through a
 * fixed pool, a loop gets a lasting source for its key, and a muted play leaves no record. The
 * stored sound setting, the records and the service locator are shared state outside the service,
 * so the exact lists compared here hold only if a test starts with no records left over.
 */
#include "meta/sound/SoundService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "framework/Saves.h"
#include "framework/ServiceLocator.h"
#include "meta/MetaFixture.h"
#include "meta/sound/SoundKeys.h"
#include "support/LogCapture.h"

namespace Woolvane {
namespace {

using Engine::Audio;
using Engine::AudioSource;

class SoundServiceTest : public MetaFixture {
protected:
    // The service on its object with a pool of poolSize one-shot sources beside it.
    SoundService* MakeService(SoundConfig config, int poolSize = 4) {
        // The pool sources sit on the service's own object, while loop sources become child
        // objects, which is why a later test can count loops by counting children.
        Engine::GameObject* object = Engine::GameObject::Create("SoundService");
        // A test may build a second service, and without this the first one's sources would carry
        // over: a pool size of 0 would not be empty.
        _pool.clear();
        for (int i = 0; i < poolSize; ++i) _pool.push_back(object->AddComponent<AudioSource>());
        auto* service = object->AddComponent<SoundService>();
        service->SetSoundConfig(std::move(config));
        service->SetAudioOneShotsPool(_pool);
        service->SetAudioMixerGroup("Effects");
        return service;
    }
    // Naming the clip after its key lets a test compare played clips with keys directly, and a
    // single clip per key leaves nothing to chance in the draw.
    static SoundConfig OneClipEach(std::vector<std::string> keys) {
        std::vector<SoundConfigEntry> entries;
        for (auto& key : keys) entries.push_back({key, {SoundClipConfig(key, 0.5f)}});
        return SoundConfig(std::move(entries));
    }
    // Lists loops and one-shots together in the order they became audible, which can differ from
    // the order they were asked for.
    static std::vector<std::string> PlayedClips() {
        std::vector<std::string> clips;
        for (const auto& record : Audio::Records()) clips.push_back(record.clip);
        return clips;
    }
    // A record stays in the list after its sound has stopped, so finding one is not enough; its
    // handle must still be playing.
    static bool LoopHeard(std::string_view clip) {
        for (const auto& record : Audio::Records())
            if (record.loop && record.clip == clip && Audio::IsPlaying(record.handle)) return true;
        return false;
    }

    // Kept so that a test can reach a pool slot by its index, to mute it or read its volume.
    std::vector<AudioSource*> _pool;
};

TEST_F(SoundServiceTest, EveryKeyPlaysItsClipFromTheGamesSoundList) {
    // Capturing starts before the config is read, so that a complaint from loading the real sound
    // list fails the test too.
    LogCapture log;
    SoundService* service = MakeService(SoundConfig::Load(SoundService::SoundConfigAsset));
    service->Load();
    for (std::string_view key : SoundKeys::All) {
        SCOPED_TRACE(std::string(key));
        // Records pile up over the whole loop, so each key is judged by the growth of one and by
        // the last record.
        size_t before = Audio::Records().size();
        service->PlayOneShot(key);
        ASSERT_EQ(Audio::Records().size(), before + 1);
        const Engine::SoundPlayRecord& record = Audio::Records().back();
        EXPECT_EQ(record.clip, key);
        EXPECT_FALSE(record.loop);
        EXPECT_FLOAT_EQ(record.volume, service->GetSoundConfig().GetSoundConfig(key)->SoundClipConfigs[0].VolumeScale);
    }
    for (std::string_view key : {SoundKeys::ROPE, SoundKeys::TIMER}) {
        service->PlayLoop(key);
        EXPECT_TRUE(LoopHeard(key)) << key;
    }
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
}

TEST_F(SoundServiceTest, OneShotsCycleThroughThePool) {
    SoundService* service = MakeService(OneClipEach({"COINS"}), 4);
    service->Load();
    _pool[1]->SetMute(true);  // marks slot 1: a play that lands there is not heard

    // Traced: play 0 uses slot 0 and moves the index to 1. Play 1 lands on the muted slot 1, so
    // the index moves to 2 but the count stays at 1. Plays 2 and 3 use slots 2 and 3, after which
    // the index wraps to 0, and play 4 uses slot 0 again.
    const int nextSlot[] = {1, 2, 3, 0, 1};
    const size_t heard[] = {1, 1, 2, 3, 4};
    for (int i = 0; i < 5; ++i) {
        service->PlayOneShot("COINS");
        EXPECT_EQ(service->CurrentOneShotIndex(), nextSlot[i]) << "play " << i;
        EXPECT_EQ(Audio::Records().size(), heard[i]) << "play " << i;
    }
    EXPECT_FLOAT_EQ(_pool[0]->Volume(), 0.5f);  // the clip's volume scale, set on the slot's source
    EXPECT_FLOAT_EQ(Audio::Records().back().volume, 0.5f);

    service->Load();  // loading again starts at slot 0
    EXPECT_EQ(service->CurrentOneShotIndex(), 0);
}

TEST_F(SoundServiceTest, SoundSwitchedOffBeforeLoadPlaysNothingUntilSwitchedOn) {
    // Stored before the service exists, so the muted state has to come from the setting and not
    // from a call to Mute.
    Saves::SoundSetting().SetValue(0);
    SoundService* service = MakeService(OneClipEach({"PUSH_BUTTON", "ROPE"}));
    service->Load();
    EXPECT_TRUE(service->IsMuted());

    service->PlayOneShot("PUSH_BUTTON");
    service->PlayLoop("ROPE");  // first made while muted: silent
    EXPECT_TRUE(Audio::Records().empty());
    // A muted loop still gets its source and runs on it. That is what lets it become audible later
    // without a second PlayLoop.
    ASSERT_NE(service->LoopSource("ROPE"), nullptr);
    EXPECT_TRUE(service->LoopSource("ROPE")->IsPlaying());
    EXPECT_EQ(service->LoopSource("ROPE")->OutputAudioMixerGroup(), "Effects");

    // The settings switch: store the setting, then mute with its opposite.
    Saves::SoundSetting().SetValue(1);
    // IsMuted follows the stored setting while Mute acts on the sources, so the two have to be
    // changed together to agree.
    service->Mute(false);
    EXPECT_FALSE(service->IsMuted());
    EXPECT_TRUE(LoopHeard("ROPE"));
    service->PlayOneShot("PUSH_BUTTON");
    // ROPE stands first although the button was asked for before it: the muted one-shot is lost
    // for good, while the loop is recorded once it is unmuted.
    EXPECT_EQ(PlayedClips(), (std::vector<std::string>{"ROPE", "PUSH_BUTTON"}));
}

TEST_F(SoundServiceTest, SwitchingSoundOffSilencesPlayingLoopsAndOneShots) {
    SoundService* service = MakeService(OneClipEach({"PUSH_BUTTON", "ROPE", "TIMER"}));
    service->Load();
    service->PlayLoop("ROPE");
    ASSERT_TRUE(LoopHeard("ROPE"));

    Saves::SoundSetting().SetValue(0);
    service->Mute(true);
    EXPECT_FALSE(LoopHeard("ROPE"));
    service->PlayOneShot("PUSH_BUTTON");
    service->PlayLoop("TIMER");  // made after the switch: takes the setting
    EXPECT_FALSE(LoopHeard("TIMER"));
    // Neither the one-shot nor the TIMER loop reached the records, so the only entry is the ROPE
    // play from before the switch.
    EXPECT_EQ(PlayedClips(), std::vector<std::string>{"ROPE"});

    Saves::SoundSetting().SetValue(1);
    service->Mute(false);
    EXPECT_TRUE(LoopHeard("ROPE"));
    EXPECT_TRUE(LoopHeard("TIMER"));
    service->PlayOneShot("PUSH_BUTTON");
    EXPECT_EQ(Audio::Records().back().clip, "PUSH_BUTTON");
}

// Neither Load nor Mute is called: the answer is taken from the setting at each call, so a change
// counts at once.
TEST_F(SoundServiceTest, OnlyASettingOfZeroMutes) {
    SoundService* service = MakeService(OneClipEach({}));
    for (int value : {1, 2, -1}) {
        Saves::SoundSetting().SetValue(value);
        EXPECT_FALSE(service->IsMuted()) << value;
    }
    Saves::SoundSetting().SetValue(0);
    EXPECT_TRUE(service->IsMuted());
}

TEST_F(SoundServiceTest, PlayLoopOfAPlayingKeyNeitherRestartsNorRedraws) {
    // Two clips under one key make a new draw visible, since it could put the other clip on the
    // source.
    std::vector<SoundConfigEntry> entries{{"ROPE", {SoundClipConfig("ROPE"), SoundClipConfig("TIMER")}}};
    SoundService* service = MakeService(SoundConfig(std::move(entries)));
    service->Load();

    service->PlayLoop("ROPE");
    ASSERT_EQ(Audio::Records().size(), 1u);
    std::string clip = Audio::Records()[0].clip;
    for (int i = 0; i < 10; ++i) service->PlayLoop("ROPE");
    EXPECT_EQ(Audio::Records().size(), 1u);
    EXPECT_EQ(service->LoopSource("ROPE")->Clip(), clip);
    // The very first play must still be running, which rules out a stop and restart between the
    // ten calls.
    EXPECT_TRUE(Audio::IsPlaying(Audio::Records()[0].handle));

    service->StopLoop("ROPE");
    EXPECT_FALSE(Audio::IsPlaying(Audio::Records()[0].handle));
    service->StopLoop("ROPE");  // not playing: nothing
    service->PlayLoop("ROPE");  // stopped: starts again
    EXPECT_EQ(Audio::Records().size(), 2u);
    EXPECT_TRUE(Audio::IsPlaying(Audio::Records()[1].handle));

    // Stopping a key never played makes its source, silent; the source is kept and reused.
    service->StopLoop("TIMER");
    // TIMER has no entry in this config, so making a loop source does not depend on the key being
    // playable.
    AudioSource* timer = service->LoopSource("TIMER");
    ASSERT_NE(timer, nullptr);
    EXPECT_FALSE(timer->IsPlaying());
    EXPECT_TRUE(timer->Loop());
    EXPECT_EQ(timer->GetGameObject()->Parent(), service->GetGameObject());
    service->StopLoop("TIMER");
    EXPECT_EQ(service->LoopSource("TIMER"), timer);
    // One child for ROPE and one for TIMER: the repeated plays and stops added no further sources.
    EXPECT_EQ(service->GetGameObject()->ChildCount(), 2);
}

TEST_F(SoundServiceTest, UnplayableKeysLogOnceAndLeaveOtherSoundsAlone) {
    // SWOOSH is known but has no clips, FAIL is sound, and NOT_A_KEY is absent, which gives two
    // different errors and one play.
    std::vector<SoundConfigEntry> entries{{"SWOOSH", {}}, {"FAIL", {SoundClipConfig("FAIL")}}};
    SoundService* service = MakeService(SoundConfig(std::move(entries)));
    service->Load();
    LogCapture log;

    service->PlayOneShot("NOT_A_KEY");
    service->PlayOneShot("NOT_A_KEY");
    service->PlayLoop("NOT_A_KEY");
    service->PlayOneShot("SWOOSH");
    service->PlayOneShot("FAIL");

    EXPECT_EQ(PlayedClips(), std::vector<std::string>{"FAIL"});
    // Five calls give two lines: the three with NOT_A_KEY share one, even though one of them is a
    // loop, and SWOOSH adds the other.
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, {"Sound", "NOT_A_KEY", "no entry"}));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, {"Sound", "SWOOSH", "no clips"}));

    // An empty pool must be refused before a slot is picked, as there is no index to use. Two
    // plays add one line, bringing the total to three.
    SoundService* poolless = MakeService(OneClipEach({"COINS"}), 0);
    poolless->PlayOneShot("COINS");
    poolless->PlayOneShot("COINS");
    EXPECT_EQ(PlayedClips(), std::vector<std::string>{"FAIL"});
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, {"COINS", "no one-shot sources"}));
    EXPECT_EQ(log.Lines().size(), 3u);
}

TEST_F(SoundServiceTest, LoadRegistersUnderBothTypesAndUnLoadRemovesThem) {
    SoundService* service = MakeService(OneClipEach({}));
    service->Load();
    // The locator keeps the two types apart, so UnLoad has to remove both; one left behind would
    // still hand out this service.
    EXPECT_EQ(ServiceLocator::Resolve<SoundService>(), service);
    EXPECT_EQ(ServiceLocator::Resolve<ISoundService>(), service);
    service->UnLoad();
    EXPECT_FALSE(ServiceLocator::IsRegistered<SoundService>());
    EXPECT_FALSE(ServiceLocator::IsRegistered<ISoundService>());
}

}  // namespace
}  // namespace Woolvane
