// The automatic skin switch over a small manikin store: the count of won levels and the switch
// at the threshold, every unlocked skin once before a repeat, a hand-picked skin starting the
// count again, the remote switch and the player's toggle, a refused skin that must not block
// the switch, a count that survives a process killed between two wins, and a record that does
// not read; and the player's toggle.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "framework/PrefsFixture.h"
#include "framework/Saves.h"
#include "framework/ServiceLocator.h"
#include "engine/ui/Toggle.h"
#include "framework/AppMessages.h"
#include "framework/MessageExt.h"
#include "framework/services/ISoundService.h"
#include "meta/autoskin/AutoSkinSwitcherService.h"
#include "meta/autoskin/UIWidgetAutoSkinSwitcherToggle.h"
#include "support/FakeRemoteConfigSwitches.h"
#include "support/LogCapture.h"
#include "support/StoreItems.h"
#include "ui/store/StoreItemSettings.h"
#include "ui/store/StoreManager.h"
#include "ui/store/StoreUtility.h"

namespace Woolvane {
namespace {

using Engine::LogLevel;

ItemSettingsPtr Item(std::string id, int32_t intId, bool locked) {
    return Testing::StoreItem(std::move(id), intId, GiftType::Cap, locked, 0, true, 0);
}

// Skins 0, 2 and 3 unlocked (0 selected), skin 1 locked, on two pages; one rope.
std::shared_ptr<const StorePageSettings> Manikins() {
    return std::make_shared<const StorePageSettings>(std::vector<StorePage>{
        StorePage("Items0", {Item("StoreItem0", 0, false), Item("StoreItem1", 1, true)}),
        StorePage("Items1", {Item("StoreItem2", 2, false), Item("StoreItem3", 3, false)})});
}
std::shared_ptr<const StorePageSettings> Ropes() {
    return std::make_shared<const StorePageSettings>(
        std::vector<StorePage>{StorePage("Ropes0", {Item("StoreRope0", 0, false)})});
}

class AutoSkinSwitcherTest : public PrefsFixture {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        switches.Set(RemoteSwitch::AutoChangeSkins, 1);
        ServiceLocator::Register<IRemoteConfigSwitches>(&switches);
        store = Engine::GameObject::Create("StoreManager")->AddComponent<StoreManager>();
        store->Setup(Manikins(), Ropes());
    }
    void TearDown() override {
        switcher.reset();
        PrefsFixture::TearDown();
    }
    void Start(int32_t levels = 2) {
        switcher = std::make_unique<AutoSkinSwitcherService>();
        switcher->Initialize(levels);
    }
    // A won main level followed by its win sequence.
    void Win() {
        Saves::LevelComplete().Add(1);
        switcher->SwitchSkins();
    }
    std::string Stored() { return Saves::AutoSkinSwitcherData().Value(); }

    using RemoteSwitch = Woolvane::RemoteSwitch;
    FakeRemoteConfigSwitches switches;
    StoreManager* store = nullptr;
    std::unique_ptr<AutoSkinSwitcherService> switcher;
};

TEST_F(AutoSkinSwitcherTest, TheSkinChangesEverySecondWinAndEveryUnlockedSkinComesOnceBeforeARepeat) {
    Start(2);
    EXPECT_EQ(Stored(), R"({"_manikins":[],"_levelsCounter":0})") << "created and saved at start";
    std::vector<int32_t> skins;
    for (int i = 0; i < 6; ++i) {
        const int32_t before = Saves::ManikinsSkin().Value();
        Win();
        if (i % 2 == 0) {
            EXPECT_EQ(Saves::ManikinsSkin().Value(), before) << "win " << i + 1 << " only counts";
            EXPECT_EQ(switcher->Data()._levelsCounter, 1);
        } else {
            EXPECT_NE(Saves::ManikinsSkin().Value(), before) << "win " << i + 1 << " switches";
            EXPECT_EQ(switcher->Data()._levelsCounter, 0);
            skins.push_back(Saves::ManikinsSkin().Value());
            // The two stored copies name the same item.
            EXPECT_EQ(StoreUtility::FindById(store->Items(), Saves::SelectedStoreItem().Value())->intId(), skins.back());
        }
    }
    ASSERT_EQ(skins.size(), 3u);
    // From 0: the pool {2, 3} is used up, then refilled without the current skin.
    EXPECT_EQ((std::set<int32_t>{skins[0], skins[1]}), (std::set<int32_t>{2, 3}));
    EXPECT_NE(skins[2], skins[1]);
    EXPECT_NE(skins[2], 1) << "a locked skin is never put on";
}

TEST_F(AutoSkinSwitcherTest, AHandPickedSkinStartsTheCountAgainAndLeavesThePool) {
    Start(2);
    Win();
    ASSERT_EQ(switcher->Data()._levelsCounter, 1);
    ASSERT_TRUE(StoreUtility::TrySelectManikin(store->Items(), 3));  // the player, in the store
    EXPECT_EQ(switcher->Data()._levelsCounter, 0);
    Win();
    EXPECT_EQ(Saves::ManikinsSkin().Value(), 3) << "one win since the choice";
    Win();
    const int32_t skin = Saves::ManikinsSkin().Value();
    EXPECT_TRUE(skin == 0 || skin == 2) << skin << ": the pool is the unlocked skins but the one on (3)";
    EXPECT_EQ(switcher->Data()._manikins, (std::vector<int32_t>{skin == 0 ? 2 : 0}));
}

TEST_F(AutoSkinSwitcherTest, OnlyTheCurrentSkinUnlockedKeepsTheSkinAndStartsTheCountAgain) {
    store->SetObjLock(1, 0, true);
    store->SetObjLock(1, 1, true);
    Start(1);
    Win();
    EXPECT_EQ(Saves::ManikinsSkin().Value(), 0);
    EXPECT_EQ(switcher->Data()._levelsCounter, 0);
    EXPECT_TRUE(switcher->Data()._manikins.empty());
}

TEST_F(AutoSkinSwitcherTest, TheRemoteSwitchAndThePlayersToggleStopIt) {
    struct Case {
        const char* what;
        int remote;
        int toggle;
    } cases[] = {
        {"remote switch off", 0, 1},
        {"toggle off", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Saves::ManikinsSkin().SetValue(0);
        Saves::AutoSkinSwitcherData().SetValue("");
        switches.Set(RemoteSwitch::AutoChangeSkins, c.remote);
        Saves::AutoSkinSwitcherEnabled().SetValue(c.toggle);
        Start(1);
        Win();
        Win();
        EXPECT_EQ(Saves::ManikinsSkin().Value(), 0);
        EXPECT_EQ(switcher->Data()._levelsCounter, 0);
        switcher->DeInitialize();
    }
}

TEST_F(AutoSkinSwitcherTest, TurningTheToggleOffAfterTheCountIsDueKeepsTheSkin) {
    Start(2);
    Saves::LevelComplete().Add(1);
    Saves::LevelComplete().Add(1);  // due; the daily bonus took this win's step
    Saves::AutoSkinSwitcherEnabled().SetValue(0);
    switcher->SwitchSkins();
    EXPECT_EQ(Saves::ManikinsSkin().Value(), 0);
    Saves::AutoSkinSwitcherEnabled().SetValue(1);  // on again: a fresh pool, counting from 0
    EXPECT_EQ(switcher->Data()._levelsCounter, 0);
    EXPECT_EQ(switcher->Data()._manikins, (std::vector<int32_t>{2, 3}));
    EXPECT_EQ(Stored(), R"({"_manikins":[2,3],"_levelsCounter":0})");
}

// A skin the store refuses (locked since the pool was filled, unknown, or already on) is
// logged and dropped, and the switch goes on to a skin it accepts from a fresh pool.
TEST_F(AutoSkinSwitcherTest, ARefusedSkinIsDroppedAndAnotherIsDrawn) {
    struct Case {
        const char* what;
        const char* stored;
        std::vector<int32_t> refused;
    } cases[] = {
        {"locked since", R"({"_manikins":[1],"_levelsCounter":1})", {1}},
        {"no such skin", R"({"_manikins":[9],"_levelsCounter":1})", {9}},
        {"the current skin", R"({"_manikins":[0],"_levelsCounter":1})", {0}},
        {"two refused skins", R"({"_manikins":[9,1],"_levelsCounter":1})", {9, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Saves::ManikinsSkin().SetValue(0);
        Saves::SelectedStoreItem().SetValue("StoreItem0");
        Saves::AutoSkinSwitcherData().SetValue(c.stored);
        Start(2);
        LogCapture log;
        Win();
        const int32_t skin = Saves::ManikinsSkin().Value();
        EXPECT_TRUE(skin == 2 || skin == 3) << skin;
        EXPECT_EQ(switcher->Data()._manikins, (std::vector<int32_t>{skin == 2 ? 3 : 2}));
        EXPECT_EQ(switcher->Data()._levelsCounter, 0);
        for (int32_t id : c.refused)
            EXPECT_TRUE(log.Has(LogLevel::Error, {"Unable to switch manikin with ID " + std::to_string(id)})) << id;
        switcher->DeInitialize();
    }
}

// Each win's count is committed at once: a process killed between two wins (no DeInitialize)
// keeps it, and the second win after the restart switches.
TEST_F(AutoSkinSwitcherTest, TheCountSurvivesAProcessKilledBetweenTwoWins) {
    Start(2);
    Win();
    EXPECT_EQ(CommittedRows()["AutoSkinSwitcherData"].second, R"({"_manikins":[],"_levelsCounter":1})");
    switcher.reset();  // killed: nothing more is saved
    Reopen();
    Start(2);
    EXPECT_EQ(switcher->Data()._levelsCounter, 1);
    Win();
    EXPECT_NE(Saves::ManikinsSkin().Value(), 0);
    EXPECT_EQ(switcher->Data()._levelsCounter, 0);
}

TEST_F(AutoSkinSwitcherTest, ARecordThatDoesNotReadIsLoggedAndMadeAgain) {
    const char* broken[] = {"{not json", R"({"_manikins":"2","_levelsCounter":1})", R"({"_manikins":[2]})",
                            R"({"_manikins":[2],"_levelsCounter":-3})", "[]"};
    for (const char* text : broken) {
        SCOPED_TRACE(text);
        Saves::AutoSkinSwitcherData().SetValue(text);
        LogCapture log;
        Start(2);
        EXPECT_TRUE(log.Has(LogLevel::Warning, {"Auto Skin Switcher", "AutoSkinSwitcherData", "a new record is made"}));
        EXPECT_EQ(Stored(), R"({"_manikins":[],"_levelsCounter":0})");
        switcher->DeInitialize();
    }
}

// The player's toggle: shown by the remote switch (again on each debug update of the remote
// configuration), starting at the stored choice, storing each flip with the selection sound
// while it shows, and switching the switcher off and on again (a fresh pool, counting from 0).
class SoundRecorder : public ISoundService {
public:
    bool IsMuted() const override { return false; }
    void Mute(bool) override {}
    void PlayOneShot(std::string_view key) override { played.emplace_back(key); }
    void PlayLoop(std::string_view) override {}
    void StopLoop(std::string_view) override {}
    std::vector<std::string> played;
};

TEST_F(AutoSkinSwitcherTest, ThePlayersToggleShowsByTheRemoteSwitchAndStoresEachFlip) {
    SoundRecorder sound;
    ServiceLocator::Register<ISoundService>(&sound);
    Saves::AutoSkinSwitcherEnabled().SetValue(0);
    Start(2);
    auto* object = Engine::GameObject::Create("AutoSkinToggle");
    auto* toggle = object->AddComponent<Engine::Toggle>();
    auto* widget = object->AddComponent<UIWidgetAutoSkinSwitcherToggle>();
    widget->SetToggle(toggle);
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_FALSE(toggle->IsOn()) << "the stored choice";

    toggle->SetIsOn(true);
    EXPECT_EQ(Saves::AutoSkinSwitcherEnabled().Value(), 1);
    EXPECT_EQ(sound.played, (std::vector<std::string>{"SHOP_ITEMS_SELECT"}));
    EXPECT_EQ(switcher->Data()._manikins, (std::vector<int32_t>{2, 3})) << "switched on: a fresh pool";
    Win();
    Win();
    EXPECT_NE(Saves::ManikinsSkin().Value(), 0) << "on again, it counts and switches";

    toggle->SetIsOn(false);
    EXPECT_EQ(Saves::AutoSkinSwitcherEnabled().Value(), 0);
    const int32_t skin = Saves::ManikinsSkin().Value();
    Win();
    Win();
    EXPECT_EQ(Saves::ManikinsSkin().Value(), skin) << "off: no count, no switch";

    switches.Set(RemoteSwitch::AutoChangeSkins, 0);
    MessageExt::DispatchMessage(nullptr, AppMessages::MessageDebugFirebaseConfigUpdated{});
    EXPECT_FALSE(object->ActiveSelf());
    toggle->SetIsOn(true);  // hidden: no longer listened to
    EXPECT_EQ(Saves::AutoSkinSwitcherEnabled().Value(), 0);
    switches.Set(RemoteSwitch::AutoChangeSkins, 1);
    MessageExt::DispatchMessage(nullptr, AppMessages::MessageDebugFirebaseConfigUpdated{});
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_FALSE(toggle->IsOn()) << "shown again with the stored choice";
    Engine::GameObject::Destroy(object);
}

}  // namespace
}  // namespace Woolvane
