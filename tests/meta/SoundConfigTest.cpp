#include "meta/sound/SoundConfig.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Assets.h"
#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "meta/sound/SoundKeys.h"
#include "meta/sound/SoundService.h"
#include "support/GameTest.h"
#include "support/LogCapture.h"
#include "support/ScratchDir.h"

namespace Woolvane {
namespace {

class SoundConfigTest : public Testing::GameTest {};

TEST_F(SoundConfigTest, GameListGivesEveryKeyClipsThatExist) {
    LogCapture log;
    SoundConfig config = SoundConfig::Load(SoundService::SoundConfigAsset);
    EXPECT_TRUE(log.Lines().empty());
    for (std::string_view key : SoundKeys::All) {
        SCOPED_TRACE(std::string(key));
        const SoundConfigEntry* entry = config.GetSoundConfig(key);
        ASSERT_NE(entry, nullptr);
        ASSERT_FALSE(entry->SoundClipConfigs.empty());
        for (const SoundClipConfig& clip : entry->SoundClipConfigs) {
            EXPECT_TRUE(std::filesystem::is_regular_file(Engine::Audio::SoundFolder() + "/" + clip.Clip + ".wav"));
            EXPECT_GT(clip.VolumeScale, 0.0f);
            EXPECT_LE(clip.VolumeScale, 1.0f);
            EXPECT_LE(clip.PitchMin(), clip.PitchMax());
        }
    }
    EXPECT_EQ(std::set<std::string_view>(SoundKeys::All.begin(), SoundKeys::All.end()).size(), SoundKeys::All.size());
}

TEST_F(SoundConfigTest, ReadsFieldsWithDefaultsAndFindsTheFirstEntryOfAKey) {
    auto json = nlohmann::json::parse(R"({"_configList": [
        {"SoundKey": "COINS", "SoundClipConfigs": [{"Clip": "COINS_1", "VolumeScale": 0.25,
                                                    "_pitchMin": 0.5, "_pitchMax": 1.5}]},
        {"SoundKey": "COINS", "SoundClipConfigs": [{"Clip": "COINS_2"}]},
        {"SoundKey": "FAIL"}
    ]})");
    SoundConfig config = SoundConfig::FromJson(json, "test.json");
    ASSERT_EQ(config.ConfigList().size(), 3u);
    const SoundConfigEntry* coins = config.GetSoundConfig("COINS");
    ASSERT_EQ(coins, &config.ConfigList()[0]);
    const SoundClipConfig& clip = coins->SoundClipConfigs.at(0);
    EXPECT_EQ(clip.Clip, "COINS_1");
    EXPECT_FLOAT_EQ(clip.VolumeScale, 0.25f);
    EXPECT_FLOAT_EQ(clip.PitchMin(), 0.5f);
    EXPECT_FLOAT_EQ(clip.PitchMax(), 1.5f);
    const SoundClipConfig& plain = config.ConfigList()[1].SoundClipConfigs.at(0);
    EXPECT_FLOAT_EQ(plain.VolumeScale, 1.0f);
    EXPECT_FLOAT_EQ(plain.PitchMin(), 1.0f);
    EXPECT_FLOAT_EQ(plain.PitchMax(), 1.0f);
    EXPECT_TRUE(config.GetSoundConfig("FAIL")->SoundClipConfigs.empty());
    EXPECT_EQ(config.GetSoundConfig("FAIL")->GetRandomSoundClip(), nullptr);
    EXPECT_EQ(config.GetSoundConfig("ROPE"), nullptr);
}

TEST_F(SoundConfigTest, DrawsEveryClipAndPitchesWithinTheRange) {
    Engine::Random::InitState(7);
    SoundConfigEntry entry{"COINS", {SoundClipConfig("COINS_1", 1, 0.8f, 1.2f), SoundClipConfig("COINS_2"),
                                     SoundClipConfig("COINS_3")}};
    std::set<std::string> drawn;
    for (int i = 0; i < 200; ++i) drawn.insert(entry.GetRandomSoundClip()->Clip);
    EXPECT_EQ(drawn, (std::set<std::string>{"COINS_1", "COINS_2", "COINS_3"}));

    float low = 2.0f, high = 0.0f;
    for (int i = 0; i < 200; ++i) {
        float pitch = entry.SoundClipConfigs[0].GetPitch();
        low = std::min(low, pitch);
        high = std::max(high, pitch);
    }
    EXPECT_GE(low, 0.8f);
    EXPECT_LE(high, 1.2f);
    EXPECT_LT(low, 0.9f);
    EXPECT_GT(high, 1.1f);
}

TEST_F(SoundConfigTest, BrokenPartsAreLeftOutAndLogged) {
    auto json = nlohmann::json::parse(R"({"_configList": [
        {"SoundKey": "COINS", "SoundClipConfigs": [{"Clip": 5}, {"Clip": "COINS"}, "CASH_REGISTER"]},
        {"SoundClipConfigs": []},
        7,
        {"SoundKey": "FAIL", "SoundClipConfigs": [{"Clip": "FAIL", "VolumeScale": "loud"}]}
    ]})");
    LogCapture log;
    SoundConfig config = SoundConfig::FromJson(json, "test.json");
    ASSERT_EQ(config.ConfigList().size(), 2u);
    ASSERT_EQ(config.GetSoundConfig("COINS")->SoundClipConfigs.size(), 1u);
    EXPECT_EQ(config.GetSoundConfig("COINS")->SoundClipConfigs[0].Clip, "COINS");
    EXPECT_TRUE(config.GetSoundConfig("FAIL")->SoundClipConfigs.empty());
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, {"test.json", "_configList[0].SoundClipConfigs[0]", "Clip"}));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, {"_configList[0].SoundClipConfigs[2]", "expected object"}));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, {"_configList[1]", "SoundKey"}));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, {"_configList[2]", "expected object"}));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, {"_configList[3].SoundClipConfigs[0]", "VolumeScale"}));
    EXPECT_EQ(log.Lines().size(), 5u);
}

TEST_F(SoundConfigTest, UnreadableFileGivesAnEmptyList) {
    ScratchDir root;
    std::filesystem::create_directories(root / "config");
    std::ofstream(root / "config/SoundConfig.json") << R"({"_configList": [)";
    std::ofstream(root / "config/NoList.json") << R"({"entries": []})";
    Engine::Assets::SetRoot(root.Path());

    for (const char* path : {"config/SoundConfig.json", "config/NoList.json", "config/Missing.json"}) {
        SCOPED_TRACE(path);
        LogCapture log;
        EXPECT_TRUE(SoundConfig::Load(path).ConfigList().empty());
        EXPECT_TRUE(log.Has(Engine::LogLevel::Error, {"Sound", path}));
    }
}

}  // namespace
}  // namespace Woolvane
