// The main panel as a player meets it: which feature buttons the remote switches let show, the
// knitting tutorial's dimming and hand, the carousel background it asks for, and the play and
// knitting buttons.
#include <gtest/gtest.h>

#include <memory>

#include "framework/AppMessages.h"
#include "framework/FeatureMessages.h"
#include "framework/Saves.h"
#include "framework/UIMainPanelData.h"
#include "ui/MenuFixture.h"

namespace Woolvane {
namespace {

using Testing::MessageLog;

// The trailing slash lets a child's name be appended directly. The knitting button hangs under
// SafeAreaFront instead, so tests address it by its full path and not through Shown.
constexpr const char* Safe = "UI/MainPanel/SafeArea/";

class UIWidgetMainPanelTest : public Testing::MenuFixture {
protected:
    // Changes only the switches. A panel that already stands keeps the buttons it has until its
    // next opening or the developer override message, so call this before the opening that is
    // meant to see the values.
    void Set(NewModeType mode, bool daily, bool challenges) {
        switches.Set(RemoteSwitch::NewMode, mode);
        switches.Set(RemoteSwitch::DailyBonusesEnabled, daily ? 1 : 0);
        switches.Set(RemoteSwitch::ChallengesEnabled, challenges ? 1 : 0);
    }
    // Without an argument the panel receives a null record, which is the plain opening without the
    // tutorial. The two frames come before any check or tap, so callers can assert straight away.
    void OpenMain(std::shared_ptr<IDataProvider> data = nullptr) {
        ui->Open(PanelId::MainPanel, std::move(data));
        RunFrames(2);
    }
    bool Shown(const char* button) const { return IsShown(std::string(Safe) + button); }
};

// Read a row as input, then output: mode, daily and challenges go into the remote switches, and
// the three shows fields are the visibility expected of the buttons.
struct ButtonsCase {
    const char* name;
    NewModeType mode;
    bool daily;
    bool challenges;
    bool showsNew;
    bool showsDaily;
    bool showsChallenges;
};

class UIWidgetMainPanelButtonsTest : public UIWidgetMainPanelTest, public ::testing::WithParamInterface<ButtonsCase> {};

TEST_P(UIWidgetMainPanelButtonsTest, ShowsTheFeatureButtonsTheRemoteSwitchesAllow) {
    const ButtonsCase& c = GetParam();
    Set(c.mode, c.daily, c.challenges);
    BuildMenu();
    OpenMain();
    EXPECT_EQ(Shown("NewChallengesButton"), c.showsNew);
    EXPECT_EQ(Shown("DailyBonusButton"), c.showsDaily);
    EXPECT_EQ(Shown("ChallengesButton"), c.showsChallenges);
}

// Together hides the challenges button even when its switch is on, while NewChallenge leaves it
// standing. The value 7 matches no known mode and must act as Old: no new button, and the other
// two follow their own switches. The row names become part of the test names, so keep them unique
// and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Switches, UIWidgetMainPanelButtonsTest,
    ::testing::Values(ButtonsCase{"TogetherReplacesChallenges", NewModeType::Together, false, true, true, false, false},
                      ButtonsCase{"TogetherWithDaily", NewModeType::Together, true, false, true, true, false},
                      ButtonsCase{"NewChallengeKeepsChallenges", NewModeType::NewChallenge, true, true, true, true, true},
                      ButtonsCase{"QuestionShowsOnlyChallenges", NewModeType::Question, false, true, false, false, true},
                      ButtonsCase{"OldWithDailyOnly", NewModeType::Old, true, false, false, true, false},
                      ButtonsCase{"UnknownModeReadsAsOld", static_cast<NewModeType>(7), true, true, false, true, true},
                      ButtonsCase{"AllOff", NewModeType::Old, false, false, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UIWidgetMainPanelTest, AFeatureWithoutItsScreenKeepsItsButtonHidden) {
    // Every switch is on, so nothing but the false given to BuildMenu can be what hides the three
    // buttons.
    Set(NewModeType::NewChallenge, true, true);
    BuildMenu(false);
    OpenMain();
    EXPECT_FALSE(Shown("NewChallengesButton"));
    EXPECT_FALSE(Shown("DailyBonusButton"));
    EXPECT_FALSE(Shown("ChallengesButton"));
}

TEST_F(UIWidgetMainPanelTest, ALadderWhoseConfigurationCannotServeItsRungsKeepsItsButtonHidden) {
    Set(NewModeType::Together, false, false);
    BuildMenu();
    // Together alone would show the button, as the table above proves. The configurations are
    // emptied after the build and before the opening, so the panel has to ask the ladder when it
    // opens.
    ladder->SetConfigs({}, {});
    OpenMain();
    EXPECT_FALSE(Shown("NewChallengesButton"));
}

TEST_F(UIWidgetMainPanelTest, ReadsTheSwitchesAtEveryOpeningAndOnTheDeveloperOverride) {
    Set(NewModeType::Old, false, true);
    BuildMenu();
    OpenMain();
    ASSERT_TRUE(Shown("ChallengesButton"));
    Set(NewModeType::Together, true, true);
    RunFrames(2);
    EXPECT_TRUE(Shown("ChallengesButton")) << "a change shows at the next opening, not at once";
    // No frame runs between the dispatch and the checks, so the panel must read the switches again
    // inside its handler. Together then swaps the challenges button for the new one.
    MessageExt::DispatchMessage(this, AppMessages::MessageDebugFirebaseConfigUpdated{});
    EXPECT_FALSE(Shown("ChallengesButton"));
    EXPECT_TRUE(Shown("NewChallengesButton"));

    Set(NewModeType::Old, false, false);
    // Going to the empty panel and back gives a fresh opening, where the switches are read without
    // any override message.
    ui->Open(PanelId::EmptyPanel);
    RunFrames(2);
    OpenMain();
    EXPECT_FALSE(Shown("NewChallengesButton"));
    EXPECT_FALSE(Shown("DailyBonusButton"));
}

TEST_F(UIWidgetMainPanelTest, AsksForTheCarouselBackgroundWhileItStands) {
    // Created before the menu so that it is already listening when the panel first asks for its
    // background.
    MessageLog<ColorScheme::MessageColorSchemeShowCarouselBackground> log;
    BuildMenu();
    OpenMain();
    ui->Open(PanelId::DailyBonusesPanel);
    RunFrames(2);
    // Exactly one message for the opening and one for the leaving; a repeated request would break
    // the count. The assertion also guards the indexing below.
    ASSERT_EQ(log.messages.size(), 2u);
    EXPECT_TRUE(log.messages[0].Status);
    EXPECT_FALSE(log.messages[1].Status);
}

TEST_F(UIWidgetMainPanelTest, TheTutorialDimsTheScreenAndPointsAtTheKnittingButtonUntilThePanelLeaves) {
    // Set before the opening, because the knitting button, which the hand has to point at, shows
    // only while a suit is left.
    knit.hasSuit = true;
    BuildMenu();
    OpenMain(std::make_shared<UIMainPanelData>(true));
    auto* overlay = Find("UI/MainPanel/TutorialOverlay")->GetComponent<Engine::UIImage>();
    ASSERT_TRUE(overlay->GetGameObject()->ActiveSelf());
    // The fade has just begun, so the overlay is active but still nearly clear; the bound is 0.2
    // and not zero because the frames already run may have moved it.
    EXPECT_LT(overlay->GetColor().a, 0.2f);
    RunSeconds(0.6f);
    EXPECT_NEAR(overlay->GetColor().a, 0.85f, 0.01f);

    // The registry knows the pointer only by its interface, and static_cast checks nothing at run
    // time, so this holds only while the menu registers this very widget.
    auto* pointer = static_cast<UIWidgetTutorialPointer*>(ServiceLocator::Resolve<IUIWidgetTutorialPointer>());
    ASSERT_TRUE(pointer->IsHandShown());
    // Button and hand are compared in screen coordinates, and the target is the centre of the box:
    // an x of 100 with a width of 80 would put the hand at 140, give or take 1.
    const Engine::Rect button =
        Find("UI/MainPanel/SafeAreaFront/KnitButton/Button")->GetComponent<Engine::RectLayout>()->ScreenBox(nullptr);
    const Engine::Vector2 hand = Find("UI/TutorialPointer/Pointer/Hand")->GetTransform().Position().XY();
    EXPECT_NEAR(hand.x, button.x + button.width * 0.5f, 1.f);
    EXPECT_NEAR(hand.y, button.y + button.height * 0.5f, 1.f);

    // The second opening carries no record, so the tutorial must not return. The overlay pointer
    // from the first opening is used again, which relies on the panel object being kept while
    // another panel stands.
    ui->Open(PanelId::EmptyPanel);
    RunFrames(2);
    OpenMain();
    EXPECT_FALSE(overlay->GetGameObject()->ActiveSelf()) << "the dimming leaves with the panel";
}

TEST_F(UIWidgetMainPanelTest, OpensWithoutTheTutorialForNoRecordOrAnotherRecord) {
    BuildMenu();
    OpenMain(std::make_shared<UIMainPanelData>(false));
    EXPECT_FALSE(IsShown("UI/MainPanel/TutorialOverlay"));
    // A bare IDataProvider is not a UIMainPanelData, so the panel has to check the type of its
    // record before reading the tutorial flag from it.
    OpenMain(std::make_shared<IDataProvider>());
    EXPECT_FALSE(IsShown("UI/MainPanel/TutorialOverlay"));
}

TEST_F(UIWidgetMainPanelTest, PlayLeavesTheKnittingModeQuietlyAndBeginsTheLevel) {
    BuildMenu();
    OpenMain();
    TapObject(std::string(Safe) + "PlayButton");
    EXPECT_EQ(flow.beginCalls, 1);
    // Comparing the whole list also proves that no other knitting call was made.
    EXPECT_EQ(knit.calls, std::vector<std::string>{"ExitMode(false)"});
}

TEST_F(UIWidgetMainPanelTest, PlayTakesNoSecondPressUntilTheLevelStands) {
    BuildMenu();
    OpenMain();
    // Keeps the start of the level pending, so that both taps fall within the same wait and only
    // the first may count.
    flow.holdBegin = true;  // the level is being built
    const std::string play = std::string(Safe) + "PlayButton";
    TapObject(play);
    TapObject(play);
    EXPECT_EQ(flow.beginCalls, 1);
    EXPECT_FALSE(Find(play)->GetComponent<Engine::Button>()->Interactable());

    flow.holdBegin = false;
    // The waiting flow needs a frame to see the release and make the button interactable again.
    RunFrames(1);
    EXPECT_TRUE(Find(play)->GetComponent<Engine::Button>()->Interactable());
    TapObject(play);
    EXPECT_EQ(flow.beginCalls, 2);
}

TEST_F(UIWidgetMainPanelTest, TheKnittingButtonShowsWhileASuitIsLeftAndEntersTheMode) {
    BuildMenu();
    OpenMain();
    EXPECT_FALSE(IsShown("UI/MainPanel/SafeAreaFront/KnitButton"));
    knit.hasSuit = true;
    // The flag alone is not enough for this test: the trip through the empty panel gives the main
    // panel a new opening at which to look for a suit.
    ui->Open(PanelId::EmptyPanel);
    RunFrames(2);
    OpenMain();
    TapObject("UI/MainPanel/SafeAreaFront/KnitButton/Button");
    EXPECT_EQ(knit.calls, std::vector<std::string>{"EnterMode"});
}

}  // namespace
}  // namespace Woolvane
