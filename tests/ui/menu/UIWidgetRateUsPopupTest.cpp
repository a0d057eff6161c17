// The rate-us popup's answer: the first star tap or close of a showing is the one answer, the
// stars up to the tapped one light, and the rate button can be pressed for four or five stars
// only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/MenuFixture.h"
#include "ui/menu/UIWidgetRateUsPopup.h"

namespace Woolvane {
namespace {

constexpr const char* Card = "Popups/RateUsPopup/Content/SafeArea/Card/";

class UIWidgetRateUsPopupTest : public Testing::MenuFixture {
protected:
    // Each test begins with the popup showing and no answer given. The listener is attached before
    // Show, so a report made during the showing itself would be caught too.
    void SetUp() override {
        MenuFixture::SetUp();
        BuildMenu();
        popup = Find("Popups/RateUsPopup")->GetComponent<UIWidgetRateUsPopup>();
        starsListener = popup->EventStarsCountSelected.Subscribe([this](int32_t count) { reported.push_back(count); });
        popup->Show(true);
        RunFrames(1);
    }
    // Stars are numbered from 0 but reported from 1: tapping Star(3) reports 4.
    std::string Star(int i) const { return std::string(Card) + "Stars/Star_" + std::to_string(i); }
    // Tells how many stars are lit, not which ones.
    int LitStars() const {
        int lit = 0;
        for (int i = 0; i < 5; ++i) lit += IsShown(Star(i) + "/On") ? 1 : 0;
        return lit;
    }
    bool RateInteractable() const {
        return Find(std::string(Card) + "RateButton")->GetComponent<Engine::Button>()->Interactable();
    }

    UIWidgetRateUsPopup* popup = nullptr;
    std::vector<int32_t> reported;
    Engine::Subscription starsListener;
};

class UIWidgetRateUsStarRuleTest : public UIWidgetRateUsPopupTest, public ::testing::WithParamInterface<int> {};

TEST_P(UIWidgetRateUsStarRuleTest, ATapLightsTheStarsUpToItAndOpensTheRateButtonForFourOrFive) {
    const int index = GetParam();
    ASSERT_FALSE(RateInteractable());
    TapObject(Star(index));
    EXPECT_EQ(reported, std::vector<int32_t>{index + 1});
    EXPECT_EQ(LitStars(), index + 1);
    // Index 2 is the third star: it reports 3, lights three and leaves the rate button closed.
    // Index 3 reports 4 and opens it.
    EXPECT_EQ(RateInteractable(), index > 2);
}

INSTANTIATE_TEST_SUITE_P(EveryStar, UIWidgetRateUsStarRuleTest, ::testing::Values(0, 1, 2, 3, 4));

TEST_F(UIWidgetRateUsPopupTest, OneAnswerPerShowing) {
    TapObject(Star(3));
    TapObject(Star(0));
    TapObject(std::string(Card) + "CloseButton");
    // Calls the handler directly, so the refusal must sit in the popup itself and not only in
    // buttons that have stopped taking taps.
    popup->OnStarClicked(1);  // a star raised from code after the answer
    EXPECT_EQ(reported, std::vector<int32_t>{4});
    EXPECT_EQ(LitStars(), 4);
    EXPECT_TRUE(RateInteractable());

    // A new showing clears the stars and closes the rate button at once, with no frame run. The
    // list in the fixture is not cleared, hence 4 from the first showing followed by 2.
    popup->Show(true);
    EXPECT_EQ(LitStars(), 0);
    EXPECT_FALSE(RateInteractable());
    TapObject(Star(1));
    EXPECT_EQ(reported, (std::vector<int32_t>{4, 2}));
    EXPECT_FALSE(RateInteractable());
}

TEST_F(UIWidgetRateUsPopupTest, ClosingWithoutAStarReportsZeroOnce) {
    // Closing is itself the answer 0 and uses up the showing, so neither the second close nor the
    // late tap on the fifth star adds a report.
    TapObject(std::string(Card) + "CloseButton");
    TapObject(std::string(Card) + "CloseButton");
    TapObject(Star(4));
    EXPECT_EQ(reported, std::vector<int32_t>{0});
    EXPECT_EQ(LitStars(), 0);
}

}  // namespace
}  // namespace Woolvane
