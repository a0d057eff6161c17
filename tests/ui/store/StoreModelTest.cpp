// The store model: selecting, unlocking and drawing skins over a small two-page store, the gift
// hooks, the developer locks, the committed writes, the two stored copies of a selection kept in
// step (and repaired at start), and broken store files falling back to something playable.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/PreferenceStore.h"
#include "framework/PrefsFixture.h"
#include "framework/Saves.h"
#include "support/LogCapture.h"
#include "support/RecordingVeltrics.h"
#include "support/ScratchDir.h"
#include "support/StoreItems.h"
#include "ui/store/StoreItemSettings.h"
#include "ui/store/StoreManager.h"
#include "ui/store/StoreUtility.h"

namespace Woolvane {
namespace {

using Engine::LogLevel;

using Testing::StoreItem;

// Manikins: page 0 StoreItem0 (skin 0, unlocked), StoreItem1 (skin 1, locked); page 1
// StoreItem2 (skin 2, unlocked), StoreItem3 (skin 3, video 2, configured unlocked).
std::shared_ptr<const StorePageSettings> Manikins() {
    // StoreItem3 is configured unlocked, but its two videos make it count as locked from the first
    // touch. These settings hold the configuration only; current locks and video counts live in
    // the preferences, so building the pages again resets nothing.
    return std::make_shared<const StorePageSettings>(std::vector<StorePage>{
        StorePage("Items0", {StoreItem("StoreItem0", 0, GiftType::Cap, false),
                             StoreItem("StoreItem1", 1, GiftType::Mitten, true)}),
        StorePage("Items1", {StoreItem("StoreItem2", 2, GiftType::Pants, false),
                             StoreItem("StoreItem3", 3, GiftType::Shirt, false, 2)})});
}

// Ropes: page 0 StoreRope0 (rope 0, unlocked), StoreRope1 (rope 1, locked); page 1 StoreRope4
// (rope 4, locked).
std::shared_ptr<const StorePageSettings> Ropes() {
    // The numbers jump from 1 to 4 so that a rope number cannot be mistaken for a position: rope 4
    // is the third item of the store, at page 1, position 0.
    return std::make_shared<const StorePageSettings>(std::vector<StorePage>{
        StorePage("Ropes0", {StoreItem("StoreRope0", 0, GiftType::Rope_0, false),
                             StoreItem("StoreRope1", 1, GiftType::Rope_1, true)}),
        StorePage("Ropes1", {StoreItem("StoreRope4", 4, GiftType::Rope_4, true)})});
}

// StoreUtility works on bare settings and the saves, so several tests need no manager. The gift
// hooks and the developer locks go through one, which is what MakeManager is for.
class StoreModelTest : public PrefsFixture {
protected:
    StoreManager* MakeManager() {
        auto* manager = Engine::GameObject::Create("StoreManager")->AddComponent<StoreManager>();
        // Setup hands over the stores and is also where the stored copies of each selection are
        // compared and repaired, so saved values under test must be in place before this call.
        manager->Setup(Manikins(), Ropes());
        return manager;
    }
    // The change events of the four selection values, in the order they are raised.
    void RecordSelectionWrites() {
        // All four listeners append to one list, so a single comparison shows what was written, in
        // which order across the different values, and that nothing else was.
        skinWrites = Saves::ManikinsSkin().OnChanged().Subscribe([this](int32_t v) { writes.push_back("ManikinsSkin=" + std::to_string(v)); });
        itemWrites = Saves::SelectedStoreItem().OnChanged().Subscribe([this](const std::string& v) { writes.push_back("SelectedStoreItem=" + v); });
        ropeWrites = Saves::RopeSkin().OnChanged().Subscribe([this](int32_t v) { writes.push_back("RopeSkin=" + std::to_string(v)); });
        storeRopeWrites = Saves::SelectedStoreRope().OnChanged().Subscribe([this](const std::string& v) { writes.push_back("SelectedStoreRope=" + v); });
    }
    // Reads the committed rows and not Saves, so a value that is set but not yet committed does
    // not pass. A missing row gives a marker that no expected value equals.
    std::string Committed(const std::string& key) {
        auto rows = CommittedRows();
        auto it = rows.find(key);
        return it == rows.end() ? "<absent>" : it->second.second;
    }
    std::vector<std::string> writes;
    Engine::Subscription skinWrites;
    Engine::Subscription itemWrites;
    Engine::Subscription ropeWrites;
    Engine::Subscription storeRopeWrites;
};

TEST_F(StoreModelTest, SelectingAManikinIsRefusedForTheCurrentALockedOrAnUnknownSkin) {
    auto items = Manikins();
    struct Case {
        const char* what;
        int32_t skin;
        bool selected;
        int32_t number;
        const char* id;
    } cases[] = {
        {"the selected skin", 0, false, 0, "StoreItem0"},
        {"a locked skin", 1, false, 0, "StoreItem0"},
        {"a video skin (stored locked on first touch)", 3, false, 0, "StoreItem0"},
        {"a skin no item has", 7, false, 0, "StoreItem0"},
        {"an unlocked skin on page 1", 2, true, 2, "StoreItem2"},
    };
    RecordSelectionWrites();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from StoreItem0 as the selection. These writes can raise change events
        // of their own, so the list is cleared after them and not before.
        Saves::ManikinsSkin().SetValue(0);
        Saves::SelectedStoreItem().SetValue("StoreItem0");
        writes.clear();
        EXPECT_EQ(StoreUtility::TrySelectManikin(*items, c.skin), c.selected);
        EXPECT_EQ(Saves::ManikinsSkin().Value(), c.number);
        EXPECT_EQ(Saves::SelectedStoreItem().Value(), c.id);
        if (c.selected) {
            // The expected writes are spelled out for skin 2, the one row that succeeds; another
            // accepted row would need its own pair.
            EXPECT_EQ(writes, (std::vector<std::string>{"ManikinsSkin=2", "SelectedStoreItem=StoreItem2"}));
        } else {
            EXPECT_TRUE(writes.empty());
        }
    }
    // Skin 3 is missing from the list although its configuration says unlocked, because its videos
    // have not been watched.
    EXPECT_EQ(StoreUtility::GetAllUnlockedManikinsIds(*items), (std::vector<int32_t>{0, 2}));
}

// The order matters when the process dies between the two writes. The new number then stands
// beside the old Id, and the repair at the next start lets the number win, so the new selection
// survives. Written the other way round, the old number would win and the selection would be lost.
TEST_F(StoreModelTest, EverySelectionWritesTheNumberBeforeTheId) {
    StoreManager* manager = MakeManager();
    RecordSelectionWrites();
    // The cases share one state and run in order: rope 4 is selected and then replaced by rope 1,
    // and skin 2 is selected before the developer lock takes the selection back to skin 0.
    struct Case {
        const char* what;
        std::function<void()> act;
        std::vector<std::string> expected;
    } cases[] = {
        {"granting a rope", [] { EXPECT_TRUE(StoreUtility::TryUnlockAndSelectRope(StoreManager::Instance()->Ropes(), 4, true)); },
         {"RopeSkin=4", "SelectedStoreRope=StoreRope4"}},
        {"opening the gift box", [] { StoreManager::SetLastGift(GiftType::Rope_1); StoreManager::UnlockLastGift(false); },
         {"RopeSkin=1", "SelectedStoreRope=StoreRope1"}},
        {"selecting a manikin", [] { EXPECT_TRUE(StoreUtility::TrySelectManikin(StoreManager::Instance()->Items(), 2)); },
         {"ManikinsSkin=2", "SelectedStoreItem=StoreItem2"}},
        {"the developer lock", [manager] { manager->LockStoreManikins(StoreType::Items, true); },
         {"ManikinsSkin=0", "SelectedStoreItem=StoreItem0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writes.clear();
        c.act();
        EXPECT_EQ(writes, c.expected);
    }
}

TEST_F(StoreModelTest, GrantingARopeWithoutSelectingItOnlyUnlocksIt) {
    auto ropes = Ropes();
    RecordSelectionWrites();
    EXPECT_TRUE(StoreUtility::TryUnlockAndSelectRope(*ropes, 1, false));
    EXPECT_FALSE(StoreUtility::IsLocked(*ropes->StorePages()[0].Items()[1]));
    EXPECT_TRUE(writes.empty());
    // No rope has the number 8, so the grant fails without a write even though selecting was asked
    // for, and the sprite lookup gives null.
    EXPECT_FALSE(StoreUtility::TryUnlockAndSelectRope(*ropes, 8, true));
    EXPECT_TRUE(writes.empty());
    EXPECT_EQ(StoreUtility::GetRopeSprite(*ropes, 8), nullptr);
}

TEST_F(StoreModelTest, TheStoreOpensOnThePageOfTheSelectionOrOnPage0) {
    auto items = Manikins();
    auto ropes = Ropes();
    struct Case {
        const char* item;
        const char* rope;
        int32_t itemsPage;
        int32_t ropesPage;
    } cases[] = {
        {"StoreItem0", "StoreRope0", 0, 0},
        {"StoreItem3", "StoreRope4", 1, 1},
        {"NoSuchItem", "storerope4", 0, 0},  // unknown, and compared exactly
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // Only the Ids are set here; the skin numbers stay as they were. The page is therefore
        // found by Id alone: StoreItem3 and StoreRope4 both lead to page 1.
        Saves::SelectedStoreItem().SetValue(c.item);
        Saves::SelectedStoreRope().SetValue(c.rope);
        // The store type picks which saved Id is looked up, so it has to match the settings passed
        // beside it.
        EXPECT_EQ(StoreUtility::GetPageIndexOfCurrentSelectedItem(*items, StoreType::Items), c.itemsPage);
        EXPECT_EQ(StoreUtility::GetPageIndexOfCurrentSelectedItem(*ropes, StoreType::Ropes), c.ropesPage);
    }
}

TEST_F(StoreModelTest, TheGiftBoxUnlocksItsRopeOnceAndReportsIt) {
    auto veltrics = Testing::RecordingVeltrics::Bind();
    MakeManager();
    StoreManager::SetLastGift(GiftType::Rope_4);
    ASSERT_NE(StoreManager::LastGift(), nullptr);
    LogCapture log;
    int tabRaised = 0;
    // Counts the events as well as the value, since a final value of 1 would look the same after
    // one raise or two.
    auto tabListener = Saves::StoreNotificationTab1().OnChanged().Subscribe([&](int32_t) { ++tabRaised; });

    StoreManager::UnlockLastGift(true);
    // The gift stays prepared after the first opening, so this call meets a rope that is already
    // unlocked. It still writes its log line, which makes two, but must not report or raise the
    // tab again.
    StoreManager::UnlockLastGift(true);

    EXPECT_FALSE(StoreManager::IsLocked(*StoreManager::LastGift()));
    EXPECT_EQ(Saves::RopeSkin().Value(), 4);
    EXPECT_EQ(Saves::SelectedStoreRope().Value(), "StoreRope4");
    EXPECT_EQ(Saves::StoreNotificationTab1().Value(), 1);
    EXPECT_EQ(tabRaised, 1);
    ASSERT_EQ(veltrics->Names(), (std::vector<std::string>{"game_change_object"}));
    EXPECT_EQ(veltrics->sent[0].params["gift_type"], "reward");
    EXPECT_EQ(veltrics->sent[0].params["object_type"], "ropes");
    EXPECT_EQ(veltrics->sent[0].params["object_id"], 4);
    EXPECT_EQ(std::count_if(log.Lines().begin(), log.Lines().end(),
                            [](const Engine::LogEntry& e) { return e.text == "DEBUG OPENED GIFT UnlockLastGift()"; }),
              2);
}

TEST_F(StoreModelTest, RandomRopesComeFromTheLockedOnesAndAnyRopeOnceAllAreUnlocked) {
    StoreManager* manager = MakeManager();
    const std::set<int32_t> locked{1, 4};
    // The draws are random, so one is no proof; the repeats check that rope 0, which is unlocked,
    // does not turn up while others are locked.
    for (int i = 0; i < 40; ++i) {
        EXPECT_TRUE(locked.count(StoreUtility::GetRandomRopeSkinId(manager->Ropes())));
        const GiftType gift = StoreManager::GetRandomRopeGift();
        EXPECT_TRUE(gift == GiftType::Rope_1 || gift == GiftType::Rope_4);
        ASSERT_NE(StoreManager::LastGift(), nullptr);
        // Drawing a gift also prepares it: the item kept for UnlockLastGift must be the one whose
        // kind was returned.
        EXPECT_EQ(StoreManager::LastGift()->GiftType(), gift);
    }
    // The arguments are page, then position: (0, 1) is StoreRope1 and (1, 0) is StoreRope4, the
    // two ropes still locked.
    manager->SetRopeLock(0, 1, false);
    manager->SetRopeLock(1, 0, false);
    std::set<int32_t> seen;
    // If the three ropes are equally likely, the chance of missing one in 60 draws is about 3 x
    // (2/3)^60, less than one in ten billion, so the comparison with the full set is stable.
    for (int i = 0; i < 60; ++i) {
        seen.insert(StoreUtility::GetRandomRopeSkinId(manager->Ropes()));
        EXPECT_TRUE(IsRopeGift(StoreManager::GetRandomRopeGift()));
        // With nothing left to unlock a rope kind is still returned, but no gift is prepared, so
        // opening the box later changes nothing.
        EXPECT_EQ(StoreManager::LastGift(), nullptr);
    }
    EXPECT_EQ(seen, (std::set<int32_t>{0, 1, 4}));
    RecordSelectionWrites();
    StoreManager::UnlockLastGift(false);  // nothing prepared
    EXPECT_TRUE(writes.empty());
    EXPECT_EQ(Saves::StoreNotificationTab1().Value(), 0);
}

TEST_F(StoreModelTest, WithoutAManagerTheGiftHooksDoNothing) {
    // These first checks need a state with no manager alive, which is why one is made only halfway
    // through.
    EXPECT_EQ(StoreManager::GetRandomRopeGift(), GiftType::None);
    StoreManager::SetLastGift(GiftType::Rope_1);
    EXPECT_EQ(StoreManager::LastGift(), nullptr);
    MakeManager();
    StoreManager::SetLastGift(GiftType::Cap);  // a manikin kind names no rope
    EXPECT_EQ(StoreManager::LastGift(), nullptr);
}

TEST_F(StoreModelTest, TheDeveloperLockTouchesOnlyItemsConfiguredLockedAndResetsTheManikinSelection) {
    StoreManager* manager = MakeManager();
    // Sets up a state that differs from the configuration in both stores: rope 4 unlocked and
    // selected, and StoreItem1 unlocked and selected, so that the lock has something to undo and
    // something to leave alone.
    StoreUtility::TryUnlockAndSelectRope(manager->Ropes(), 4, true);
    StoreUtility::TryUnlockAndSelectRope(manager->Ropes(), 0, false);
    manager->SetObjLock(0, 1, false);
    StoreUtility::TrySelectManikin(manager->Items(), 1);

    // The type limits which items are locked, not which selection is reset: locking the ropes
    // returns the manikin to skin 0, while the rope selection stays on StoreRope4 even though that
    // rope is now locked.
    manager->LockStoreManikins(StoreType::Ropes, true);

    const auto ropes = manager->Ropes().GetAllItems();
    EXPECT_FALSE(StoreManager::IsLocked(*ropes[0]));  // configured unlocked: never touched
    EXPECT_TRUE(StoreManager::IsLocked(*ropes[1]));
    EXPECT_TRUE(StoreManager::IsLocked(*ropes[2]));  // the selected rope, now locked
    EXPECT_EQ(Saves::SelectedStoreRope().Value(), "StoreRope4");
    EXPECT_EQ(Saves::ManikinsSkin().Value(), 0);
    EXPECT_EQ(Saves::SelectedStoreItem().Value(), "StoreItem0");
    EXPECT_FALSE(StoreManager::IsLocked(*manager->Items().GetAllItems()[1]));  // the other store stays

    // The item store has pages 0 and 1 only, and page 1 of the ropes holds a single item, so one
    // call fails on the page and the other on the position.
    EXPECT_THROW(manager->SetObjLock(2, 0, true), std::out_of_range);
    EXPECT_THROW(manager->SetRopeLock(1, 1, true), std::out_of_range);
}

TEST_F(StoreModelTest, ForSaleAndTheFlatPrices) {
    auto items = Manikins();
    const auto all = items->GetAllItems();
    EXPECT_FALSE(StoreUtility::IsForSale(*all[0]));  // unlocked
    EXPECT_TRUE(StoreUtility::IsForSale(*all[1]));
    EXPECT_FALSE(StoreUtility::IsForSale(*all[3]));  // unlocked by videos
    // Locked and without videos, this item could be sold but for its last argument, so that flag
    // alone must refuse it.
    EXPECT_FALSE(StoreUtility::IsForSale(*StoreItem("NotSold", 4, GiftType::Pillow, true, 0, false)));
    // The price goes by store and takes no item, so every item of a store costs the same to unlock
    // here.
    EXPECT_EQ(StoreManager::PriceOfUnlock(StoreType::Items), 450);
    EXPECT_EQ(StoreManager::PriceOfUnlock(StoreType::Ropes), 300);
}

// Each store write is committed when it is made: a process killed straight after it keeps it.
TEST_F(StoreModelTest, EveryStoreWriteIsCommittedAtOnce) {
    StoreManager* manager = MakeManager();
    const auto items = manager->Items().GetAllItems();
    // The order matters: skin 1 can be selected in the third case only because the first one
    // unlocked StoreItem1.
    struct Case {
        const char* what;
        std::function<void()> act;
        std::vector<std::pair<std::string, std::string>> committed;
    } cases[] = {
        {"an unlock", [&] { manager->SetObjLock(0, 1, false); }, {{"StoreItem1Locked", "0"}}},
        {"a video counted", [&] { StoreUtility::SetVideoCount(*items[3], 1); }, {{"StoreItem3VideoAdsCount", "1"}}},
        {"a selection", [&] { StoreUtility::TrySelectManikin(manager->Items(), 1); },
         {{"ManikinsSkin", "1"}, {"SelectedStoreItem", "StoreItem1"}}},
        {"the gift box", [] { StoreManager::SetLastGift(GiftType::Rope_1); StoreManager::UnlockLastGift(false); },
         {{"StoreRope1Locked", "0"}, {"RopeSkin", "1"}, {"SelectedStoreRope", "StoreRope1"}, {"StoreNotificationTab1", "1"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.act();
        // Checked right after the action, with no frame run and no flush requested in between, so
        // the write itself has to commit.
        for (const auto& [key, value] : c.committed) EXPECT_EQ(Committed(key), value) << key;
    }
}

TEST_F(StoreModelTest, SelectionsAndLocksSurviveARestart) {
    {
        StoreManager* manager = MakeManager();
        manager->SetObjLock(0, 1, false);
        ASSERT_TRUE(StoreUtility::TrySelectManikin(manager->Items(), 1));
        ASSERT_TRUE(StoreUtility::TryUnlockAndSelectRope(manager->Ropes(), 4, true));
        // The old manager goes before the preferences are reopened, so the one made below is the
        // only one and takes its state from what was stored.
        Engine::GameObject::Destroy(manager->GetGameObject());
    }
    Reopen();
    // Has to exist before the second manager, because a repair would be logged during Setup. No
    // warning means that both copies of each selection came back in agreement.
    LogCapture log;
    StoreManager* manager = MakeManager();
    EXPECT_EQ(Saves::ManikinsSkin().Value(), 1);
    EXPECT_EQ(Saves::SelectedStoreItem().Value(), "StoreItem1");
    EXPECT_EQ(Saves::RopeSkin().Value(), 4);
    EXPECT_EQ(Saves::SelectedStoreRope().Value(), "StoreRope4");
    EXPECT_FALSE(StoreManager::IsLocked(*manager->Items().GetAllItems()[1]));
    EXPECT_FALSE(log.Has(LogLevel::Warning, {"Store selection"}));
    EXPECT_EQ(StoreUtility::GetPageIndexOfCurrentSelectedItem(manager->Ropes(), StoreType::Ropes), 1);
}

TEST_F(StoreModelTest, TwoStoredCopiesThatDisagreeAreRepairedByARuleAndLogged) {
    // The rule has three steps. A number that names an item wins, so 2 with StoreItem0 gives
    // StoreItem2. Otherwise an Id that names an item wins, so 9 with StoreItem2 gives skin 2. If
    // neither does, the first item of the store is taken.
    struct Case {
        const char* what;
        const char* sql;  // the stored values before the start
        int32_t number;
        const char* id;
        const char* logged;  // "" when nothing is repaired
        bool numberStoredAsRead = true;
    } cases[] = {
        {"agreeing", "INSERT INTO prefs VALUES('ManikinsSkin',2),('SelectedStoreItem','StoreItem2');", 2, "StoreItem2", ""},
        {"died between the two writes: the number wins", "INSERT INTO prefs VALUES('ManikinsSkin',2),('SelectedStoreItem','StoreItem0');",
         2, "StoreItem2", "the skin number wins"},
        {"a number no item has: the Id wins", "INSERT INTO prefs VALUES('ManikinsSkin',9),('SelectedStoreItem','StoreItem2');",
         2, "StoreItem2", "the Id wins"},
        {"neither names an item", "INSERT INTO prefs VALUES('ManikinsSkin',9),('SelectedStoreItem','Gone');", 0, "StoreItem0",
         "first item \"StoreItem0\""},
        {"a number stored as text reads as skin 0", "INSERT INTO prefs VALUES('ManikinsSkin','two'),('SelectedStoreItem','StoreItem1');",
         0, "StoreItem0", "the skin number wins", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reopen();
        // Written straight into the table, since the selection calls store matching pairs. It must
        // come after the reopening and before the manager, whose Setup compares the copies.
        Sql(std::string("DELETE FROM prefs;") + c.sql);
        LogCapture log;
        MakeManager();
        EXPECT_EQ(Saves::ManikinsSkin().Value(), c.number);
        EXPECT_EQ(Saves::SelectedStoreItem().Value(), c.id);
        // The text 'two' reads as 0 and the repair also settles on 0, so the stored text need not
        // match the chosen number; that row skips this check.
        if (c.numberStoredAsRead) {
            EXPECT_EQ(Committed("ManikinsSkin"), std::to_string(c.number));
        }
        EXPECT_EQ(Committed("SelectedStoreItem"), c.id);
        if (*c.logged) {
            EXPECT_TRUE(log.Has(LogLevel::Warning, {"Store selection", c.logged}));
        } else {
            EXPECT_FALSE(log.Has(LogLevel::Warning, {"Store selection"}));
        }
        // The delete removed the rope rows too, and a store with nothing saved must start on its
        // first rope without a repair.
        EXPECT_EQ(Saves::RopeSkin().Value(), 0);
        EXPECT_EQ(Saves::SelectedStoreRope().Value(), "StoreRope0");
        // The next case needs a start of its own, so this manager must not outlive the loop step.
        Engine::GameObject::Destroy(StoreManager::Instance()->GetGameObject());
    }
}

class StoreFilesTest : public PrefsFixture {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        // Points asset loading at a scratch folder, so LoadStores reads the files written by the
        // test and not the game's own.
        Engine::Assets::SetRoot(_assets.Path());
        // An ofstream creates no folders, so without this the writes below would fail silently.
        std::filesystem::create_directories(_assets / "store");
    }
    // The temporary stream closes at the end of the statement, so the file is complete before
    // anything loads it.
    void Write(std::string_view path, const std::string& text) { std::ofstream(_assets / std::string(path)) << text; }
    ScratchDir _assets;
};

// Nothing is escaped, so the arguments must not contain quotes or backslashes. The skin number
// goes under "_ropeId" for manikins as well as for ropes.
std::string Entry(const std::string& id, int32_t intId, const std::string& gift) {
    return R"({"_id": ")" + id + R"(", "_ropeId": )" + std::to_string(intId) + R"(, "_giftType": ")" + gift +
           R"(", "_price": 100, "_isLocked": true, "_canBeSell": true, "_videoAdsCount": 0})";
}
std::string Store(const std::string& entries) {
    return R"({"_storePages": [{"_pageType": "P0", "_storePage": "T", "_items": [)" + entries + "]}]}";
}

TEST_F(StoreFilesTest, ABrokenItemIsLeftOutAndABrokenStoreFallsBackToTheDefaultSkin) {
    struct Case {
        const char* what;
        const char* items;  // null: no file
        const char* ropes;
        std::vector<std::string> itemIds;
        std::vector<std::string> ropeIds;
        const char* logged;
    };
    const std::string goodItems = Store(Entry("StoreItem0", 0, "Cap") + "," + Entry("StoreItem5", 5, "Skirt"));
    const std::string goodRopes = Store(Entry("StoreRope0", 0, "Rope_0"));
    const std::string withBadGift = Store(Entry("StoreItem0", 0, "Cap") + "," + Entry("StoreItem1", 1, "Scarf"));
    const std::string noSuchSkin = Store(Entry("StoreItem0", 0, "Cap") + "," + Entry("StoreItem12", 12, "Hat"));
    const std::string ropeKindOnManikin = Store(Entry("StoreItem0", 0, "Cap") + "," + Entry("StoreItem1", 1, "Rope_1"));
    const std::string repeated = Store(Entry("StoreItem0", 0, "Cap") + "," + Entry("StoreItem0", 1, "Mitten"));
    // Ids must be unique across both stores, because the saved keys are built from them: a rope
    // called StoreItem5 would share its lock with the manikin of that Id. The item store keeps its
    // entry and the rope is the one left out.
    const std::string ropeWithItemId = Store(Entry("StoreRope0", 0, "Rope_0") + "," + Entry("StoreItem5", 2, "Rope_2"));
    // The number is given as a string, so the only entry is rejected and the store ends up empty.
    // The fallback is again StoreItem0, so only the logged text tells this apart from an item that
    // was loaded.
    const std::string wrongType = Store(R"({"_id": "StoreItem0", "_ropeId": "0", "_giftType": "Cap", "_price": 1,
                                          "_isLocked": false, "_canBeSell": true, "_videoAdsCount": 0})");
    // The rows keep pointers into the strings above, which therefore have to stay alive and
    // unchanged until the loop has ended.
    const Case cases[] = {
        {"good files", goodItems.c_str(), goodRopes.c_str(), {"StoreItem0", "StoreItem5"}, {"StoreRope0"}, ""},
        {"no files", nullptr, nullptr, {"StoreItem0"}, {"StoreRope0"}, "offers the default skin only"},
        {"a syntax error", "{\"_storePages\": [", goodRopes.c_str(), {"StoreItem0"}, {"StoreRope0"}, "Store configuration not loaded"},
        {"an unknown kind", withBadGift.c_str(), goodRopes.c_str(), {"StoreItem0"}, {"StoreRope0"}, "unknown \"_giftType\" \"Scarf\""},
        {"a skin the game lacks", noSuchSkin.c_str(), goodRopes.c_str(), {"StoreItem0"}, {"StoreRope0"}, "names no skin"},
        {"a rope kind in the manikin store", ropeKindOnManikin.c_str(), goodRopes.c_str(), {"StoreItem0"}, {"StoreRope0"}, "names no skin"},
        {"a repeated Id", repeated.c_str(), goodRopes.c_str(), {"StoreItem0"}, {"StoreRope0"}, "repeats the Id \"StoreItem0\""},
        {"an Id of the other store", goodItems.c_str(), ropeWithItemId.c_str(), {"StoreItem0", "StoreItem5"}, {"StoreRope0"},
         "repeats the Id \"StoreItem5\""},
        {"every item broken", wrongType.c_str(), goodRopes.c_str(), {"StoreItem0"}, {"StoreRope0"}, "has no item"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the case before wrote, since a null entry stands for a file that does not
        // exist. Removing a file that is already absent is no error.
        std::filesystem::remove(_assets / "store/StoreItems.json");
        std::filesystem::remove(_assets / "store/StoreRopes.json");
        if (c.items) Write(StorePageSettings::ItemsPath, c.items);
        if (c.ropes) Write(StorePageSettings::RopesPath, c.ropes);
        LogCapture log;
        std::shared_ptr<const StorePageSettings> items, ropes;
        // Both pointers are dereferenced below without a check, so LoadStores has to fill them
        // even when there are no files at all.
        StoreManager::LoadStores(items, ropes);
        auto ids = [](const StorePageSettings& store) {
            std::vector<std::string> list;
            for (const auto& item : store.GetAllItems()) list.push_back(item->Id());
            return list;
        };
        EXPECT_EQ(ids(*items), c.itemIds);
        EXPECT_EQ(ids(*ropes), c.ropeIds);
        if (*c.logged) {
            EXPECT_TRUE(log.Has(LogLevel::Warning, {c.logged}));
        } else {
            // No text is given to look for, so for good files this stands for no warning of any
            // kind.
            EXPECT_FALSE(log.Has(LogLevel::Warning, {}));
        }
    }
}

}  // namespace
}  // namespace Woolvane
