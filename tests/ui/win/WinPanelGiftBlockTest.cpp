// The gift block on the win panel as a player meets it: the object that fills and is taken, the
// gift box that is opened, their timings and ready messages, the level the object is granted
// for, a rope gift the store can no longer give, a record of a kind the block does not know, and a
// language change while it shows.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/Localization.h"
#include "engine/Time.h"
#include "framework/PrefsInt.h"
#include "framework/Saves.h"
#include "framework/UIMessages.h"
#include "meta/gifts/GiftManager.h"
#include "meta/gifts/ObjectManager.h"
#include "support/LogCapture.h"
#include "support/StoreItems.h"
#include "ui/MenuFixture.h"
#include "ui/win/UIGiftData.h"
#include "ui/win/UIWidgetGift.h"
#include "ui/win/WinPanelTemplate.h"
#include "ui/store/StoreItemSettings.h"
#include "ui/store/StoreManager.h"
#include "ui/store/StoreUtility.h"

namespace Woolvane {
namespace {

constexpr const char* Card = "UI/WinPanel/Content/SafeArea/Card/";

using Testing::StoreItem;

class WinPanelGiftBlockTest : public Testing::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        Engine::Localization::Load();
        ready = std::make_unique<Testing::MessageLog<UIMessages::MessageUIWinPanelIsReadyToBeClosed>>();
        BuildMenu(false);
        ui->AddPanelTemplate(PanelId::WinPanel, [](Engine::GameObject* parent) { return WinPanelTemplate::Build(parent, {}); });
        items = std::make_shared<const StorePageSettings>(std::vector<StorePage>{StorePage(
            "Items0", {StoreItem("StoreItem0", 0, GiftType::Cap, false),
                       StoreItem("StoreItem1", 1, GiftType::Mitten, true),
                       StoreItem("StoreItem2", 2, GiftType::Pants, true)})});
        ropes = std::make_shared<const StorePageSettings>(std::vector<StorePage>{
            StorePage("Ropes0", {StoreItem("StoreRope0", 0, GiftType::Rope_0, false),
                                 StoreItem("StoreRope1", 1, GiftType::Rope_1, true)})});
        Engine::GameObject::Create("StoreManager")->AddComponent<StoreManager>()->Setup(items, ropes);
        objects = Engine::GameObject::Create("ObjectManager")->AddComponent<ObjectManager>();
        objects->SetObjectsUnlockOrder(items);
        gifts = Engine::GameObject::Create("GiftManager")->AddComponent<GiftManager>();
    }

    // Opens the win panel with the record; the block's clock starts here.
    void Open(std::shared_ptr<IDataProvider> data) {
        ui->Open(PanelId::WinPanel, std::move(data));
        start = Engine::Time::GameTime();
    }
    double Elapsed() const { return Engine::Time::GameTime() - start; }
    void RunTo(double seconds) {
        while (Elapsed() < seconds) RunFrames(1);
    }
    // Runs on until the condition holds; the seconds since opening then (or -1 after limit).
    double TimeWhen(const std::function<bool()>& condition, double limit = 10) {
        while (!condition()) {
            if (Elapsed() > limit) return -1;
            RunFrames(1);
        }
        return Elapsed();
    }
    std::string Percent() const {
        return Engine::GameObject::Find(std::string(Card) + "Object/Percents/Text")->GetComponent<Engine::Text>()->GetText();
    }
    std::string Header() const {
        return Engine::GameObject::Find(std::string(Card) + "Header/Title")->GetComponent<Engine::Text>()->GetText();
    }
    size_t Ready() const { return ready->messages.size(); }

    std::shared_ptr<const StorePageSettings> items, ropes;
    ObjectManager* objects = nullptr;
    GiftManager* gifts = nullptr;
    std::unique_ptr<Testing::MessageLog<UIMessages::MessageUIWinPanelIsReadyToBeClosed>> ready;
    double start = 0;
};

// Level 3 completes the first object: 66 % counts to 100 % from 0.25 s to 1.25 s, the percentage
// goes at 2.0 s, the get-it button shows at 3.0 s; taking it grants the object, and the block
// says once, 2 s later, that the panel may close.
TEST_F(WinPanelGiftBlockTest, ACompletedObjectCountsUpIsTakenAndCloses) {
    Open(gifts->CreateUIGiftData(3));
    RunTo(0.2);
    EXPECT_EQ(Percent(), "66%");
    RunTo(0.6);
    const int midCount = std::stoi(Percent());
    EXPECT_GT(midCount, 66);
    EXPECT_LT(midCount, 100);
    RunTo(1.0);
    EXPECT_NE(Percent(), "100%");
    RunTo(1.3);
    EXPECT_EQ(Percent(), "100%");
    EXPECT_NEAR(TimeWhen([&] { return !IsShown(std::string(Card) + "Object/Percents"); }), 2.0, 0.05);
    EXPECT_FALSE(IsShown(std::string(Card) + "MainButton"));
    EXPECT_NEAR(TimeWhen([&] { return IsShown(std::string(Card) + "MainButton"); }), 3.0, 0.05);
    EXPECT_EQ(Header(), "Victory!");
    RunTo(3.6);
    EXPECT_EQ(Ready(), 0u);
    EXPECT_TRUE(StoreUtility::IsLocked(*items->GetAllItems()[1]));

    TapObject(std::string(Card) + "MainButton");
    const double pressed = Elapsed();
    EXPECT_FALSE(StoreUtility::IsLocked(*items->GetAllItems()[1]));
    EXPECT_EQ(Saves::SelectedStoreItem().Value(), "StoreItem1");
    EXPECT_EQ(Saves::StoreNotificationTab0().Value(), 1);
    EXPECT_TRUE(IsShown(std::string(Card) + "ContinueButton"));
    EXPECT_NEAR(TimeWhen([&] { return Ready() > 0; }) - pressed, 2.0, 0.05);
    RunTo(pressed + 4);
    EXPECT_EQ(Ready(), 1u);
}

// The box's boosts: opening adds 5 undo steps or 35 coins, the message (with the coin for coins)
// follows 0.8 s later, and the block is ready 3.25 s after the opening.
TEST_F(WinPanelGiftBlockTest, TheBoostGiftsAddTheirAmountAndCloseThemselves) {
    struct Case {
        GiftType gift;
        PrefsInt& (*stock)();
        int32_t added;
        const char* message;
        bool coin;
    } cases[] = {{GiftType::Rollbacks, &Saves::RollbacksCount, 5, "+5 undo moves", false},
                 {GiftType::Money, &Saves::HardCurrency, 35, "+35", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.gift));
        c.stock().SetValue(2);
        const int32_t shownBefore = Saves::GiftShownCount().Value();
        gifts->FirstGifts = {GiftType::Rollbacks};
        auto data = std::static_pointer_cast<UIGiftData>(gifts->CreateUIGiftData(5));
        ASSERT_EQ(data->Type, WinType::Gift);
        data->GiftType = c.gift;
        Open(data);
        TimeWhen([&] { return IsShown(std::string(Card) + "MainButton"); });
        RunTo(Elapsed() + 0.5);
        const size_t readyBefore = Ready();
        TapObject(std::string(Card) + "MainButton");
        const double opened = Elapsed();
        EXPECT_EQ(c.stock().Value(), 2 + c.added);
        EXPECT_EQ(Saves::GiftShownCount().Value(), shownBefore + 1);
        EXPECT_EQ(Header(), "Boost!");
        EXPECT_NEAR(TimeWhen([&] { return IsShown(std::string(Card) + "Message"); }) - opened, 0.8, 0.05);
        EXPECT_EQ(Engine::GameObject::Find(std::string(Card) + "Message/Text")->GetComponent<Engine::Text>()->GetText(),
                  c.message);
        EXPECT_EQ(IsShown(std::string(Card) + "Message/Coin"), c.coin);
        EXPECT_NEAR(TimeWhen([&] { return Ready() > readyBefore; }) - opened, 3.25, 0.05);
    }
}

// The object asked for a video: declining closes the block at once and grants nothing.
TEST_F(WinPanelGiftBlockTest, DecliningTheVideoObjectClosesWithoutGranting) {
    auto data = gifts->CreateUIGiftData(8);
    ASSERT_EQ(static_cast<UIGiftData&>(*data).Type, WinType::ObjectFillingCompleteWithAd);
    Open(data);
    TimeWhen([&] { return IsShown(std::string(Card) + "DeclineButton"); });
    EXPECT_TRUE(IsShown(std::string(Card) + "AdButton"));
    EXPECT_FALSE(IsShown(std::string(Card) + "MainButton"));
    TapObject(std::string(Card) + "DeclineButton");
    EXPECT_EQ(Ready(), 1u);
    EXPECT_TRUE(StoreUtility::IsLocked(*items->GetAllItems()[1]));
}

// A box holding the prepared rope unlocks and selects it when opened and announces it.
TEST_F(WinPanelGiftBlockTest, ABoxWithARopeGrantsIt) {
    gifts->FirstGifts = {GiftType::Rope_1};
    auto data = gifts->CreateUIGiftData(5);
    ASSERT_EQ(static_cast<UIGiftData&>(*data).GiftType, GiftType::Rope_1);
    Open(data);
    TimeWhen([&] { return IsShown(std::string(Card) + "MainButton"); });
    RunTo(Elapsed() + 0.5);
    TapObject(std::string(Card) + "MainButton");
    EXPECT_FALSE(StoreUtility::IsLocked(*ropes->GetAllItems()[1]));
    EXPECT_EQ(Saves::SelectedStoreRope().Value(), "StoreRope1");
    EXPECT_EQ(Header(), "New ropes!");
}

// A box whose rope the player already owns gives undo steps, and says so, instead of announcing
// a rope it does not grant.
TEST_F(WinPanelGiftBlockTest, ABoxWhoseRopeIsOwnedGivesUndoSteps) {
    auto data = std::make_shared<UIGiftData>();
    data->Type = WinType::Gift;
    data->GiftType = GiftType::Rope_1;
    StoreManager::SetLastGift(GiftType::Rope_1);
    StoreUtility::SetLock(*ropes->GetAllItems()[1], false);
    const int32_t undo = Saves::RollbacksCount().Value();
    Open(data);
    TimeWhen([&] { return IsShown(std::string(Card) + "MainButton"); });
    RunTo(Elapsed() + 0.5);
    TapObject(std::string(Card) + "MainButton");
    EXPECT_EQ(Saves::RollbacksCount().Value(), undo + 5);
    RunTo(Elapsed() + 1);
    const std::string message =
        Engine::GameObject::Find(std::string(Card) + "Message/Text")->GetComponent<Engine::Text>()->GetText();
    EXPECT_NE(message.find('5'), std::string::npos) << message;
}

// With every object unlocked, the object shown for L is the one selected for the same L (not the
// stored count of levels, which includes skipped ones).
TEST_F(WinPanelGiftBlockTest, TheObjectGrantedIsTheOneShownForTheSameLevel) {
    for (const ItemSettingsPtr& item : items->GetAllItems()) StoreUtility::SetLock(*item, false);
    Saves::LevelComplete().SetValue(13);  // 5 of them skipped: L = 8
    Saves::SkippedLevelsCount().SetValue(5);
    auto data = gifts->CreateUIGiftData(8);
    const GiftType shown = static_cast<UIGiftData&>(*data).GiftType;
    Open(data);
    TimeWhen([&] { return IsShown(std::string(Card) + "AdButton"); });
    Engine::GameObject::Find("UI/WinPanel")->GetComponent<UIWidgetGift>()->OnMainButtonPressed();
    RunFrames(2);
    EXPECT_EQ(StoreUtility::FindById(*items, Saves::SelectedStoreItem().Value())->GiftType(), shown);
}

// A record of a kind the block does not know shows nothing but lets the win sequence go on.
TEST_F(WinPanelGiftBlockTest, AnUnknownKindIsReadyAtOnce) {
    LogCapture log;
    auto data = std::make_shared<UIGiftData>();
    data->Type = WinType::NoGift;
    Open(data);
    RunFrames(1);
    EXPECT_EQ(Ready(), 1u);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, {"Gift block", "unknown kind"}));
    EXPECT_FALSE(IsShown(std::string(Card) + "MainButton"));
}

}  // namespace
}  // namespace Woolvane

namespace Woolvane {
namespace {

// A language change while the coins message shows writes header, message and buttons again in
// the new language, from the terms they were shown with.
TEST_F(WinPanelGiftBlockTest, ALanguageChangeRewritesTheShownTexts) {
    auto data = std::make_shared<UIGiftData>();
    data->Type = WinType::Gift;
    data->GiftType = GiftType::Money;
    Open(data);
    TimeWhen([&] { return IsShown(std::string(Card) + "MainButton"); });
    RunTo(Elapsed() + 0.5);
    TapObject(std::string(Card) + "MainButton");
    RunTo(Elapsed() + 1);
    ASSERT_EQ(Header(), "Boost!");
    ASSERT_TRUE(Engine::Localization::SetCurrentLanguage("Japanese"));
    MessageExt::DispatchMessage(this, Localization::MessageLanguageChanged{1});
    EXPECT_EQ(Header(), "ブースト！");
    EXPECT_EQ(Engine::GameObject::Find(std::string(Card) + "Message/Text")->GetComponent<Engine::Text>()->GetText(), "+35");
    EXPECT_EQ(Engine::GameObject::Find(std::string(Card) + "ContinueButton")
                  ->GetComponentInChildren<Engine::Text>()
                  ->GetText(),
              "続ける");
}

}  // namespace
}  // namespace Woolvane
