// The win sequence of the application flow on the main scene: its four orders (the rate-us
// prompt due or not, the leaderboard panel shown or not), the key chest, panels that answer
// before the flow waits and panels that cannot be shown, and the advertisement wrappers.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/AppFlowFixture.h"
#include "support/LogCapture.h"

namespace Woolvane::Testing {
namespace {

// The tests set saves and fakes before the level starts, add the panels after it, and send the win
// last. What the flow then does is read back as text from `events`, so the order of entries is
// itself under test.
class AppFlowWinTest : public AppFlowFixture {
protected:
    // Level index 4 (number 5) running, its win not yet announced.
    void StartLevelFour() {
        StartGame(4);
        BeginLevel();
        // Drops what the start of the level recorded, so that a comparison of the whole list
        // begins with the win.
        events.clear();
    }
    // Registers all three panels with one answer, whether or not the case opens them. A panel that
    // stays closed leaves no entry, and one opened by mistake breaks the exact comparison.
    void AddWinPanels(Answer answer) {
        AddPanels({{PanelId::KeyChestPanel, answer},
                   {PanelId::WinPanel, answer},
                   {PanelId::WinLeaderboardPanel, answer}});
    }
};

struct OrderCase {
    const char* name;
    bool rateUsDue;
    int32_t skippedLevels;  // 4 of the 5 completed levels skipped: the gift level is 1
    std::vector<std::string> expected;
    friend void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }
};

class AppFlowWinOrderTest : public AppFlowWinTest, public ::testing::WithParamInterface<OrderCase> {};

// The saved skip count decides the gift level: 5 completed levels less 0 skipped gives 5 and the
// leaderboard panel is shown; less 4 gives 1 and it is left out. The count and the rate-us state
// are set before the level starts, so the whole win sees them.
TEST_P(AppFlowWinOrderTest, RunsInItsOrder) {
    const OrderCase& c = GetParam();
    Saves::SkippedLevelsCount().SetValue(c.skippedLevels);
    rateUs.due = c.rateUsDue;
    StartLevelFour();
    AddWinPanels(Answer::Later);
    Win();
    EXPECT_EQ(events, c.expected);
    EXPECT_EQ(Saves::LevelComplete().Value(), 5);
    // The braces make a list of one element, so this checks both the number and that the gift
    // level was recorded exactly once in the win.
    EXPECT_EQ(gifts.giftLevels, std::vector<int32_t>{5 - c.skippedLevels});
}

// The stretch common to all four orders. The icon ad is not part of it, because in the orders with
// the prompt due the interstitial comes between "MainPanel" and "icon ad".
const std::vector<std::string> ContinueToMainPanel = {"switch skins", "connectivity check", "MainPanel"};

// Flattens the parts in the order given, so {{"a", "b"}, {"c"}} becomes {"a", "b", "c"}; an empty
// part adds nothing.
std::vector<std::string> Join(std::vector<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// With the prompt not due, the interstitial is asked for before the win panel and without the
// popup. With it due, the interstitial moves behind the main panel and carries the popup, even at
// gift level 1, where neither the leaderboard panel nor the prompt appears. The case names become
// test name suffixes, so they must be unique and hold no spaces or dashes.
INSTANTIATE_TEST_SUITE_P(
    Cases, AppFlowWinOrderTest,
    ::testing::Values(
        OrderCase{"NotDueLeaderboard", false, 0,
                  Join({{"fx play", "interstitial int_win 4", "fx stop", "WinPanel", "WinPanel ready",
                         "WinLeaderboardPanel", "WinLeaderboardPanel ready"},
                        ContinueToMainPanel,
                        {"icon ad"}})},
        OrderCase{"NotDueGiftLevelOne", false, 4,
                  Join({{"fx play", "interstitial int_win 4", "fx stop", "WinPanel", "WinPanel ready"},
                        ContinueToMainPanel,
                        {"icon ad"}})},
        OrderCase{"DueLeaderboard", true, 0,
                  Join({{"fx play", "fx stop", "WinPanel", "WinPanel ready", "WinLeaderboardPanel", "rate-us",
                         "rate-us answered", "WinLeaderboardPanel ready"},
                        ContinueToMainPanel,
                        {"interstitial int_win 4 popup", "icon ad"}})},
        OrderCase{"DueGiftLevelOne", true, 4,
                  Join({{"fx play", "fx stop", "WinPanel", "WinPanel ready"},
                        ContinueToMainPanel,
                        {"interstitial int_win 4 popup", "icon ad"}})}),
    [](const ::testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

TEST_F(AppFlowWinTest, AKeyFoundInTheLevelShowsTheKeyChestBeforeTheInterstitialWithThePopup) {
    // The same index as the level that is about to be won; this is what brings the key chest into
    // the sequence.
    Saves::KeyChestLastLevelFound().SetValue(4);
    StartLevelFour();
    AddWinPanels(Answer::Later);
    Win();
    // Only the opening of the sequence is compared, up to the second "fx stop" that follows the
    // chest and the interstitial. The icon ad, last in the orders above, then shows that the flow
    // ran to its end.
    const std::vector<std::string> start(events.begin(), events.begin() + 6);
    EXPECT_EQ(start, (std::vector<std::string>{"fx play", "fx stop", "KeyChestPanel", "KeyChestPanel ready",
                                               "interstitial int_win 4 popup", "fx stop"}));
    EXPECT_TRUE(Contains("icon ad"));
}

TEST_F(AppFlowWinTest, PanelsThatAnswerAsTheyOpenAreHeard) {
    // Each panel sends its ready message inside its opening, before the flow would wait; the
    // leaderboard panel's comes while the rate-us prompt over it is still open.
    Saves::KeyChestLastLevelFound().SetValue(4);
    rateUs.due = true;
    StartLevelFour();
    AddWinPanels(Answer::AtOnce);
    Win();
    // Unlike in the DueLeaderboard order, "WinLeaderboardPanel ready" stands before "rate-us"
    // here, and the flow still goes on. The due prompt also outweighs the key chest: the
    // interstitial is asked for once, at the end, and not after the chest.
    EXPECT_EQ(events, Join({{"fx play", "fx stop", "KeyChestPanel", "KeyChestPanel ready", "fx stop", "WinPanel",
                             "WinPanel ready", "WinLeaderboardPanel", "WinLeaderboardPanel ready", "rate-us",
                             "rate-us answered"},
                            ContinueToMainPanel,
                            {"interstitial int_win 4 popup", "icon ad"}}));
}

TEST_F(AppFlowWinTest, PanelsThatCannotBeShownAreNotWaitedFor) {
    StartLevelFour();
    // The game has a leaderboard panel; here its template builds nothing.
    UI::Instance()->AddPanelTemplate(PanelId::WinLeaderboardPanel,
                                     [](Engine::GameObject*) -> Engine::GameObject* { return nullptr; });
    LogCapture log;
    Win();
    // Each panel's name is recorded when the flow asks for it, though nothing opens; the missing
    // "ready" entries show that no answer came, and the sequence still reaches the icon ad.
    EXPECT_EQ(events, Join({{"fx play", "interstitial int_win 4", "fx stop", "WinPanel", "WinLeaderboardPanel"},
                            ContinueToMainPanel,
                            {"icon ad"}}));
    for (const char* panel : {"WinPanel (4)", "WinLeaderboardPanel (16)"})
        EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, {panel, "could not be shown; not waiting"})) << panel;
}

TEST_F(AppFlowWinTest, ALeaderboardPanelWithoutItsRecordIsNotWaitedFor) {
    gifts.hasLeaderboardData = false;
    StartLevelFour();
    // Only the win panel is replaced by a recording one, so the leaderboard panel that opens is
    // the game's own.
    AddPanels({{PanelId::WinPanel, Answer::AtOnce}});
    LogCapture log;
    Win();
    // The game's panel opens but, without its record, would never say it is done.
    EXPECT_EQ(events, Join({{"fx play", "interstitial int_win 4", "fx stop", "WinPanel", "WinPanel ready",
                             "WinLeaderboardPanel"},
                            ContinueToMainPanel,
                            {"icon ad"}}));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, {"no leaderboard data", "not waiting"}));
}

TEST_F(AppFlowWinTest, TheLeaderboardPanelGetsThePointsOfTheWin) {
    leaderboard.points = 20;
    StartLevelFour();
    AddWinPanels(Answer::Later);
    Win();
    auto panels = Engine::GameObject::FindObjectsOfType<RecordingConsumer>(true);
    const UIWinLeaderboardData* data = nullptr;
    // The cast yields null for a consumer whose last record is of another type or absent, so
    // `data` ends up at the leaderboard record. It is a borrowed pointer, valid only while that
    // consumer keeps the record.
    for (auto* consumer : panels)
        if (auto* record = dynamic_cast<const UIWinLeaderboardData*>(consumer->last.get())) data = record;
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->ReceivedLeaderPoints, 20);
    EXPECT_EQ(data->CurrencyRopesPrize, 5);  // the fake's mark of the gift level
}

// The bonus panel opens in place of the usual stretch: neither its first step, "switch skins", nor
// its last, "MainPanel", may appear.
TEST_F(AppFlowWinTest, ADueDailyBonusTakesOverTheWayToTheMainPanel) {
    dailyBonuses.claimed = false;
    StartLevelFour();
    AddPanels({{PanelId::DailyBonusesPanel, Answer::Later}, {PanelId::WinLeaderboardPanel, Answer::AtOnce}});
    Win();
    EXPECT_TRUE(Contains("DailyBonusesPanel"));
    EXPECT_FALSE(Contains("switch skins"));
    EXPECT_FALSE(Contains("MainPanel"));
}

TEST_F(AppFlowWinTest, WinningTheFirstLevelBeginsTheSecondAtOnce) {
    StartGame(0);
    // No call begins level 0 here; the session comes up by itself after the start, so the test
    // runs frames until it is there.
    ASSERT_TRUE(RunUntil([] { return Session().HasActiveSession(); }));
    events.clear();
    MessageExt::DispatchMessage(this, Gameplay::GpMessageLevelCompleted{});
    // An active session alone would prove nothing, as level 0 already had one before the win; the
    // index must have moved on to 1 as well.
    ASSERT_TRUE(RunUntil([this] { return Session().HasActiveSession() && flow->CurrentLevelIndex() == 1; }));
    EXPECT_EQ(Session().GetSessionContext()->LevelIndex, 1);
    EXPECT_TRUE(Session().GetSessionContext()->IsTutorialFlow);
    EXPECT_FALSE(Contains("MainPanel"));
    EXPECT_FALSE(Contains("WinLeaderboardPanel"));  // gift level 1
    EXPECT_TRUE(Contains("interstitial int_win 0"));  // asked with the completed index, which the real service refuses
}

struct PauseCase {
    const char* name;
    bool session;
    bool pausedBefore;
    friend void PrintTo(const PauseCase& c, std::ostream* os) { *os << c.name; }
};

class AppFlowAdvertisementTest : public AppFlowFixture, public ::testing::WithParamInterface<PauseCase> {};

// Each wrapper must pause a running session for its request and undo only its own pause. Running
// goes from unpaused to paused and back, Paused stays paused throughout, and NoSession has nothing
// to pause.
TEST_P(AppFlowAdvertisementTest, ThePauseIsLeftAsItWasFound) {
    const PauseCase& c = GetParam();
    StartGame(5);
    if (c.session) BeginLevel();
    if (c.pausedBefore) Session().TryPause();
    // Created after the test's own pause, so the "already paused" line looked for below can only
    // come from the wrappers.
    LogCapture log;
    auto rewarded = flow->AsyncShowRewarded("step_back");
    auto interstitial = flow->AsyncShowInterstitial("int_challenge_exit", true);
    ASSERT_TRUE(RunUntil([&] { return rewarded.IsDone() && interstitial.IsDone(); }));
    EXPECT_TRUE(rewarded.Result().IsRewarded);
    EXPECT_TRUE(interstitial.Result().IsShown);
    EXPECT_TRUE(Contains("interstitial int_challenge_exit 5 popup"));  // the current index as level number
    // One entry for each of the two requests, taken while it was being made: {true, true} with a
    // session, {false, false} without.
    EXPECT_EQ(ads.pausedDuringRequest, (std::vector<bool>{c.session, c.session}));
    EXPECT_EQ(Session().IsPaused(), c.pausedBefore);
    EXPECT_EQ(log.Has(Engine::LogLevel::Info, {"Store: session is already paused"}), c.pausedBefore);
}

INSTANTIATE_TEST_SUITE_P(Cases, AppFlowAdvertisementTest,
                         ::testing::Values(PauseCase{"Running", true, false}, PauseCase{"Paused", true, true},
                                           PauseCase{"NoSession", false, false}),
                         [](const ::testing::TestParamInfo<PauseCase>& info) { return std::string(info.param.name); });

// The level is never begun, so the store closes with no session running; the exact list also shows
// that the connectivity check comes before the interstitial.
TEST_F(AppFlowWinTest, ClosingTheStoreOutsideALevelChecksTheConnectionAndAsksForTheInterstitial) {
    StartGame(5);
    events.clear();
    MessageExt::DispatchMessage(this, Modules::Store::MessageStoreClosed{});
    RunFrames(2);
    EXPECT_EQ(events, (std::vector<std::string>{"connectivity check", "interstitial int_shop_exit 5 popup"}));
}

}  // namespace
}  // namespace Woolvane::Testing
