// The ladder's screens as the game builds them, on a 540 x 960 screen with a fake wall clock:
// the window of rungs around the active one, the countdown that turns into the play button when
// the lock ends with the panel open, the unseen mark cleared by a look, and the win panel's
// offer: skipped, it closes at once; taken, it pays the difference and waits for the continue.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "../ui/MenuFixture.h"
#include "engine/Localization.h"
#include "framework/Saves.h"
#include "framework/services/IVideoAdsService.h"
#include "meta/leaderboard/LeaderboardService.h"
#include "meta/newchallenges/NewChallengesService.h"
#include "meta/newchallenges/NewChallengesTemplates.h"
#include "meta/newchallenges/UINewChallengeWinData.h"
#include "meta/newchallenges/UIWidgetNewChallengePanelWin.h"
#include "meta/newchallenges/UIWidgetNewChallengesPanel.h"

namespace Woolvane {
namespace {

using std::chrono::seconds;
using Window = UIWidgetNewChallengesPanel::Window;

// Stands in for the video service with a rewarded ad on offer for any placement. Both show calls
// finish with a default-made answer, so nothing here decides whether a reward is granted; the win
// tests steer that through the fixture's flow.
class ReadyVideos : public IVideoAdsService {
public:
    Engine::Task<InterAdsAns> AsyncShowInterstitial(int, std::string, bool) override { co_return InterAdsAns{}; }
    Engine::Task<RewardAdsAns> AsyncShowRewarded(std::string) override { co_return RewardAdsAns{}; }
    bool IsRewardedAdAvailable(std::string_view) const override { return true; }
};

// Both constants end in a slash, so a child's name can be appended directly. Ladder is the parent
// of the Page_ objects that Cell() names.
constexpr const char* Ladder = "UI/NewChallengesPanel/Content/Card/Pages/Content/";
constexpr const char* WinCard = "UI/NewChallengeWinPanel/SafeArea/Card/";

// Builds the menu with the two challenge panels and a loaded service, all running on a clock that
// moves only when a test changes now.
class NewChallengeScreensTest : public Testing::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        Engine::Localization::Load();
        // The lambda reads the member at each call, so adding seconds to now is enough to move the
        // time. Running frames alone leaves the wall clock where it is.
        Engine::WallClock::SetSource([this] { return now; });
        ServiceLocator::Register<IVideoAdsService>(&videos);
        BuildMenu(false);
        ui->AddPanelTemplate(PanelId::NewChallengesPanel, &NewChallengesTemplates::BuildLadderPanel);
        // The callback handed to the win panel yields 1 on each call, so the panel gets the same
        // value in every run.
        ui->AddPanelTemplate(PanelId::NewChallengeWinPanel, [](Engine::GameObject* parent) {
            return NewChallengesTemplates::BuildWinPanel(parent, [] { return 1.f; });
        });
        // Records panel changes in order, so opened.back() is the panel changed to last. That is
        // how the win tests tell that the panel has given way to the ladder.
        panelListener = ui->OnPanelChanged().Subscribe([this](int32_t id) { opened.push_back(id); });
        NewChallengesConfig config;
        // The level lists stay empty and the pattern names one kind only: these tests look at the
        // screens and never start a level. The same configuration fills both arguments of
        // SetConfigs.
        config._repeatPattern = {ChallengeType::QuestionLayers};
        service = Engine::GameObject::Create("NewChallengesService")->AddComponent<NewChallengesService>();
        service->SetConfigs(config, config);
        service->Load();
    }
    void TearDown() override {
        // The clock source captures this fixture, so it has to go before the fixture does; left in
        // place, it would read a destroyed member in the next test.
        Engine::WallClock::ResetSource();
        MenuFixture::TearDown();
    }
    // The page counts from the start of the window, but the rung is its index on the whole ladder.
    // With a window starting at 9, rung 18 is on page (18 - 9) / 9 = 1, in Page_1/Cell_18.
    std::string Cell(int page, int rung) const {
        return std::string(Ladder) + "Page_" + std::to_string(page) + "/Cell_" + std::to_string(rung) + "/";
    }

    // A fixed start makes each expected countdown text exact, whatever the time on the machine.
    Engine::WallClock::TimePoint now = Engine::WallClock::TimePoint(seconds(1'800'000'000));
    ReadyVideos videos;
    NewChallengesService* service = nullptr;
    std::vector<int32_t> opened;
    Engine::Subscription panelListener;
};

// A window holds its number of rungs, its first and its last index, at nine rungs a page. On the
// first page of the ladder it has two pages, 0 to 17. From rung 9 on it has three, and starts one
// page below the active rung's: 26 is on ladder page 2, so the window runs from 9 to 35, and 27
// moves it to 18 to 44.
TEST_F(NewChallengeScreensTest, TheLadderShowsAWindowOfRungsWithTheActiveOneOnTheMiddlePage) {
    struct Case {
        int32_t active;
        Window window;
        int page;
    };
    const Case cases[] = {{0, {18, 0, 17}, 0},  {8, {18, 0, 17}, 0},  {9, {27, 0, 26}, 1},
                          {18, {27, 9, 35}, 1}, {26, {27, 9, 35}, 1}, {27, {27, 18, 44}, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.active);
        EXPECT_EQ(UIWidgetNewChallengesPanel::Calculate(c.active), c.window);
        // Stored before the panel opens, so that the window is laid out around this rung.
        Saves::NewChallengesActiveLevel().SetValue(c.active);
        ui->Open(PanelId::NewChallengesPanel);
        RunFrames(2);
        const std::string active = Cell(c.page, c.active);
        EXPECT_TRUE(IsShown(active + "ContentActive/ContentActiveAvailable/PlayButton")) << "the focus page shows";
        auto* panel = Find("UI/NewChallengesPanel/Content")->GetComponent<UIWidgetNewChallengesPanel>();
        // TurnPage takes a step, not a page number, hence the difference from the current page.
        // With active rung 18, the panel opens on page 1; rung 35 is on page (35 - 9) / 9 = 2, a
        // step of +1 from there and of +2 from page 0.
        const auto showRung = [&](int32_t rung) {
            const int page = (rung - c.window.indexFrom) / 9;
            panel->TurnPage(page - panel->CurrentPage());
            return Cell(page, rung);
        };
        // The first rung of the window is completed unless it is itself the active one, as for
        // rung 0. The left side runs first, so the page is turned in that case too.
        EXPECT_TRUE(IsShown(showRung(c.window.indexFrom) + "ContentCompleted") || c.window.indexFrom == c.active);
        EXPECT_TRUE(IsShown(showRung(c.window.indexTo) + "ContentLocked"));
        // No cell follows the last one: for the window 0 to 17, Page_1 has no Cell_18.
        EXPECT_EQ(Engine::GameObject::Find(Cell(c.window.itemsCount / 9 - 1, c.window.indexTo + 1)), nullptr);
        // The rung just below the active one can be on the page before: for 18 it is 17, on page
        // (17 - 9) / 9 = 0. At the start of the window there is none to look at.
        if (c.active > c.window.indexFrom) {
            EXPECT_TRUE(IsShown(showRung(c.active - 1) + "ContentCompleted"));
        }
        // Leaves the ladder, so that the next case opens it anew with its own active rung.
        ui->Open(PanelId::MainPanel);
        RunFrames(2);
    }
}

TEST_F(NewChallengeScreensTest, ALockEndingWhileTheLadderIsOpenTurnsTheCountdownIntoThePlayButton) {
    // The lock lasts 600 s from the current clock: after 598 s the countdown below reads 00:02.
    service->ScheduleNextTimer();
    now += seconds(598);
    EXPECT_FALSE(service->IsShowIndicator());
    ui->Open(PanelId::NewChallengesPanel);
    RunFrames(2);
    const std::string active = Cell(0, 0) + "ContentActive/";
    EXPECT_TRUE(IsShown(active + "ContentActiveTimer/SkipButton"));
    EXPECT_FALSE(IsShown(active + "ContentActiveAvailable"));
    EXPECT_EQ(Find(active + "ContentActiveTimer/Timer")->GetComponent<Engine::Text>()->GetText(), "00:02");
    EXPECT_EQ(Saves::NewChallengesHasNotSeenIndicator().Value(), 1) << "not seen while locked";

    now += seconds(1);
    RunFrames(1);
    EXPECT_EQ(Find(active + "ContentActiveTimer/Timer")->GetComponent<Engine::Text>()->GetText(), "00:01");
    // Now exactly 600 s have passed. The end itself already counts as free, so the play button
    // shows without a 00:00 in between.
    now += seconds(1);
    RunFrames(1);
    EXPECT_TRUE(IsShown(active + "ContentActiveAvailable/PlayButton"));
    EXPECT_FALSE(IsShown(active + "ContentActiveTimer"));

    // The next look at the ladder clears the mark of the ended lock.
    now += seconds(1);
    // The ladder has been open since before the lock ended, and the mark is still set: the look
    // that counts is an opening after the end.
    EXPECT_TRUE(service->IsShowIndicator());
    ui->Open(PanelId::MainPanel);
    RunFrames(2);
    ui->Open(PanelId::NewChallengesPanel);
    RunFrames(2);
    EXPECT_FALSE(service->IsShowIndicator());
}

// Each test starts with the win panel just opened, for a win of 12 points that can be raised to
// 120.
class NewChallengeWinPanelTest : public NewChallengeScreensTest {
protected:
    void SetUp() override {
        NewChallengeScreensTest::SetUp();
        board = Engine::GameObject::Create("LeaderboardService")->AddComponent<Leaderboard::LeaderboardService>();
        board->SetSettings(Leaderboard::LeaderboardSettings::Load());
        board->Load();
        // The panel opens after the win has been credited, so taking the offer adds only the
        // difference: 120 - 12 = 108, from 52 to 160.
        Saves::LeaderPoints().SetValue(40 + 12);  // the win's twelve are in
        auto data = std::make_shared<UINewChallengeWinData>();
        data->ReceivedLeaderPoints = 12;
        data->IncreasedLeaderPoints = 120;
        ui->Open(PanelId::NewChallengeWinPanel, data);
        RunFrames(1);
    }
    UIWidgetNewChallengePanelWin* Widget() const {
        return Find("UI/NewChallengeWinPanel")->GetComponent<UIWidgetNewChallengePanelWin>();
    }
    Leaderboard::LeaderboardService* board = nullptr;
};

TEST_F(NewChallengeWinPanelTest, SkippingTheOfferClosesThePanelWithoutTheContinueButton) {
    // By now the offer is up but its skip button is not; 1.1 s later the skip can be tapped.
    RunSeconds(4.f);
    EXPECT_TRUE(IsShown(std::string(WinCard) + "IncreaseButton"));
    EXPECT_EQ(Find(std::string(WinCard) + "IncreaseButton/Label")->GetComponent<Engine::Text>()->GetText(), "+108");
    EXPECT_FALSE(IsShown(std::string(WinCard) + "SkipButton")) << "the skip waits its delay";
    RunSeconds(1.1f);
    TapObject(std::string(WinCard) + "SkipButton");
    RunFrames(2);
    EXPECT_EQ(opened.back(), ToNumber(PanelId::NewChallengesPanel));
    EXPECT_EQ(Saves::LeaderPoints().Value(), 52);
}

TEST_F(NewChallengeWinPanelTest, TakingTheOfferPaysTenTimesThePointsAndWaitsForTheContinueButton) {
    // Set before the tap, since the tap on the offer is what asks for the rewarded video.
    flow.rewarded = true;
    RunSeconds(4.f);
    TapObject(std::string(WinCard) + "IncreaseButton");
    RunFrames(2);
    EXPECT_EQ(flow.rewardedPlacements.back(), "new_challenge_get_x_cups");
    EXPECT_EQ(Saves::LeaderPoints().Value(), 40 + 120);
    // With its button gone the offer cannot be taken a second time.
    EXPECT_FALSE(IsShown(std::string(WinCard) + "IncreaseButton"));
    RunSeconds(2.f);
    EXPECT_NE(opened.back(), ToNumber(PanelId::NewChallengesPanel)) << "open until the continue";
    TapObject(std::string(WinCard) + "ContinueButton");
    RunFrames(2);
    EXPECT_EQ(opened.back(), ToNumber(PanelId::NewChallengesPanel));
    EXPECT_EQ(Saves::LeaderPoints().Value(), 160) << "paid once";
}

}  // namespace
}  // namespace Woolvane
