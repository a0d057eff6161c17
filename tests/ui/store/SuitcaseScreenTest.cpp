// The suitcase prize screen as the game builds it over a small manikin store: the keeping of the
// best prize for the third opening, a round dealt again alike on the same seed, openings paid
// only by a rewarded video, the prizes paid in their currencies, the won skin worn (its number
// and its Id), and the no-thanks and next buttons.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/ui/RectLayout.h"
#include "framework/Saves.h"
#include "support/StoreItems.h"
#include "ui/MenuFixture.h"
#include "ui/store/BasePrizeItem.h"
#include "ui/store/ScreenPrizeManager.h"
#include "ui/store/StoreUtility.h"
#include "ui/store/SuitcaseTemplate.h"

namespace Woolvane {
namespace {

using Candidate = ScreenPrizeManager::Candidate;

// Checks the suitcase round at two levels. ChooseToOpen is called directly on plain Candidate
// tables, with no scene, to settle which index opens for a given press. The fixture then builds
// the real screen over a two-item store, deals rounds from fixed seeds and presses suitcases,
// reading the outcome from the screen, the shared Saves and the recorded videos. A round is dealt
// when the root is switched on, so completed levels and skin locks must be set before Deal, and
// the root must be switched off before another one.
TEST(ScreenPrizeManagerTest, TheBestPrizeIsKeptForTheThirdOpening) {
    struct Case {
        const char* name;
        std::vector<Candidate> suitcases;
        int pressed;
        int iteration;
        bool hasSkin;
        int opened;
    };
    const Candidate coins{true, 200, false};
    const Candidate best{true, 300, true};
    const Candidate dearSkin{true, 600, false};
    const Candidate skin500{true, 500, false};
    const Candidate open{false, 200, false};
    const Case cases[] = {
        {"the best diamonds first, no skin offered", {coins, coins, best}, 2, 0, false, 0},
        {"the best diamonds with a skin offered are not kept", {coins, coins, best}, 2, 0, true, 2},
        {"a skin dearer than 500 on the second opening", {open, coins, dearSkin}, 2, 1, true, 1},
        {"a skin dearer than 500 on the third opening", {open, open, dearSkin}, 2, 2, true, 2},
        {"a skin of 500 comes at any opening", {coins, coins, skin500}, 2, 0, true, 2},
        {"an ordinary suitcase opens itself", {coins, coins, dearSkin}, 1, 0, true, 1},
        {"the first other closed suitcase takes its place", {open, coins, dearSkin, coins}, 2, 1, true, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScreenPrizeManager::ChooseToOpen(c.suitcases, c.pressed, c.iteration, c.hasSkin), c.opened) << c.name;
}

class SuitcaseScreenTest : public Testing::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        // StoreItem0 is already owned and StoreItem1 is the only locked skin, so unlocking that
        // one item leaves no skin to offer. Its cost of 600 is above 500, which puts it under the
        // rule that keeps it for the third opening.
        store = std::make_shared<const StorePageSettings>(std::vector<StorePage>{StorePage(
            "Items0", {Testing::StoreItem("StoreItem0", 0, GiftType::Cap, false),
                       Testing::StoreItem("StoreItem1", 1, GiftType::Mitten, true, 0, true, 600)})});
        root = SuitcaseTemplate::Build(nullptr, store);
        screen = root->GetComponent<ScreenPrizeManager>();
        flow.rewarded = true;
    }
    // The seed is set just before the root is switched on, because the deal draws its random
    // numbers then; anything drawn in between would change the round.
    void Deal(uint32_t seed) {
        Engine::Random::InitState(seed);
        root->SetActive(true);
        RunSeconds(1.f);  // every suitcase shown
    }
    // Copies Ids and costs into strings, so a round can still be compared after its suitcases are
    // gone.
    std::vector<std::string> Round() const {
        std::vector<std::string> round;
        for (BasePrizeItem* item : screen->Suitcases()) round.push_back(item->Id() + " " + std::to_string(item->Cost()));
        return round;
    }
    // Calls the click handler directly rather than tapping by path, then runs one frame so the
    // result can be read.
    void Press(BasePrizeItem* item) {
        item->OnClick();
        RunFrames(1);
    }
    float X(BasePrizeItem* item) const {
        return item->GetGameObject()->GetComponent<Engine::RectLayout>()->AnchoredPosition().x;
    }

    std::shared_ptr<const StorePageSettings> store;
    Engine::GameObject* root = nullptr;
    ScreenPrizeManager* screen = nullptr;
};

TEST_F(SuitcaseScreenTest, TheSameSeedDealsTheSameRoundAndBeginnersGetCoins) {
    // Twenty completed levels are past the beginners' limit of five, so the first two suitcases
    // are left to the seed.
    Saves::LevelComplete().SetValue(20);
    Deal(11);
    const std::vector<std::string> first = Round();
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[2], "StoreItem1 600") << "the first locked skin is on offer";
    root->SetActive(false);
    RunFrames(1);
    Deal(11);
    EXPECT_EQ(Round(), first);

    // Before more than five levels are completed, the first two always hold coins (the second
    // currency), in tens.
    root->SetActive(false);
    // Five is the last value that still counts as a beginner, since the rule ends only above it.
    Saves::LevelComplete().SetValue(5);
    // One seed could deal coins by chance, so the rule is tried on twenty.
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        RunFrames(1);
        Deal(seed);
        // Fetched again for each round, as the pointers of the last round do not outlive it.
        const std::vector<BasePrizeItem*> suitcases = screen->Suitcases();
        ASSERT_EQ(suitcases.size(), 3u);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(suitcases[static_cast<size_t>(i)]->Id(), "Coin") << seed;
            EXPECT_EQ(suitcases[static_cast<size_t>(i)]->Cost() % 10, 0) << seed;
            // With the check for tens, the allowed costs run from 150 to 440.
            EXPECT_GE(suitcases[static_cast<size_t>(i)]->Cost(), 150);
            EXPECT_LT(suitcases[static_cast<size_t>(i)]->Cost(), 450);
        }
        root->SetActive(false);
    }
}

TEST_F(SuitcaseScreenTest, ADearSkinPressedFirstStaysClosedAndIsWornOnTheThirdOpening) {
    Deal(3);
    std::vector<BasePrizeItem*> suitcases = screen->Suitcases();
    ASSERT_EQ(suitcases.size(), 3u);
    BasePrizeItem* skin = suitcases[2];
    // Both places are noted before any press, because an opening that is passed to another
    // suitcase swaps the two.
    const float skinX = X(skin), firstX = X(suitcases[0]);

    flow.rewarded = false;
    Press(skin);
    EXPECT_EQ(screen->IterationOpen(), 0) << "a video that did not reward opens nothing";

    flow.rewarded = true;
    // Read after the unrewarded press, so the difference below is the pay of a single opening.
    // That check also needs suitcase 0 to hold coins.
    const int32_t soft = Saves::SoftCurrency().Value();
    // No opening is counted yet and the skin costs 600, so the press passes to index 0, the first
    // other closed suitcase.
    Press(skin);
    EXPECT_EQ(screen->IterationOpen(), 1);
    EXPECT_TRUE(skin->IsLocked());
    EXPECT_FALSE(suitcases[0]->IsLocked()) << "the first other closed suitcase opened instead";
    EXPECT_EQ(X(suitcases[0]), skinX) << "and took the pressed one's place";
    EXPECT_EQ(X(skin), firstX);
    EXPECT_EQ(Saves::SoftCurrency().Value(), soft + suitcases[0]->Cost());

    // Index 0 is open by now, so the second press on the skin passes to index 1.
    Press(skin);
    EXPECT_TRUE(skin->IsLocked());
    EXPECT_FALSE(suitcases[1]->IsLocked());
    EXPECT_FALSE(IsShown("SuitcasePrizeScreen/SafeArea/Card/NoThanksButton"));
    // Two openings are done, so the third press opens the skin itself.
    Press(skin);
    EXPECT_FALSE(skin->IsLocked());
    EXPECT_EQ(screen->IterationOpen(), 3);
    EXPECT_FALSE(StoreUtility::IsLocked(*store->StorePages()[0].Items()[1]));
    EXPECT_EQ(Saves::ManikinsSkin().Value(), 1);
    EXPECT_EQ(Saves::SelectedStoreItem().Value(), "StoreItem1");
    // The unrewarded video is counted too: one without reward and three paid openings make four.
    EXPECT_EQ(flow.rewardedPlacements.size(), 4u);
    EXPECT_EQ(flow.rewardedPlacements.back(), "suitcase_open");

    // All open within the no-thanks delay: that button never comes, the next one does.
    RunSeconds(3.f);
    EXPECT_FALSE(IsShown("SuitcasePrizeScreen/SafeArea/Card/NoThanksButton"));
    EXPECT_TRUE(IsShown("SuitcasePrizeScreen/SafeArea/Card/NextButton"));
    TapObject("SuitcasePrizeScreen/SafeArea/Card/NextButton");
    RunFrames(2);
    EXPECT_FALSE(root->ActiveSelf());
    EXPECT_TRUE(screen->Suitcases().empty()) << "the round's suitcases are gone";
}

TEST_F(SuitcaseScreenTest, NoThanksComesAfterTheFirstOpeningAndClosesTheScreenAfterItsLeaving) {
    Saves::LevelComplete().SetValue(20);
    // Must come before Deal, which settles whether a skin is on offer.
    StoreUtility::SetLock(*store->StorePages()[0].Items()[1], false);  // no skin on offer
    Deal(5);
    EXPECT_FALSE(screen->HasSkin());
    std::vector<BasePrizeItem*> suitcases = screen->Suitcases();
    ASSERT_EQ(suitcases.size(), 3u);
    EXPECT_EQ(suitcases[2]->Id(), "Diamond");
    int32_t hard = Saves::HardCurrency().Value(), soft = Saves::SoftCurrency().Value();
    BasePrizeItem* first = nullptr;
    // Diamonds pressed first would be kept back when no skin is offered, so a suitcase of coins is
    // needed, which opens itself. With no break in the loop, the last match is the one used.
    for (BasePrizeItem* item : suitcases)
        if (!item->IsBestReward()) first = item;
    ASSERT_NE(first, nullptr) << "the seed deals one suitcase of coins";
    Press(first);
    EXPECT_EQ(Saves::SoftCurrency().Value(), soft + first->Cost());
    EXPECT_EQ(Saves::HardCurrency().Value(), hard);
    // The two waits bracket the button's delay: still hidden after about 1.9 s, shown by about 2.1
    // s.
    RunSeconds(1.9f);
    EXPECT_FALSE(IsShown("SuitcasePrizeScreen/SafeArea/Card/NoThanksButton"));
    RunSeconds(0.2f);
    ASSERT_TRUE(IsShown("SuitcasePrizeScreen/SafeArea/Card/NoThanksButton"));
    TapObject("SuitcasePrizeScreen/SafeArea/Card/NoThanksButton");
    // The leaving takes more than half a second and is over within one second, whereas the next
    // button closes the screen within two frames.
    RunSeconds(0.5f);
    EXPECT_TRUE(root->ActiveSelf()) << "it leaves first";
    RunSeconds(0.5f);
    EXPECT_FALSE(root->ActiveSelf());
}

}  // namespace
}  // namespace Woolvane
