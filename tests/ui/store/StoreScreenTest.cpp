// The store screen over a small store (two manikin pages, one rope page): the swipe decision,
// the tab chosen by the news flags and the flags cleared on leaving, the start page, the
// roulette's timing and winner, an unlock with exactly the price in coins, a roulette cut short,
// the videos that unlock a skin, the coins for a video, the badge, and unlocks that charge coins
// in one commit with the unlock and never below zero.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/PreferenceStore.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/PrefsTransaction.h"
#include "framework/Saves.h"
#include "sdk/events/VeltricsEvents.h"
#include "support/RecordingVeltrics.h"
#include "support/StoreItems.h"
#include "ui/store/DynamicPagesCounter.h"
#include "ui/MenuFixture.h"
#include "ui/store/StoreScrollSnap.h"
#include "ui/store/BadgeNotification.h"
#include "ui/store/CloseStoreButton.h"
#include "ui/store/OpenStoreItemButton.h"
#include "ui/store/StoreController.h"
#include "ui/store/StoreItemComponent.h"
#include "ui/store/StoreManager.h"
#include "ui/store/StoreTabController.h"
#include "ui/store/StoreTemplate.h"
#include "ui/store/StoreUtility.h"
#include "ui/store/VideoAdsComponentButton.h"
#include "ui/store/WatchVideoForStarsButton.h"

namespace Woolvane {
namespace {

using Testing::StoreItem;

// A page at rest has its strip at minus its index times the page width, so page 1 rests at -100.
// The trigger of 5 % is then 5 units of travel away from the page where the swipe began.
TEST(StoreScrollSnapTest, ASwipeEndsOnTheNextPageOnlyPastTheTriggerOrWhenFast) {
    struct Case {
        const char* name;
        // Strip position at release. At -106 from page 0 the strip is one whole page and 6 units
        // along; the 6 pass the trigger, so the target is page 2. At -104 the remaining 4 do not,
        // and the target is page 1.
        float stripX;
        int cellIndex;
        // The sign gives the direction: positive moves on to the next page, negative back to the
        // previous one.
        float pressMinusRelease;
        // A fast swipe skips the trigger test: 2 units of travel are enough to change the page.
        bool fast;
        // Empty means that the swipe selects no new page and the strip returns to where it was.
        std::optional<int> target;
    };
    // Pages 100 wide, the default trigger of 5 %.
    const Case cases[] = {
        {"4 % goes back", -4, 0, 4, false, std::nullopt},
        {"6 % moves a page", -6, 0, 6, false, 1},
        {"a fast flick shorter than a page", -2, 0, 2, true, 1},
        {"1.04 pages move one", -104, 0, 104, false, 1},
        {"1.06 pages move two", -106, 0, 106, false, 2},
        {"6 % back to the previous page", -94, 1, -6, false, 0},
        {"4 % back stays", -96, 1, -4, false, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StoreScrollSnap::SwipeTarget(c.stripX, 100.f, c.cellIndex, c.pressMinusRelease, c.fast, 5.f), c.target)
            << c.name;
}

// The table covers the four combinations of the two flags. Tab 0 is the default and also wins when
// both tabs have news, so tab 1 opens in just one case.
TEST(StoreTabControllerTest, OnlyNewsOnTheRopeTabOpensIt) {
    struct Case {
        int tab0, tab1, opened;
    };
    for (const Case& c : {Case{0, 0, 0}, Case{1, 0, 0}, Case{0, 1, 1}, Case{1, 1, 0}})
        EXPECT_EQ(StoreTabController::TabToOpen(c.tab0, c.tab1), c.opened) << c.tab0 << " " << c.tab1;
}

// For n candidates there are n + 1 times, the last one being the winner shown again. Each step
// halves the distance to 0.3: 0.5, 0.4, 0.35, 0.325.
TEST(OpenStoreItemButtonTest, TheHighlightsShortenTowardsAThirdOfASecondAndTheCheapestWins) {
    EXPECT_EQ(OpenStoreItemButton::HighlightTimes(1), (std::vector<float>{0.5f, 0.4f}));
    const std::vector<float> three = OpenStoreItemButton::HighlightTimes(3);
    // Has to stop the test on a wrong size, because the loop below indexes four entries.
    ASSERT_EQ(three.size(), 4u);
    const float expected[] = {0.5f, 0.4f, 0.35f, 0.325f};
    for (size_t k = 0; k < 4; ++k) EXPECT_NEAR(three[k], expected[k], 1e-6f) << k;
    // With no candidates there is no winner to show again either, so the list is empty and not one
    // entry long.
    EXPECT_TRUE(OpenStoreItemButton::HighlightTimes(0).empty());

    // The result is a position in the given list, not a price: 150 stands at index 1. An empty
    // list gives -1, which a caller must not use as an index.
    EXPECT_EQ(OpenStoreItemButton::ChooseWinner({300, 150, 200}), 1);
    EXPECT_EQ(OpenStoreItemButton::ChooseWinner({150, 300, 150}), 0) << "a tie goes to the first in the shuffle";
    EXPECT_EQ(OpenStoreItemButton::ChooseWinner({450}), 0);
    EXPECT_EQ(OpenStoreItemButton::ChooseWinner({}), -1);
}

// The store screen as the game builds it, over two manikin pages and one rope page.
class StoreScreenTest : public Testing::MenuFixture {
protected:
    static constexpr const char* ItemsTab = "Store/SafeArea/ItemsTab";
    static constexpr const char* RopesTab = "Store/SafeArea/RopesTab";

    // The base fixture is set up first. The store's pages are built here, but the screen itself
    // waits for Open, so a test can first write the progress that the screen should start from.
    void SetUp() override {
        MenuFixture::SetUp();
        veltrics = Testing::RecordingVeltrics::Bind();
        VeltricsEvents::SetSources({[](StoreType type) { return StoreManager::PriceOfUnlock(type); }, nullptr});
        // The page slide runs on the local wall clock; here it moves only when the test says.
        Engine::WallClock::SetSource([this] { return now; });
        // Page 0 has one owned skin, two for the roulette at 200 and 150, and one that takes three
        // videos; page 1 has one at 400. These prices decide which skin wins, while the coins
        // charged for a manikin unlock are 450 whichever skin it is.
        items = std::make_shared<const StorePageSettings>(std::vector<StorePage>{
            StorePage("Items0",
                      {StoreItem("StoreItem0", 0, GiftType::Cap, false), StoreItem("StoreItem1", 1, GiftType::Mitten, true, 0, true, 200),
                       StoreItem("StoreItem2", 2, GiftType::Pants, true, 0, true, 150),
                       StoreItem("StoreItem3", 3, GiftType::Shirt, true, 3, false, 350)},
                      "StorePageItems"),
            StorePage("Items1", {StoreItem("StoreItem4", 4, GiftType::Pillow, true, 0, true, 400)}, "StorePageItems")});
        ropes = std::make_shared<const StorePageSettings>(std::vector<StorePage>{
            StorePage("Ropes0",
                      {StoreItem("StoreRope0", 0, GiftType::Rope_0, false), StoreItem("StoreRope1", 1, GiftType::Rope_1, true)},
                      "StorePageRopes")});
    }

    // Builds the screen on the first call and reuses it afterwards, so a second Open tests the
    // same objects being switched on again. The frame lets the screen settle before the checks.
    // Saved values that the opening should react to have to be written before this call.
    void Open() {
        if (!root) root = StoreTemplate::Build(nullptr, items, ropes);
        root->SetActive(true);
        RunFrames(1);
    }
    // Goes through the close button's own handler instead of switching the root off, so that
    // whatever the game does on closing happens in the test too.
    void Close() {
        Find("Store/SafeArea/CloseButton")->GetComponent<CloseStoreButton>()->OnClick();
        RunFrames(1);
    }
    // Returns null if the cell is not in the scene. The tab defaults to the manikins; pass
    // RopesTab for a rope.
    StoreItemComponent* Cell(const std::string& page, const std::string& id, const char* tab = ItemsTab) {
        Engine::GameObject* o = Find(std::string(tab) + "/Card/Pages/Content/" + page + "/" + id);
        return o ? o->GetComponent<StoreItemComponent>() : nullptr;
    }
    // Needs the screen to exist, so call it after Open. The same holds for Snap below.
    OpenStoreItemButton* Random(const char* tab = ItemsTab) {
        return Find(std::string(tab) + "/RandomUnlockButton")->GetComponent<OpenStoreItemButton>();
    }
    StoreScrollSnap* Snap(const char* tab = ItemsTab) {
        return Find(std::string(tab) + "/Card/Pages")->GetComponent<StoreScrollSnap>();
    }
    // Closes the preference store; the next use opens the same file again, as after a restart.
    static void Reopen() {
        // Whatever was not written to the file is lost by this, so values read afterwards prove
        // what a restart would find.
        Saves::Reset();
        Engine::PreferenceStore::Close();
    }
    // Each comparison adds 0 or 1, so the sum is the number of purchases reported since SetUp.
    int Buys() const {
        int buys = 0;
        for (const auto& sent : veltrics->sent) buys += sent.name == "store_buy_object";
        return buys;
    }

    void TearDown() override {
        // The clock source captures this fixture, so it must be removed before the fixture is
        // destroyed; otherwise a later use of the clock would call into a dead object.
        Engine::WallClock::ResetSource();
        MenuFixture::TearDown();
    }

    // The start value is arbitrary but fixed. Frames do not advance it, so a page slide stays in
    // progress until a test adds time here.
    Engine::WallClock::TimePoint now = std::chrono::system_clock::from_time_t(1778580000);
    std::shared_ptr<Testing::RecordingVeltrics> veltrics;
    std::shared_ptr<const StorePageSettings> items, ropes;
    // Null until the first Open, which uses that to decide whether to build the screen.
    Engine::GameObject* root = nullptr;
};

// Each flag has to survive the opening and go only when its own tab is left, either for the other
// tab or by closing the store. The badge on the tab button follows the flag.
TEST_F(StoreScreenTest, TheNewsFlagOfATabIsClearedWhenThePlayerLeavesItNotWhenItOpens) {
    Saves::StoreNotificationTab0().SetValue(1);
    Saves::StoreNotificationTab1().SetValue(1);
    Open();
    EXPECT_TRUE(IsShown(ItemsTab)) << "news on both tabs opens the manikin tab";
    EXPECT_FALSE(IsShown(RopesTab));
    EXPECT_EQ(Saves::StoreNotificationTab0().Value(), 1);
    EXPECT_TRUE(IsShown("Store/SafeArea/ItemsTabButton/Badge"));

    // Calls the handler of the rope tab directly. Leaving tab 0 this way clears its flag, while
    // the flag of tab 1, now on view, stays at 1.
    Find("Store/SafeArea")->GetComponent<StoreTabController>()->Tab1_pressedAndNotified();
    RunFrames(1);
    EXPECT_TRUE(IsShown(RopesTab));
    EXPECT_EQ(Saves::StoreNotificationTab0().Value(), 0) << "the manikin tab was left";
    EXPECT_EQ(Saves::StoreNotificationTab1().Value(), 1);
    EXPECT_FALSE(IsShown("Store/SafeArea/ItemsTabButton/Badge"));

    Close();
    EXPECT_EQ(Saves::StoreNotificationTab1().Value(), 0) << "the store was closed on the rope tab";
    EXPECT_FALSE(root->ActiveSelf());

    // Only the rope tab flagged: the store opens on it.
    Saves::StoreNotificationTab1().SetValue(1);
    // The screen is already built, so this shows that the tab is chosen at every opening and not
    // just when the screen is created.
    Open();
    EXPECT_TRUE(IsShown(RopesTab));
}

TEST_F(StoreScreenTest, TheStoreOpensOnThePageOfTheSelectedSkinAndClampsPastTheEnd) {
    // The selected skin must be an owned one, so the skin of the second page is unlocked before it
    // is selected.
    StoreUtility::SetLock(*items->StorePages()[1].Items()[0], false);
    Saves::SelectedStoreItem().SetValue("StoreItem4");
    Open();
    EXPECT_EQ(Snap()->CurrentIndex(), 1);
    EXPECT_EQ(Find(std::string(ItemsTab) + "/PageDots")->GetComponent<DynamicPagesCounter>()->MarkedIndex(), 1);
    EXPECT_FALSE(IsShown(std::string(ItemsTab) + "/NextButton")) << "the last page has no next arrow";
    EXPECT_TRUE(Cell("Items1", "StoreItem4")->IsSelected());

    // There are two pages, so index 5 is brought down to 1, the last.
    Snap()->SnapToIndex(5);
    EXPECT_EQ(Snap()->CurrentIndex(), 1);
    // The index changes at once and the strip slides after it, so CurrentIndex already names the
    // target page while IsLerping is still true.
    Snap()->SnapToPrev();
    EXPECT_EQ(Snap()->CurrentIndex(), 0);
    EXPECT_TRUE(Snap()->IsLerping());
    // A frame passes but the wall clock does not, so the slide must not end here.
    RunFrames(1);
    EXPECT_TRUE(Snap()->IsLerping()) << "taps wait while the page slides";
    // A single step of 201 ms is enough to finish the slide in the next frame.
    now += std::chrono::milliseconds(201);
    RunFrames(1);
    EXPECT_FALSE(Snap()->IsLerping());
    EXPECT_TRUE(IsShown(std::string(ItemsTab) + "/NextButton"));
}

TEST_F(StoreScreenTest, SelectingAnOwnedSkinWritesBothCopiesAndALockedOneIsIgnored) {
    StoreUtility::SetLock(*items->StorePages()[0].Items()[2], false);
    Open();
    // Item 1 is still locked, so the click must leave the selection on StoreItem0. Item 2 was
    // unlocked above and can be selected.
    Cell("Items0", "StoreItem1")->OnClickedInvoke();
    EXPECT_EQ(Saves::SelectedStoreItem().Value(), "StoreItem0") << "a locked skin is not selected";
    Cell("Items0", "StoreItem2")->OnClickedInvoke();
    EXPECT_EQ(Saves::SelectedStoreItem().Value(), "StoreItem2");
    // The second copy of the selection holds the item's number, here 2, next to the id saved
    // above. Manikins and store would disagree if a click wrote just one of them.
    EXPECT_EQ(Saves::ManikinsSkin().Value(), 2);
    EXPECT_TRUE(Cell("Items0", "StoreItem2")->IsSelected());
    EXPECT_FALSE(Cell("Items0", "StoreItem0")->IsSelected());
    EXPECT_FALSE(IsShown(std::string(ItemsTab) + "/Card/Pages/Content/Items0/StoreItem0/Selected"));
}

// The three highlights last 0.5 + 0.4 + 0.35 = 1.25 seconds. The checks at 1.2 and 1.4 seconds
// therefore fall just before and just after the end, which is when coins, lock and selection
// change together.
TEST_F(StoreScreenTest, ARouletteWithExactlyThePriceUnlocksTheCheapestAndLeavesNoCoins) {
    Saves::HardCurrency().SetValue(450);
    Open();
    OpenStoreItemButton* button = Random();
    Engine::Button* pressable = button->GetGameObject()->GetComponent<Engine::Button>();
    EXPECT_TRUE(pressable->Interactable());
    button->OnClick();
    EXPECT_TRUE(button->IsRouletteRunning());
    // Two candidates: 0.5 s, 0.4 s, then the winner again for 0.35 s.
    RunSeconds(1.2f);
    EXPECT_EQ(Saves::HardCurrency().Value(), 450) << "nothing is charged before the end";
    RunSeconds(0.2f);
    EXPECT_FALSE(button->IsRouletteRunning());
    // The charge is the full 450 although the winner's own price is 150; that price serves to pick
    // the winner.
    EXPECT_EQ(Saves::HardCurrency().Value(), 0);
    EXPECT_FALSE(Cell("Items0", "StoreItem2")->IsLocked()) << "the cheaper one, 150";
    EXPECT_TRUE(Cell("Items0", "StoreItem1")->IsLocked());
    EXPECT_EQ(Saves::SelectedStoreItem().Value(), "StoreItem2");
    EXPECT_EQ(Saves::ManikinsSkin().Value(), 2);
    EXPECT_FALSE(pressable->Interactable()) << "no coins left for the next one";
    // Stops the test if no purchase was sent, since the loop below would then check nothing.
    ASSERT_EQ(Buys(), 1);
    for (const auto& sent : veltrics->sent) {
        if (sent.name == "store_buy_object") {
            EXPECT_EQ(sent.params["coins_left"], 0);
        }
    }
    // Kept on disk, the charge with the unlock.
    Reopen();
    EXPECT_EQ(Saves::HardCurrency().Value(), 0);
    EXPECT_FALSE(StoreUtility::IsLocked(*items->StorePages()[0].Items()[2]));
}

// Closing at 0.6 seconds falls into the second highlight, which runs from 0.5 to 0.9. The 2
// seconds after that are longer than the whole roulette, so a timer left running would show up as
// a charge.
TEST_F(StoreScreenTest, ARouletteSwitchedOffMidRunChargesNothingAndReportsNothing) {
    Saves::HardCurrency().SetValue(1000);
    Open();
    Random()->OnClick();
    RunSeconds(0.6f);
    Close();
    RunSeconds(2.f);
    EXPECT_EQ(Saves::HardCurrency().Value(), 1000);
    EXPECT_TRUE(StoreUtility::IsLocked(*items->StorePages()[0].Items()[1]));
    EXPECT_TRUE(StoreUtility::IsLocked(*items->StorePages()[0].Items()[2]));
    EXPECT_EQ(Buys(), 0);

    // Open again: a new roulette runs to its end.
    Open();
    // Works only if the cancelled roulette left no running state behind. The new one ends after
    // 1.25 seconds and takes 450 of the 1000 coins.
    Random()->OnClick();
    RunSeconds(1.5f);
    EXPECT_EQ(Saves::HardCurrency().Value(), 550);
    EXPECT_EQ(Buys(), 1);
}

TEST_F(StoreScreenTest, TheRandomUnlockShowsOnlyOnAPageWithSomethingForSale) {
    // Unlocks the video skin as well, so nothing on page 0 is locked any more and the button has
    // to disappear there.
    for (const auto& item : items->StorePages()[0].Items()) StoreUtility::SetLock(*item, false);
    Saves::HardCurrency().SetValue(400);
    Open();
    EXPECT_FALSE(IsShown(std::string(ItemsTab) + "/RandomUnlockButton"));
    Snap()->SnapToNext();
    // The wall clock stands still, so the page is still sliding. The button follows the new index
    // at once and does not wait for the slide to end.
    RunFrames(1);
    ASSERT_TRUE(IsShown(std::string(ItemsTab) + "/RandomUnlockButton")) << "the second page sells its skin";
    // The button is visible because the page has a skin for sale, but it cannot be pressed:
    // visibility depends on the page, pressing on the coins.
    EXPECT_FALSE(Random()->GetGameObject()->GetComponent<Engine::Button>()->Interactable()) << "400 of 450 coins";
    Snap()->SnapToPrev();
    RunFrames(1);
    EXPECT_FALSE(IsShown(std::string(ItemsTab) + "/RandomUnlockButton"));
}

TEST_F(StoreScreenTest, AThreeVideoSkinUnlocksOnTheThirdRewardedViewAndChargesNothing) {
    Saves::HardCurrency().SetValue(100);
    Open();
    const std::string video = std::string(ItemsTab) + "/Card/Pages/Content/Items0/StoreItem3/LockedVideo/VideoButton";
    auto* button = Find(video)->GetComponent<VideoAdsComponentButton>();
    auto* text = Find(video + "/Label")->GetComponent<Engine::Text>();
    EXPECT_EQ(text->GetText(), "0/3");

    // The fixture decides whether an advertisement counts as watched to the end. This view is
    // requested but not rewarded, so the counter stays at 0.
    flow.rewarded = false;
    button->OnClicked();
    RunFrames(1);
    EXPECT_EQ(text->GetText(), "0/3") << "an advertisement that did not reward counts nothing";
    flow.rewarded = true;
    for (int view = 1; view <= 3; ++view) {
        // Checked before each view, so the skin is still locked after two rewarded videos and
        // opens with the third.
        EXPECT_TRUE(Cell("Items0", "StoreItem3")->IsLocked()) << view;
        button->OnClicked();
        RunFrames(1);
        EXPECT_EQ(text->GetText(), std::to_string(view) + "/3");
    }
    EXPECT_FALSE(Cell("Items0", "StoreItem3")->IsLocked());
    // One view without a reward and three with it. The click further down must not add a fifth.
    EXPECT_EQ(flow.rewardedPlacements.size(), 4u);
    EXPECT_EQ(Saves::HardCurrency().Value(), 100) << "a video unlock charges no coins";
    EXPECT_TRUE(IsShown(std::string(ItemsTab) + "/Card/Pages/Content/Items0/StoreItem3/UnlockEffect"));
    button->OnClicked();
    RunFrames(1);
    EXPECT_EQ(flow.rewardedPlacements.size(), 4u) << "an unlocked skin shows no more videos";
}

// The coins arrive between 0.2 and 0.4 seconds after the rewarded view, and the payment goes on
// although the store is closed in between. Tying the delay to the store being open would lose the
// player's reward.
TEST_F(StoreScreenTest, TheCoinsForAVideoArriveAfterTheDelayOnlyWhenRewarded) {
    Saves::HardCurrency().SetValue(20);
    Open();
    auto* button = Find(std::string(ItemsTab) + "/CoinsForVideoButton")->GetComponent<WatchVideoForStarsButton>();
    EXPECT_EQ(Find(std::string(ItemsTab) + "/CoinsForVideoButton/Label")->GetComponent<Engine::Text>()->GetText(), "+150");
    flow.rewarded = false;
    button->OnClicked();
    RunSeconds(1.f);
    EXPECT_EQ(Saves::HardCurrency().Value(), 20);
    flow.rewarded = true;
    button->OnClicked();
    EXPECT_EQ(flow.rewardedPlacements.back(), "shop_add_coins");
    Close();  // the coins still come
    RunSeconds(0.2f);
    EXPECT_EQ(Saves::HardCurrency().Value(), 20);
    RunSeconds(0.2f);
    // The 20 coins from the start plus the 150 shown on the button's label.
    EXPECT_EQ(Saves::HardCurrency().Value(), 170);
    ASSERT_FALSE(veltrics->sent.empty());
    EXPECT_EQ(veltrics->sent.back().name, "store_get_coins");
}

TEST_F(StoreScreenTest, TheBadgeWatchesTheSecondCurrencyNotTheCoins) {
    auto* object = Engine::GameObject::Create("BadgeHolder");
    // The holder is inactive while the component is added and given its parts, so the badge is
    // first switched on with its parts in place.
    object->SetActive(false);
    auto* badgeObject = Engine::GameObject::Create("Badge", object);
    auto* badge = object->AddComponent<BadgeNotification>();
    badge->SetParts(badgeObject, items);
    object->SetActive(true);
    Saves::HardCurrency().SetValue(100000);
    EXPECT_FALSE(badgeObject->ActiveSelf());
    // One below 150, the lowest price for sale. No frame is run between writing the currency and
    // the check, so the badge has to react to the change of the saved value itself.
    Saves::SoftCurrency().SetValue(149);
    EXPECT_FALSE(badgeObject->ActiveSelf());
    Saves::SoftCurrency().SetValue(150);
    EXPECT_TRUE(badgeObject->ActiveSelf()) << "the 150 skin is for sale";
    // With the 150 skin owned, the threshold rises to the next price, 200. The balance is then
    // written again, and 199 is one too few.
    StoreUtility::SetLock(*items->StorePages()[0].Items()[2], false);
    Saves::SoftCurrency().SetValue(199);
    EXPECT_FALSE(badgeObject->ActiveSelf()) << "the next for sale costs 200";
}

TEST_F(StoreScreenTest, AnUnlockForCoinsTestsTheBalanceAndCommitsWithTheCharge) {
    const IItemSettings& item = *items->StorePages()[0].Items()[1];
    // The price is the argument, 300, and not the item's own 200: with 299 coins the call fails
    // and changes neither the lock nor the balance.
    Saves::HardCurrency().SetValue(299);
    EXPECT_FALSE(StoreUtility::TryUnlockForCoins(item, 300));
    EXPECT_TRUE(StoreUtility::IsLocked(item));
    EXPECT_EQ(Saves::HardCurrency().Value(), 299);

    // Both writes are one commit: a scope around them that never commits keeps neither.
    Saves::HardCurrency().SetValue(300);
    {
        // The inner call joins this transaction, so its success is provisional. The scope ends
        // without a commit, and both the unlock and the charge are undone.
        PrefsTransaction outer;
        EXPECT_TRUE(StoreUtility::TryUnlockForCoins(item, 300));
    }
    EXPECT_TRUE(StoreUtility::IsLocked(item));
    EXPECT_EQ(Saves::HardCurrency().Value(), 300);

    // With no scope around it the same call commits by itself, and the reopened store shows the
    // skin unlocked and 300 - 300 = 0 coins.
    EXPECT_TRUE(StoreUtility::TryUnlockForCoins(item, 300));
    Reopen();
    EXPECT_FALSE(StoreUtility::IsLocked(item));
    EXPECT_EQ(Saves::HardCurrency().Value(), 0);
}

}  // namespace
}  // namespace Woolvane
