/*
 * Checks how game events turn into haptic calls: a kind picks its list entry by position, and the
 * entry plays unless the setting is off or the kind's spacing is still running. Results are read
 * from the device's recorded calls and, once, from its JSON sink. Game time advances with the
 * frames a test runs, 60 to a second, so spacings are checked by counting frames. The remaining
 * tests follow loops as named routines, registration with the service locator, and lists with bad
 * entries.
 */
#include "meta/vibration/VibrationManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "framework/Saves.h"
#include "framework/ServiceLocator.h"
#include "meta/MetaFixture.h"
#include "platform/haptics/HapticsDevice.h"
#include "support/LogCapture.h"

namespace Woolvane {
namespace {

using Platform::Haptics::HapticPreset;
using Platform::Haptics::HapticsCall;
using Platform::Haptics::HapticsDevice;

class VibrationManagerTest : public MetaFixture {
protected:
    // The list replaces whatever the component holds, and position decides the kind: the first
    // entry is Easy, the second Mistake. The manager belongs to its game object, so the pointer is
    // dead once that object is destroyed.
    VibrationManager* MakeManager(std::vector<VibrationConfig> configs) {
        auto* manager = Engine::GameObject::Create("VibrationManager")->AddComponent<VibrationManager>();
        manager->vibrationConfigs = std::move(configs);
        return manager;
    }
    static VibrationConfig Config(HapticPreset preset, float delay) {
        VibrationConfig config;
        config.Init(preset, delay);
        return config;
    }
    // Every kind with its own preset (selection for Easy, success for Mistake, ...) and spacing.
    static std::vector<VibrationConfig> AllKinds(float delay) {
        // Preset i lands at position i, so the presets differ from the game's own list: Mistake,
        // at 1, plays Success and Complete, at 3, plays Failure.
        std::vector<VibrationConfig> configs;
        for (int i = 0; i <= 6; ++i) configs.push_back(Config(static_cast<HapticPreset>(i), delay));
        return configs;
    }
    // Reads the presets back in call order. The two checks run for each recorded call, so a test
    // that compares this list also proves that no raw vibration, pattern or cancel got in between.
    static std::vector<HapticPreset> Played() {
        std::vector<HapticPreset> presets;
        for (const HapticsCall& call : HapticsDevice::Calls()) {
            EXPECT_EQ(call.kind, HapticsCall::Kind::Preset);
            EXPECT_FALSE(call.fallback);  // never a plain vibration instead
            presets.push_back(call.preset);
        }
        return presets;
    }
};

TEST_F(VibrationManagerTest, EachKindPlaysTheAndroidPresetOfTheGamesList) {
    struct Case {
        VibrationConfigType type;
        HapticPreset preset;
    };
    const Case cases[] = {
        {VibrationConfigType::Easy, HapticPreset::Selection},
        {VibrationConfigType::Mistake, HapticPreset::Failure},
        {VibrationConfigType::LightImpact, HapticPreset::LightImpact},
        {VibrationConfigType::Complete, HapticPreset::Success},
        {VibrationConfigType::ShortComplete, HapticPreset::Success},
        {VibrationConfigType::NormalImpact, HapticPreset::MediumImpact},
        {VibrationConfigType::FastImpact, HapticPreset::HeavyImpact},
    };
    LogCapture log;
    VibrationManager* manager = MakeManager(VibrationConfig::LoadList(VibrationManager::VibrationConfigAsset));
    EXPECT_TRUE(log.Lines().empty());
    ASSERT_EQ(manager->vibrationConfigs.size(), std::size(cases));
    // Only the iOS value of Easy changes. Selection is still expected for it below, so a manager
    // that read this field would play HeavyImpact and fail.
    manager->vibrationConfigs[0].vibroTypeIos = HapticPreset::HeavyImpact;  // the iOS values are not used

    // One after the other in the same frame: one kind's spacing holds no other kind back.
    std::vector<HapticPreset> expected;
    for (const Case& c : cases) {
        manager->Vibrate(c.type);
        expected.push_back(c.preset);
    }
    EXPECT_EQ(Played(), expected);

    std::vector<nlohmann::json> lines;
    std::ifstream in(_dir / "sinks/haptics.jsonl");
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), std::size(cases));
    EXPECT_EQ(lines[0]["preset"], "selection");
    EXPECT_EQ(lines[6]["preset"], "heavy_impact");
}

// With a spacing of 0.5 s, a call at time t blocks its kind until t + 0.5. The call after 10
// frames falls inside and is dropped without moving that limit. The one after 30 frames lands on
// the limit and plays, so the limit itself already counts as free.
TEST_F(VibrationManagerTest, AKindVibratesAgainOnlyAfterItsSpacing) {
    VibrationManager* manager = MakeManager(AllKinds(0.5f));  // 30 frames
    manager->Vibrate(VibrationConfigType::Mistake);
    Frames(10);
    manager->Vibrate(VibrationConfigType::Mistake);  // within the spacing: nothing
    manager->Vibrate(VibrationConfigType::Easy);
    EXPECT_EQ(Played(), (std::vector{HapticPreset::Success, HapticPreset::Selection}));

    Frames(20);  // exactly the spacing after the first
    manager->Vibrate(VibrationConfigType::Mistake);
    EXPECT_EQ(HapticsDevice::Calls().size(), 3u);
    EXPECT_DOUBLE_EQ(manager->vibrationConfigs[1].allowVibroTime, Engine::Time::GameTime() + 0.5);
}

TEST_F(VibrationManagerTest, NothingVibratesWhileTheSettingIsOff) {
    VibrationManager* manager = MakeManager(AllKinds(0.5f));
    for (int value : {0, -1}) {
        Saves::VibrationSetting().SetValue(value);
        manager->Vibrate(VibrationConfigType::Complete);
        manager->PlayLoop(VibrationConfigType::Easy);
        Frames(40);
        manager->StopLoop(VibrationConfigType::Easy);
        EXPECT_TRUE(HapticsDevice::Calls().empty()) << value;
    }
    // Switched off, a kind's spacing did not start: it vibrates as soon as it is back on.
    Saves::VibrationSetting().SetValue(1);
    manager->Vibrate(VibrationConfigType::Complete);
    EXPECT_EQ(Played(), std::vector{HapticPreset::Failure});
}

TEST_F(VibrationManagerTest, LoopVibratesOncePerSpacingUntilStopped) {
    VibrationManager* manager = MakeManager(AllKinds(0.5f));
    manager->PlayLoop(VibrationConfigType::Easy);
    EXPECT_EQ(HapticsDevice::Calls().size(), 1u);  // at once
    Frames(90);                                     // at 0.5, 1.0 and 1.5 s
    EXPECT_EQ(HapticsDevice::Calls().size(), 4u);

    Saves::VibrationSetting().SetValue(0);  // the loop runs on, silent
    // The beat due at 2.0 s is skipped, not saved up: once the setting is back on, 30 frames add
    // one call, at 2.5 s, rather than two.
    Frames(30);
    EXPECT_EQ(HapticsDevice::Calls().size(), 4u);
    Saves::VibrationSetting().SetValue(1);
    Frames(30);
    EXPECT_EQ(HapticsDevice::Calls().size(), 5u);

    manager->StopLoop(VibrationConfigType::Mistake);  // another kind's tag: no effect
    Frames(30);
    EXPECT_EQ(HapticsDevice::Calls().size(), 6u);
    manager->StopLoop(VibrationConfigType::Easy);
    EXPECT_EQ(Engine::Routines::RunningCount(), 0);
    Frames(60);
    EXPECT_EQ(HapticsDevice::Calls().size(), 6u);
    manager->StopLoop(VibrationConfigType::Easy);  // none running: fine
    for (const HapticsCall& call : HapticsDevice::Calls()) EXPECT_EQ(call.preset, HapticPreset::Selection);
}

TEST_F(VibrationManagerTest, LoopRunsUnderTheKindsNameAndEndsWithTheManager) {
    VibrationManager* manager = MakeManager(AllKinds(0.25f));
    manager->PlayLoop(VibrationConfigType::NormalImpact);
    // The routine's name is the kind's name as text, so the loop can also be ended without the
    // manager. Stop returns how many routines it ended.
    EXPECT_EQ(Engine::Routines::Stop("NormalImpact"), 1);

    manager->PlayLoop(VibrationConfigType::ShortComplete);
    Frames(15);
    // One call came from the NormalImpact loop before it was stopped, one from ShortComplete at
    // once, and one more after 15 frames, which is 0.25 s.
    EXPECT_EQ(HapticsDevice::Calls().size(), 3u);
    Engine::GameObject::Destroy(manager->GetGameObject());
    Frames(60);
    EXPECT_EQ(HapticsDevice::Calls().size(), 3u);
    EXPECT_EQ(Engine::Routines::RunningCount(), 0);
}

TEST_F(VibrationManagerTest, KindsWithoutAConfigurationDoNothing) {
    // Two entries cover positions 0 and 1, so LightImpact and FastImpact lie past the end, and the
    // cast gives an index below zero. PlayLoop must not leave a routine running for such a kind.
    VibrationManager* manager = MakeManager({Config(HapticPreset::Success, 0.1f), Config(HapticPreset::Failure, 0.1f)});
    manager->Vibrate(VibrationConfigType::LightImpact);
    manager->PlayLoop(VibrationConfigType::FastImpact);
    manager->Vibrate(static_cast<VibrationConfigType>(-1));
    EXPECT_TRUE(HapticsDevice::Calls().empty());
    EXPECT_EQ(Engine::Routines::RunningCount(), 0);

    struct Case {
        int index;
        bool found;
    };
    for (Case c : {Case{-1, false}, Case{0, true}, Case{1, true}, Case{2, false}}) {
        VibrationConfig* config = nullptr;
        EXPECT_EQ(manager->TryGetVibrationConfig(c.index, config), c.found) << c.index;
        // A hit yields a pointer to the manager's own entry, not to a copy, so it holds only until
        // the vector is resized or replaced. A miss leaves the caller with null.
        EXPECT_EQ(config, c.found ? &manager->vibrationConfigs[static_cast<size_t>(c.index)] : nullptr) << c.index;
    }
}

// One object is registered twice, under the concrete class and under the interface. UnLoad has to
// take out both, or the one left would still resolve to this manager.
TEST_F(VibrationManagerTest, LoadRegistersUnderBothTypesAndUnLoadRemovesThem) {
    VibrationManager* manager = MakeManager({});
    manager->Load();
    EXPECT_EQ(ServiceLocator::Resolve<VibrationManager>(), manager);
    EXPECT_EQ(ServiceLocator::Resolve<IVibrationManager>(), manager);
    manager->UnLoad();
    EXPECT_FALSE(ServiceLocator::IsRegistered<VibrationManager>());
    EXPECT_FALSE(ServiceLocator::IsRegistered<IVibrationManager>());
}

TEST_F(VibrationManagerTest, BrokenListEntriesKeepTheirPlaceAndAreLogged) {
    std::filesystem::create_directories(_dir / "assets/config");
    // Position decides the kind, so a bad entry may not be dropped: without entry 1, the failure
    // preset would slide from LightImpact to Mistake. Entry 1 has an unknown preset name, entry 2
    // names a kind that does not match its position, and entry 3 is not an object.
    std::ofstream(_dir / "assets/config/Vibrations.json") << R"({"vibrationConfigs": [
        {"vibroTypeAndroid": "success", "vibrationDelayAndroid": 0.3},
        {"vibroTypeAndroid": "rumble", "vibrationDelayAndroid": 0.1},
        {"kind": "Mistake", "vibroTypeAndroid": "failure", "vibrationDelayAndroid": 0.2,
         "vibroTypeIos": "warning", "vibrationDelayIos": 0.4},
        "success"
    ]})";
    std::ofstream(_dir / "assets/config/Broken.json") << R"({"vibrationConfigs": )";
    Engine::Assets::SetRoot(_dir / "assets");

    LogCapture log;
    std::vector<VibrationConfig> configs = VibrationConfig::LoadList("config/Vibrations.json");
    ASSERT_EQ(configs.size(), 4u);
    EXPECT_EQ(configs[0].vibroTypeAndroid, HapticPreset::Success);
    EXPECT_EQ(configs[0].vibroTypeIos, HapticPreset::Success);  // the iOS values default to Android's
    EXPECT_FLOAT_EQ(configs[0].vibrationDelayIos, 0.3f);
    EXPECT_EQ(configs[1].vibroTypeAndroid, HapticPreset::None);
    EXPECT_EQ(configs[2].vibroTypeAndroid, HapticPreset::Failure);
    EXPECT_EQ(configs[2].vibroTypeIos, HapticPreset::Warning);
    EXPECT_FLOAT_EQ(configs[2].Delay(), 0.2f);
    EXPECT_EQ(configs[3].vibroTypeAndroid, HapticPreset::None);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, {"vibrationConfigs[1]", "rumble"}));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, {"vibrationConfigs[2]", "LightImpact", "Mistake"}));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, {"field \"vibrationConfigs[3]\": expected object"}));
    EXPECT_EQ(log.Lines().size(), 3u);

    EXPECT_TRUE(VibrationConfig::LoadList("config/Broken.json").empty());
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, {"Vibrations", "config/Broken.json"}));
}

}  // namespace
}  // namespace Woolvane
