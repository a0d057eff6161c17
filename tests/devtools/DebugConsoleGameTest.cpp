// The debug console over the real game built in this process: its level, suit, challenge and
// currency actions change the game through the feature's own operations, a number field out
// of range writes nothing, the test win-leaderboard panel's waits, and the two presses that
// deleting the saves takes.
#include <gtest/gtest.h>

#include "devtools/DebugConsole.h"
#include "devtools/MainDebugFunctions.h"
#include "devtools/UIWidgetDebugWinPanels.h"
#include "devtools/console/ConsoleMessages.h"
#include "engine/Application.h"
#include "engine/PreferenceStore.h"
#include "framework/GameplaySession.h"
#include "framework/MessageExt.h"
#include "framework/PanelId.h"
#include "framework/Saves.h"
#include "framework/ServiceLocator.h"
#include "framework/UI.h"
#include "framework/UIMessages.h"
#include "support/DrawnGame.h"

namespace Woolvane {
namespace {

// Level 4 playing, with the console built over it as a developer build's main scene has it.
class DebugConsoleGameTest : public ::testing::Test {
protected:
    // The game has to stand before the console is built over its scene, and the short run lets
    // frames pass before a test sends its first action. Only game is owned by the fixture; console
    // is a plain pointer into what was built.
    void SetUp() override {
        game = TestSupport::DrawnGame::Level(4);
        console = DebugConsole::Build();
        game->RunFor(0.1);
    }
    void TearDown() override { game.reset(); }

    static int Progress() { return Saves::LevelComplete().Value(); }
    // Null means that no session is registered. The registration is checked before the service is
    // resolved, and the load test asserts on the pointer before it first reads LevelIndex.
    static const SessionContext* Session() {
        return ServiceLocator::IsRegistered<GameplaySession>() ? ServiceLocator::Resolve<GameplaySession>()->GetSessionContext()
                                                               : nullptr;
    }
    // With no UI the answer is -1, so a comparison with a panel's id fails as an ordinary
    // expectation instead of reading through a null instance.
    static int OpenPanel() { return UI::Instance() ? UI::Instance()->CurrentPanelId() : -1; }

    std::unique_ptr<TestSupport::DrawnGame> game;
    DebugConsole* console = nullptr;
};

TEST_F(DebugConsoleGameTest, LoadLevelSetsTheNextLevelPlayedAndBeginsIt) {
    ASSERT_NE(Session(), nullptr);
    EXPECT_EQ(Session()->LevelIndex, 4);
    struct Case {
        const char* field;
        int progress;
    };
    // The field counts levels from 1 and the save counts from 0, so 25 gives 24 and 1 gives 0; 0
    // is accepted as well and gives 0. The closing 25 shows that loading still works after that
    // lowest value.
    for (const Case& c : {Case{"25", 24}, Case{"1", 0}, Case{"0", 0}, Case{"25", 24}}) {
        ASSERT_TRUE(console->Run(std::string("LoadLevel ") + c.field));
        // The action only starts the load; the new session is looked up again after these seconds,
        // because the earlier context belongs to the level that was left.
        game->RunFor(3.0);
        EXPECT_EQ(Progress(), c.progress) << c.field;
        ASSERT_NE(Session(), nullptr) << c.field;
        EXPECT_EQ(Session()->LevelIndex, c.progress) << c.field;
    }
    // These two step from the progress the loop left: 24 goes down to 23 and then back up to 24.
    console->Run("LoadPrevLevel");
    game->RunFor(3.0);
    EXPECT_EQ(Session()->LevelIndex, 23);
    console->Run("LoadNextLevel");
    game->RunFor(3.0);
    EXPECT_EQ(Session()->LevelIndex, 24);
}

TEST_F(DebugConsoleGameTest, AFieldOutOfRangeOrNotANumberChangesNothing) {
    // Each save gets a value that is neither zero nor asked for by a case below, so a write by a
    // refused action would show. Progress needs no such value, since the fixture already plays
    // level 4.
    Saves::MetaSuit().SetValue(1);
    Saves::MetaSuitFillAmount().SetValue(40);
    Saves::LevelWhenChallengesLastOpened().SetValue(7);
    Saves::HardCurrency().SetValue(300);
    struct Case {
        const char* words;
        const char* message;
    };
    const Case cases[] = {
        {"LoadLevel abc", "not a whole number"},
        {"LoadLevel -3", "outside"},
        {"LoadLevel 2000000000", "outside"},
        {"MetaSetSuit 0", "outside"},
        {"MetaSetSuit 99", "outside"},
        {"UnlockChallenge 0", "outside"},
        {"UnlockChallenge 999", "outside"},
        {"SetCoins 12x", "not a whole number"},
    };
    for (const Case& c : cases) {
        // Several cases expect the same word, so without clearing, a message left by the case
        // before could satisfy this one.
        DevTools::ConsoleMessages::Clear();
        console->Run(c.words);
        game->RunFor(0.2);
        EXPECT_NE(DevTools::ConsoleMessages::Last().find(c.message), std::string::npos)
            << c.words << ": " << DevTools::ConsoleMessages::Last();
        EXPECT_EQ(Progress(), 4) << c.words;
        EXPECT_EQ(Saves::MetaSuit().Value(), 1) << c.words;
        EXPECT_EQ(Saves::MetaSuitFillAmount().Value(), 40) << c.words;
        EXPECT_EQ(Saves::LevelWhenChallengesLastOpened().Value(), 7) << c.words;
        EXPECT_EQ(Saves::HardCurrency().Value(), 300) << c.words;
    }
    // In range, the same fields write.
    console->Run("MetaSetSuit 1");
    // Suits are counted from 1 in the field and from 0 in the save. Choosing one also empties its
    // fill, which stood at 40.
    EXPECT_EQ(Saves::MetaSuit().Value(), 0);
    EXPECT_EQ(Saves::MetaSuitFillAmount().Value(), 0);
    console->Run("SetCoins -20");
    // A negative amount is a valid number here and is not refused: the balance of 300 ends at 0,
    // not at -20.
    EXPECT_EQ(Saves::HardCurrency().Value(), 0);
    console->Run("SetRopes 84");
    EXPECT_EQ(Saves::CurrencyRopes().Value(), 84);
}

TEST_F(DebugConsoleGameTest, TwoWinLeaderboardPressesAddSeventyPointsAndOneReportEndsBothWaits) {
    // The total is read first so that the test checks only what the presses add, whatever the
    // player started with.
    const int points = Saves::LeaderPoints().Value();
    auto* panels = console->GetGameObject()->GetComponent<UIWidgetDebugWinPanels>();
    console->Run("ShowWinLeaderboard");
    game->RunFor(0.2);
    console->Run("ShowWinLeaderboard");
    game->RunFor(0.2);
    EXPECT_EQ(Saves::LeaderPoints().Value(), points + 70);
    // The second press starts a wait of its own and leaves the first one running.
    EXPECT_EQ(panels->RunningWaits(), 2);
    EXPECT_EQ(OpenPanel(), static_cast<int>(PanelId::WinLeaderboardPanel));

    // Both waits listen for the same message, so one dispatch must bring the count from 2 to 0 and
    // leave the main panel open.
    MessageExt::DispatchMessage(nullptr, UIMessages::MessageUIWinLeaderboardPanelIsReadyToBeClosed{});
    game->RunFor(0.2);
    EXPECT_EQ(panels->RunningWaits(), 0);
    EXPECT_EQ(OpenPanel(), static_cast<int>(PanelId::MainPanel));
}

TEST_F(DebugConsoleGameTest, DeletingTheSavesTakesASecondPress) {
    // This key is a witness: it must outlive the first press and be gone after the second.
    Engine::PreferenceStore::SetInt("TarvixGDPR", 1);
    console->Run("DeleteSaves");
    game->RunFor(0.1);
    EXPECT_TRUE(Engine::PreferenceStore::HasKey("TarvixGDPR"));
    EXPECT_FALSE(Engine::Application::IsQuitting());
    console->Run("DeleteSaves");
    // No frame is run after the second press, so the deletion and the request to quit must both
    // have happened by the time Run returns.
    EXPECT_FALSE(Engine::PreferenceStore::HasKey("TarvixGDPR"));
    EXPECT_FALSE(Engine::PreferenceStore::HasKey("Level"));
    EXPECT_TRUE(Engine::Application::IsQuitting());
}

TEST_F(DebugConsoleGameTest, TheRewardedSwitchCaptionFollowsTheSwitch) {
    auto* main = console->GetGameObject()->GetComponent<MainDebugFunctions>();
    // The caption is read anew after each press; two presses bring the switch back to where it
    // started.
    EXPECT_EQ(main->SkipAdsCaption(), "ForceRewarded: On");
    console->Run("SkipAds");
    EXPECT_EQ(main->SkipAdsCaption(), "ForceRewarded: Off");
    console->Run("SkipAds");
    EXPECT_EQ(main->SkipAdsCaption(), "ForceRewarded: On");
}

TEST_F(DebugConsoleGameTest, TheGameEventsTabListsWhatTheBusCarries) {
    console->Run("WinLevel");
    game->RunFor(1.0);
    bool completed = false;
    // The name is searched for inside each line, so other text around it does not matter, and the
    // |= keeps a match found on an earlier line.
    for (const std::string& line : console->Events()) completed |= line.find("GpMessageLevelCompleted") != std::string::npos;
    EXPECT_TRUE(completed);
    // Run tells an unknown action by returning false.
    EXPECT_FALSE(console->Run("NoSuchAction"));
}

}  // namespace
}  // namespace Woolvane
