// What a won level gives: the kind of block and the bar's fill by level, the scripted first gift
// boxes and "GiftShownCount", the random box, a rope nobody can be given, the leaderboard
// panel's record, and the objects in their unlock order (granted, cycled, committed, and an
// empty unlock order).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "framework/PrefsFixture.h"
#include "framework/Saves.h"
#include "meta/gifts/GiftManager.h"
#include "meta/gifts/ObjectManager.h"
#include "support/LogCapture.h"
#include "support/StoreItems.h"
#include "ui/store/StoreItemSettings.h"
#include "ui/store/StoreManager.h"
#include "ui/store/StoreUtility.h"

namespace Woolvane {
namespace {

using Testing::StoreItem;

class GiftManagerTest : public PrefsFixture {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        items = std::make_shared<const StorePageSettings>(std::vector<StorePage>{
            StorePage("Items0", {StoreItem("StoreItem0", 0, GiftType::Cap, false),
                                 StoreItem("StoreItem1", 1, GiftType::Mitten, true)}),
            StorePage("Items1", {StoreItem("StoreItem2", 2, GiftType::Pants, true)})});
        ropes = std::make_shared<const StorePageSettings>(std::vector<StorePage>{StorePage(
            "Ropes0", {StoreItem("StoreRope0", 0, GiftType::Rope_0, false),
                       StoreItem("StoreRope1", 1, GiftType::Rope_1, true),
                       StoreItem("StoreRope2", 2, GiftType::Rope_2, true)})});
        Engine::GameObject::Create("StoreManager")->AddComponent<StoreManager>()->Setup(items, ropes);
        objects = Engine::GameObject::Create("ObjectManager")->AddComponent<ObjectManager>();
        objects->SetObjectsUnlockOrder(items);
        gifts = Engine::GameObject::Create("GiftManager")->AddComponent<GiftManager>();
    }
    UIGiftData Data(int32_t level) { return static_cast<UIGiftData&>(*gifts->CreateUIGiftData(level)); }
    void UnlockAll(const StorePageSettings& store) {
        for (const ItemSettingsPtr& item : store.GetAllItems()) StoreUtility::SetLock(*item, false);
    }

    std::shared_ptr<const StorePageSettings> items, ropes;
    ObjectManager* objects = nullptr;
    GiftManager* gifts = nullptr;
};

TEST_F(GiftManagerTest, KindAndFillFollowTheFiveLevelCycle) {
    struct Case {
        int32_t level;
        WinType type;
        float from, to;
    } cases[] = {
        {1, WinType::ObjectFilling, 0.f, 1.f / 3},
        {2, WinType::ObjectFilling, 1.f / 3, 2.f / 3},
        {3, WinType::ObjectFillingComplete, 2.f / 3, 1.f},
        {4, WinType::ObjectFilling, 0.f, 0.25f},
        {5, WinType::Gift, 1.f, 1.f},
        {6, WinType::ObjectFilling, 0.25f, 0.5f},
        {7, WinType::ObjectFilling, 0.5f, 0.75f},
        {8, WinType::ObjectFillingCompleteWithAd, 0.75f, 1.f},
        {9, WinType::ObjectFilling, 0.f, 0.25f},
        {10, WinType::GiftWithAd, 1.f, 1.f},
        {11, WinType::ObjectFilling, 0.25f, 0.5f},
        {12, WinType::ObjectFilling, 0.5f, 0.75f},
        {13, WinType::ObjectFillingCompleteWithAd, 0.75f, 1.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("L = " + std::to_string(c.level));
        EXPECT_EQ(gifts->GetWinType(c.level), c.type);
        EXPECT_FLOAT_EQ(gifts->GetStartFill(c.level), c.from);
        EXPECT_FLOAT_EQ(gifts->GetEndFill(c.level), c.to);
    }
}

// The scripted boxes come first, one per box opened; the same one is offered until it is opened.
TEST_F(GiftManagerTest, TheFirstBoxesGiveTheScriptedGiftsByTheOpenedCount) {
    gifts->FirstGifts = {GiftType::Rope_2, GiftType::Rope_0, GiftType::Rollbacks};  // Rope_0 is not locked
    UIGiftData first = Data(5);
    EXPECT_EQ(first.GiftType, GiftType::Rope_2);
    EXPECT_EQ(first.Level, 5);
    ASSERT_NE(StoreManager::LastGift(), nullptr);
    EXPECT_EQ(StoreManager::LastGift()->GiftType(), GiftType::Rope_2);
    EXPECT_EQ(Data(5).GiftType, GiftType::Rope_2) << "not opened yet: offered again";
    Saves::GiftShownCount().SetValue(1);
    EXPECT_EQ(Data(10).GiftType, GiftType::Rollbacks);
    EXPECT_EQ(gifts->FirstGiftsPrepared, (std::vector<GiftType>{GiftType::Rope_2, GiftType::Rollbacks}));
}

// Past the scripted boxes: undo steps with 0.8 when the stock is empty, else 0.2; else a locked rope.
TEST_F(GiftManagerTest, TheRandomBoxFavoursUndoStepsWhenTheStockIsEmpty) {
    for (const auto& [stock, chance] : {std::pair{0, 0.8}, std::pair{3, 0.2}}) {
        Saves::RollbacksCount().SetValue(stock);
        int rollbacks = 0;
        constexpr int Draws = 2000;
        for (int i = 0; i < Draws; ++i) {
            const GiftType gift = gifts->GetGiftFromGiftBox();
            if (gift == GiftType::Rollbacks) {
                ++rollbacks;
            } else {
                EXPECT_TRUE(gift == GiftType::Rope_1 || gift == GiftType::Rope_2) << static_cast<int>(gift);
            }
        }
        EXPECT_NEAR(static_cast<double>(rollbacks) / Draws, chance, 0.04) << "stock " << stock;
    }
}

// Every rope owned: no box announces a rope it cannot give.
TEST_F(GiftManagerTest, WithEveryRopeOwnedTheBoxHoldsUndoSteps) {
    UnlockAll(*ropes);
    Saves::RollbacksCount().SetValue(3);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(gifts->GetGiftFromGiftBox(), GiftType::Rollbacks);
    gifts->FirstGifts = {GiftType::Rope_1};
    EXPECT_EQ(Data(5).GiftType, GiftType::Rollbacks) << "the scripted rope is owned already";
}

TEST_F(GiftManagerTest, TheLeaderboardRecordOffersTheMultiplierByLevel) {
    EXPECT_EQ(gifts->CreateUIWinLeaderboardData(1)->PrizeMultiplierType, PrizeMultiplierType::Skip);
    EXPECT_EQ(gifts->CreateUIWinLeaderboardData(2)->PrizeMultiplierType, PrizeMultiplierType::Free);
    EXPECT_EQ(gifts->CreateUIWinLeaderboardData(3)->PrizeMultiplierType, PrizeMultiplierType::PerAds);
}

// The objects unlock in page order; the grant is committed at once, so a process killed straight
// after the coins and the unlock keeps both.
TEST_F(GiftManagerTest, ObjectsUnlockInOrderAndTheGrantIsCommitted) {
    EXPECT_EQ(Data(1).GiftType, GiftType::Mitten);
    Saves::HardCurrency().Add(35);
    objects->UnlockTargetObj(3, false);
    const auto rows = CommittedRows();
    ASSERT_TRUE(rows.contains("StoreItem1Locked"));
    EXPECT_EQ(rows.at("StoreItem1Locked").second, "0");
    EXPECT_EQ(rows.at("HardCurrency").second, "35");
    EXPECT_EQ(rows.at("SelectedStoreItem").second, "StoreItem1");
    EXPECT_EQ(rows.at("ManikinsSkin").second, "1");
    EXPECT_EQ(rows.at("StoreNotificationTab0").second, "1");
    EXPECT_EQ(objects->GetUnlockTarget(4), GiftType::Pants);
}

// All unlocked: the object cycles every five levels and completing one only selects it.
TEST_F(GiftManagerTest, WithEveryObjectUnlockedTheObjectCyclesAndIsOnlySelected) {
    UnlockAll(*items);
    Saves::StoreNotificationTab0().SetValue(0);
    struct Case {
        int32_t level;
        GiftType object;
    } cases[] = {{3, GiftType::Mitten}, {4, GiftType::Pants}, {8, GiftType::Pants}, {9, GiftType::Cap},
                 {13, GiftType::Cap}};
    for (const Case& c : cases) EXPECT_EQ(objects->GetUnlockTarget(c.level), c.object) << "L = " << c.level;
    objects->UnlockTargetObj(8, true);
    EXPECT_EQ(Saves::SelectedStoreItem().Value(), "StoreItem2");
    EXPECT_EQ(Saves::StoreNotificationTab0().Value(), 0);
}

TEST_F(GiftManagerTest, AnEmptyUnlockOrderHasNoObject) {
    objects->SetObjectsUnlockOrder(std::make_shared<const StorePageSettings>());
    LogCapture log;
    EXPECT_EQ(Data(1).GiftType, GiftType::None);
    objects->UnlockTargetObj(3, false);
    EXPECT_EQ(Saves::SelectedStoreItem().Value(), "StoreItem0");
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, {"unlock order has no items"}));
}

}  // namespace
}  // namespace Woolvane
