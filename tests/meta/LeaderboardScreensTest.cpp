// The leaderboard screens, built from their templates on the game's scaled canvas with a board
// of five users (the player and rivals at 100, 200, 300 and 400 points; Bronze 0, Silver 150,
// Gold 1000): the board panel around the player, the climb on the win panel from Bronze to
// Silver with the strip sliding to the player's new row, and the reward multiplier with and
// without the video's reward.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/ui/RecyclableScrollRect.h"
#include "framework/IMessageHandler.h"
#include "framework/MessageExt.h"
#include "framework/Saves.h"
#include "framework/UIMessages.h"
#include "framework/UIWinLeaderboardData.h"
#include "meta/leaderboard/LeaderboardPanelsTemplate.h"
#include "meta/leaderboard/LeaderboardService.h"
#include "meta/leaderboard/UIWidgetLeaderboardLeague.h"
#include "meta/leaderboard/UIWidgetLeaderboardPanel.h"
#include "meta/leaderboard/UIWidgetLeaderboardSpinner.h"
#include "meta/leaderboard/UIWidgetWinLeaderboardPanel.h"
#include "meta/rewards/PendingWinReward.h"
#include "ui/GamePanelFixture.h"
#include "ui/win/UIWidgetEarnedMultiplier.h"
#include "ui/win/UIWidgetRoulette.h"

namespace Woolvane::Leaderboard {
namespace {

using namespace std::chrono_literals;
using ResultType = UIWidgetEarnedMultiplier::ResolveResultType;

// The level's coins and ropes before any multiplier. Both are paid when the panel opens, and a
// multiply later adds just the difference.
constexpr int32_t LevelMoney = 5;
constexpr int32_t RopePrize = 5;

// Starts from the built-in settings and replaces what the tests count on, so that places, leagues
// and points can be written down as fixed numbers.
LeaderboardSettings FiveUsers() {
    LeaderboardSettings s = LeaderboardSettings::BuiltIn();
    LeaderboardConfig& c = s.Leaderboard;
    c.UsersCount = 5;
    c.UserBasePointsOnCreate = {100, 400};
    // With no random addition the four rivals stand evenly between the two base values, at 100,
    // 200, 300 and 400.
    c.UserPointsRandomAdd = {0, 0};
    c.RecalculateConfigShort = {0, 3600};
    // The climb test crosses the Silver threshold, from 125 to 160 points. No user reaches Gold at
    // 1000, so its separator stands above everyone.
    c.LeagueConfigs = {{LeagueType::Bronze, 0}, {LeagueType::Silver, 150}, {LeagueType::Gold, 1000}};
    s.Names = NamesConfig({"Rival"});
    s.Flags = FlagsConfig(FlagType::England, {FlagType::Japan});
    return s;
}

// Counts how often a win panel reports that it can be closed. A count, not a flag, also shows a
// message sent twice.
class ReadyProbe : public IMessageHandler<UIMessages::MessageUIWinLeaderboardPanelIsReadyToBeClosed> {
public:
    int count = 0;
    void Handle(const UIMessages::MessageUIWinLeaderboardPanelIsReadyToBeClosed&) override { ++count; }
};

class LeaderboardScreensTest : public Testing::GamePanelTest {
protected:
    // The clock and the seed are fixed before the service exists, so that neither the time of day
    // nor chance changes the board it makes. The settings go in before Load for the same reason:
    // the service should start out with the five users.
    void SetUp() override {
        GamePanelTest::SetUp();
        Engine::WallClock::SetSource([] { return std::chrono::system_clock::time_point(1'800'000'000s); });
        Engine::Random::InitState(7);
        service = Engine::GameObject::Create("LeaderboardService")->AddComponent<LeaderboardService>();
        service->SetSettings(FiveUsers());
        service->Load();
        MessageExt::RegisterHandler<UIMessages::MessageUIWinLeaderboardPanelIsReadyToBeClosed>(&ready);
    }
    // The handler is registered by address and lives in this fixture, so it has to be taken off
    // before the fixture goes away.
    void TearDown() override {
        MessageExt::UnRegisterHandler<UIMessages::MessageUIWinLeaderboardPanelIsReadyToBeClosed>(&ready);
        GamePanelTest::TearDown();
    }
    static void RunSeconds(float seconds) {
        // Adding a half rounds to the nearest frame at 60 frames a second, so 0.4 seconds gives 24
        // frames even if the product comes out slightly below 24.
        for (int i = 0; i < static_cast<int>(seconds * 60.f + 0.5f); ++i) Engine::FrameLoop::RunFrame();
    }
    // The panel is built first and switched on afterwards, because it is the switching on that
    // fills it; one test closes and reopens the panel to show this.
    Engine::GameObject* OpenBoard() {
        Engine::GameObject* panel = LeaderboardPanelsTemplate::BuildLeaderboardPanel(canvas->GetGameObject());
        panel->SetActive(true);
        return panel;
    }
    // The win panel switched on as the panel manager shows it, then handed its data.
    Engine::GameObject* OpenWin(PrizeMultiplierType type = PrizeMultiplierType::PerAds, int32_t points = 35) {
        // The default of 35 points is what a won level adds in these tests. A caller that passes
        // another number must have set the stored points to match, since the strip takes its
        // starting place from the stored points less the received ones.
        Engine::GameObject* panel = LeaderboardPanelsTemplate::BuildWinLeaderboardPanel(
            canvas->GetGameObject(), {[] { return LevelMoney; }, [] { return 0.f; }});
        panel->SetActive(true);
        // What the win records for the panel to pay.
        PendingWinReward reward;
        // The record has to be written before SetData, so that the payment finds it. Its coins,
        // ropes and points are the same as those the panel shows, and the tests compare the saves
        // with them.
        reward.LevelPrize = PendingLevelPrize{LevelMoney, RopePrize, points};
        PendingWinReward::Write(reward);
        auto data = std::make_shared<UIWinLeaderboardData>();
        data->CurrencyRopesPrize = RopePrize;
        data->PrizeMultiplierType = type;
        data->ReceivedLeaderPoints = points;
        panel->GetComponent<UIWidgetWinLeaderboardPanel>()->SetData(data);
        return panel;
    }
    // The strip's rows, bottom first, as "place:points" ("-" for an empty record, "L<league>" for
    // a separator).
    static std::vector<std::string> Strip(const UIWidgetLeaderboardSpinner* spinner) {
        std::vector<std::string> rows;
        for (const UIWidgetLeaderboardEntry* row : spinner->CreatedWidgets()) {
            const UILeaderboardEntryData& d = row->Data();
            // The kind of record is tested before its points are read, since empty records and
            // separators are not users. A user's row becomes its points alone, with a P in front
            // for the player, such as 100 or P125; L1 is Bronze and L2 is Silver.
            if (d.IsEmpty) rows.push_back("-");
            else if (d.IsLeagueMark) rows.push_back(std::string("L").append(std::to_string(static_cast<int>(d.LeagueType))));
            else rows.push_back(std::string(d.IsPlayer ? "P" : "") + std::to_string(d.Points));
        }
        return rows;
    }
    static float ContainerY(const UIWidgetLeaderboardSpinner* spinner) {
        // The strip moves by shifting its container, so this is 0 before a climb and negative once
        // the strip has slid down.
        return spinner->Container()->GetComponent<Engine::RectLayout>()->AnchoredPosition().y;
    }

    LeaderboardService* service = nullptr;
    ReadyProbe ready;
};

// With 250 points the player stands between the rivals at 200 and 300, which makes it third of
// five and puts it in Silver, from 150 up to 1000.
TEST_F(LeaderboardScreensTest, TheBoardOpensAroundThePlayerWithTheLeagueAndItsLeaders) {
    Saves::LeaderPoints().SetValue(250);  // a fresh board shows the points the player has
    Engine::GameObject* panel = OpenBoard();
    EXPECT_EQ(service->PlayerLeaderPoints(), 250);

    auto* header = panel->FindChild("SafeArea/Card/Header")->GetComponent<UIWidgetLeaderboardLeague>();
    EXPECT_EQ(header->ShownLeague(), LeagueType::Silver);
    EXPECT_EQ(panel->FindChild("SafeArea/Card/Header/Title")->GetComponent<Engine::Text>()->GetText(), "Silver League");
    // Silver's three leaders: the rows under the Gold separator.
    std::vector<int32_t> leaders;
    for (int i = 0; i < 3; ++i)
        leaders.push_back(panel->FindChild("SafeArea/Card/Leaders/Leader" + std::to_string(i))
                              ->GetComponent<UIWidgetLeaderboardEntry>()
                              ->Data()
                              .Points);
    EXPECT_EQ(leaders, (std::vector<int32_t>{400, 300, 250}));

    // The whole short board fits the list's cells; the player's row says "You".
    auto* list = panel->FindChild("SafeArea/Card/List")->GetComponent<Engine::RecyclableScrollRect>();
    // A list holds no more cells than fit its view and no more than it has rows, so the smaller of
    // the two is expected.
    EXPECT_EQ(static_cast<int>(list->Cells().size()), std::min(list->MaxVisibleCells(), service->DataListCount()));
    // The loop skips the rows of rivals, so without this flag a list that lacks the player would
    // pass unnoticed.
    bool playerShown = false;
    for (const auto& cell : list->Cells()) {
        const auto* row = cell.Get()->GetComponent<UIWidgetLeaderboardEntryWrapperCell>()->LeaderboardEntry();
        if (!row->Data().IsPlayer) continue;
        playerShown = true;
        EXPECT_EQ(row->Data().Points, 250);
        EXPECT_EQ(row->GetGameObject()->FindChild("User/Name")->GetComponent<Engine::Text>()->GetText(), "You");
        EXPECT_EQ(row->GetGameObject()->FindChild("User/Place")->GetComponent<Engine::Text>()->GetText(), "# 3");
    }
    EXPECT_TRUE(playerShown);

    panel->SetActive(false);  // closing clears the list; opening again refills it
    EXPECT_TRUE(list->Cells().empty());
    panel->SetActive(true);
    EXPECT_FALSE(list->Cells().empty());
}

TEST_F(LeaderboardScreensTest, APlayerAtTheEndOfALongBoardIsShownWithTheBoardsEnd) {
    LeaderboardSettings settings = FiveUsers();
    settings.Leaderboard.UsersCount = 40;
    // The longer board has to be set before the panel opens, because the panel takes its rows from
    // the service at that moment.
    service->SetSettings(settings);
    Engine::GameObject* panel = OpenBoard();  // the player at 0, in the board's last rows
    auto* list = panel->FindChild("SafeArea/Card/List")->GetComponent<Engine::RecyclableScrollRect>();
    // The player's whole row is in view, near the list's end.
    const float top = list->ScrollPosition();
    // Scroll position and row offsets are both measured downwards from the top of the list, so the
    // view runs from top to top plus the list's height.
    const float bottom = top + list->GetGameObject()->GetComponent<Engine::RectLayout>()->GetRect().height;
    const float playerTop = static_cast<float>(service->CachedPlayerIndex()) * list->CellHeight();
    // Both edges of the row are checked: a row cut off at the top or at the bottom of the view
    // fails one of the two.
    EXPECT_GE(playerTop, top);
    EXPECT_LE(playerTop + list->CellHeight(), bottom);
    // The view must stand within two rows of the furthest scroll position, so the list is not
    // centred on the player past its own end.
    EXPECT_GT(top, list->MaxScrollPosition() - 2 * list->CellHeight());
    // The numbers above would hold even if no cell were filled for that row. The cells are reused
    // for different rows, so this checks that one of them holds the player's.
    const std::vector<int>& rows = list->CellRows();
    EXPECT_NE(std::find(rows.begin(), rows.end(), service->CachedPlayerIndex()), rows.end());
}

TEST_F(LeaderboardScreensTest, TheWinPanelPaysTheLevelAndShowsTheClimbFromBronzeToSilver) {
    // The won level's points are already stored when the panel opens, and there is no board yet.
    Saves::LeaderPoints().SetValue(125);
    // The saves now hold 125 + 35 = 160. The returned 35 is asserted because OpenWin passes the
    // same number as received points, and the panel works back from the two to the 125 before the
    // win.
    ASSERT_EQ(service->AddLeaderPoints(false, false, false), 35);
    Engine::GameObject* panel = OpenWin();
    auto* spinner = panel->FindChild("SafeArea/Card/Strip")->GetComponent<UIWidgetLeaderboardSpinner>();
    auto* header = panel->FindChild("SafeArea/Card/Header")->GetComponent<UIWidgetLeaderboardLeague>();

    // Before the climb: the six rows around the player where the points before the win put it
    // (one below the board's end), then the rows up to its new place; the header shows the old
    // league.
    EXPECT_EQ(Strip(spinner), (std::vector<std::string>{"-", "L1", "100", "P125", "L2", "200", "300"}));
    // 125 points are below Silver's 150, while the stored 160 are already above it: the header
    // must follow the strip, not the saves.
    EXPECT_EQ(header->ShownLeague(), LeagueType::Bronze);
    // Opening the panel alone pays nothing yet; the coins arrive during the frames that follow.
    EXPECT_EQ(Saves::HardCurrency().Value(), 0);

    RunSeconds(0.4f);
    EXPECT_EQ(Saves::HardCurrency().Value(), LevelMoney);
    EXPECT_EQ(Saves::CurrencyRopes().Value(), RopePrize);
    // By now the strip has been laid out and waits for its move, which the next run of frames
    // plays to the end.
    EXPECT_TRUE(spinner->IsReadyToPlayMoveAnimation());

    RunSeconds(2.7f);
    // The player now stands one row higher, over the Silver separator; the strip slid down by a
    // row to it and the header changed (animated) to Silver.
    EXPECT_EQ(Strip(spinner), (std::vector<std::string>{"-", "L1", "100", "L2", "P160", "200", "300"}));
    // The player moved from the fourth row to the fifth, changing places with the Silver
    // separator, so the slide is one row's spacing, downwards.
    EXPECT_FLOAT_EQ(ContainerY(spinner), -1 * LeaderboardPanelsTemplate::StripRowSpacing);
    EXPECT_EQ(header->ShownLeague(), LeagueType::Silver);
    // One animated change of league is expected; naming the old league at the start must not count
    // as one.
    EXPECT_EQ(header->PlayCount(), 1);
    // Index 4, counted from the bottom, is the player's new row, which has to be visible once the
    // climb has ended.
    EXPECT_TRUE(spinner->CreatedWidgets()[4]->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(spinner->IsClimbing());
}

TEST_F(LeaderboardScreensTest, UnchangedPointsShowTheStripWithoutAClimb) {
    Saves::LeaderPoints().SetValue(0);
    // With 0 points received the places before and after the win are the same. The strip then has
    // its six rows and no further ones up to a new place.
    Engine::GameObject* panel = OpenWin(PrizeMultiplierType::PerAds, 0);
    auto* spinner = panel->FindChild("SafeArea/Card/Strip")->GetComponent<UIWidgetLeaderboardSpinner>();
    EXPECT_EQ(Strip(spinner), (std::vector<std::string>{"-", "-", "L1", "P0", "100", "L2"}));
    // About as long as the climb takes in the test above, so a climb started by mistake would show
    // in the rows or in the container's position.
    RunSeconds(3.f);
    EXPECT_EQ(Strip(spinner), (std::vector<std::string>{"-", "-", "L1", "P0", "100", "L2"}));
    EXPECT_FLOAT_EQ(ContainerY(spinner), 0.f);
    EXPECT_EQ(panel->FindChild("SafeArea/Card/Header")->GetComponent<UIWidgetLeaderboardLeague>()->ShownLeague(),
              LeagueType::Bronze)
        << "the header names the league without a climb too";
    EXPECT_EQ(panel->FindChild("SafeArea/Card/Header/Title")->GetComponent<Engine::Text>()->GetText(), "Bronze League");
}

class LeaderboardMultiplierTest : public LeaderboardScreensTest {
protected:
    // The win panel up to the multiplier's offer.
    void OpenToTheOffer(PrizeMultiplierType type = PrizeMultiplierType::PerAds) {
        // The stored points equal the received ones, so the player held 0 before this win, and
        // every point total expected below starts from 35.
        Saves::LeaderPoints().SetValue(35);
        panel = OpenWin(type, 35);
        multiplier = panel->FindChild("SafeArea/Card/Multiplier")->GetComponent<UIWidgetEarnedMultiplier>();
        spinner = panel->FindChild("SafeArea/Card/Strip")->GetComponent<UIWidgetLeaderboardSpinner>();
        // The offer comes after the payment and the climb, so the helper waits for both to finish.
        RunSeconds(3.3f);
        // A failed ASSERT in a helper ends the helper and not the test that called it, which then
        // goes on with a panel that has no offer yet.
        ASSERT_TRUE(panel->FindChild("SafeArea/Card/Multiplier/Roulette")->ActiveSelf());
    }
    Engine::Button* Button(const char* name) const {
        return panel->FindChild(std::string("SafeArea/Card/Multiplier/") + name)->GetComponent<Engine::Button>();
    }
    float PointerAngle() const {
        return panel->FindChild("SafeArea/Card/Multiplier/Roulette/Pointer")->GetTransform().LocalEulerAngles().z;
    }
    std::string Earned(const char* entry) const {
        return panel->FindChild(std::string("SafeArea/Card/Earned/Message/") + entry + "/Text")
            ->GetComponent<Engine::Text>()
            ->GetText();
    }

    // Set by OpenToTheOffer and not valid before it. Each call points them at a new panel, so
    // widgets of an earlier one must not be kept.
    Engine::GameObject* panel = nullptr;
    UIWidgetEarnedMultiplier* multiplier = nullptr;
    UIWidgetLeaderboardSpinner* spinner = nullptr;
};

TEST_F(LeaderboardMultiplierTest, AVideoWithoutTheRewardGrantsNothingAndSwingsThePointerAgain) {
    // A video can be shown here, but the player does not earn its reward. That is a different case
    // from having no video to show.
    ads.available = true;
    flow.rewarded = false;
    OpenToTheOffer();
    RunSeconds(1.1f);  // the availability check lets the button be pressed
    ASSERT_TRUE(Button("Buttons/MultiplyButton")->Interactable());
    EXPECT_EQ(panel->FindChild("SafeArea/Card/Multiplier/Roulette/Sector2/Text")->GetComponent<Engine::Text>()->GetText(),
              "X5");

    multiplier->OnPointerDownMultiply();
    RunSeconds(0.1f);
    EXPECT_EQ(flow.rewardedPlacements, (std::vector<std::string>{"get_x_coins"}));
    // None means that nothing is settled: the offer stays open, and the player can try again or
    // skip.
    EXPECT_EQ(multiplier->ResolveResult(), ResultType::None);
    EXPECT_EQ(Saves::LeaderPoints().Value(), 35);
    EXPECT_EQ(Saves::HardCurrency().Value(), LevelMoney);
    EXPECT_EQ(Saves::CurrencyRopes().Value(), RopePrize);
    EXPECT_TRUE(Button("Buttons/MultiplyButton")->GetGameObject()->ActiveSelf());
    // One angle says nothing about movement, so the pointer is read twice, 0.2 seconds apart.
    const float swung = PointerAngle();
    RunSeconds(0.2f);
    EXPECT_NE(PointerAngle(), swung);  // swinging again

    // The player gives up: nothing more, and the panel is done without its continue button.
    Button("Buttons/SkipButton")->OnClick().Invoke();
    EXPECT_EQ(multiplier->ResolveResult(), ResultType::Skip);
    RunSeconds(0.5f);
    EXPECT_EQ(ready.count, 1);
    // Skipping closes the matter by itself, unlike a multiply, which waits for the continue
    // button.
    EXPECT_FALSE(Button("ContinueButton")->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Saves::LeaderPoints().Value(), 35);
    EXPECT_EQ(Saves::HardCurrency().Value(), LevelMoney);
}

TEST_F(LeaderboardMultiplierTest, ARewardedMultiplyGrantsOnlyTheDifferenceAndClimbsAgain) {
    ads.available = true;
    flow.rewarded = true;
    // Emptied so that the final count is exactly the multiplied prize, with nothing left over from
    // before.
    Saves::CurrencyRopes().SetValue(0);
    OpenToTheOffer();
    RunSeconds(1.1f);
    multiplier->OnPointerDownMultiply();
    // The sector depends on where the pointer was when the button was pressed, so the multiplier
    // is asked for right after the press and the expected amounts are worked out from it.
    const UIWidgetEarnedMultiplier::WidgetMultiplier m =
        multiplier->WidgetMultipliers()[static_cast<size_t>(multiplier->SelectedMultiplierIndex())];
    RunSeconds(1.f);
    ASSERT_EQ(multiplier->ResolveResult(), ResultType::Multiplied);
    // The base amounts were paid earlier and count towards the product. At X5 the total must be
    // 175, so 140 points are added to the 35; adding the whole product would give 210.
    const int points = m.GetMultipliedValue(35);
    EXPECT_EQ(Saves::LeaderPoints().Value(), points);
    EXPECT_EQ(Saves::HardCurrency().Value(), m.GetMultipliedValue(LevelMoney));
    EXPECT_EQ(Saves::CurrencyRopes().Value(), m.GetMultipliedValue(RopePrize));
    EXPECT_FALSE(panel->FindChild("SafeArea/Card/Multiplier/Roulette")->ActiveSelf());
    // The earned amounts take time to change on screen, so the labels are read later than the
    // saves.
    RunSeconds(1.2f);
    EXPECT_EQ(Earned("Gold"), std::string("+").append(std::to_string(m.GetMultipliedValue(LevelMoney))));
    EXPECT_EQ(Earned("LeaderPoints"), std::string("+").append(std::to_string(points)));
    // The strip climbed again with the multiplied points.
    EXPECT_EQ(service->PlayerLeaderPoints(), points);

    RunSeconds(1.5f);
    Engine::Button* next = Button("ContinueButton");
    ASSERT_TRUE(next->GetGameObject()->ActiveSelf());
    // The reward is paid and the button is shown, yet the panel may not report itself done until
    // the player presses it.
    EXPECT_EQ(ready.count, 0);
    next->OnClick().Invoke();
    RunSeconds(0.5f);
    EXPECT_EQ(ready.count, 1);
}

TEST_F(LeaderboardMultiplierTest, NoThanksDuringTheVideoLosesNoPaidRewardAndClosesNothingUnderTheVideo) {
    for (const bool rewarded : {true, false}) {
        SCOPED_TRACE(rewarded ? "rewarded" : "not rewarded");
        ads.available = true;
        flow.rewarded = rewarded;
        // Keeps the video open until answer is set, which leaves time to press other buttons while
        // it plays.
        flow.holdAnswer = true;
        flow.answer = false;
        // Both passes share one fixture, so the recorded placements, the message count and the
        // coins are cleared by hand; otherwise the second pass would add to the first.
        flow.rewardedPlacements.clear();
        ready.count = 0;
        Saves::HardCurrency().SetValue(0);
        OpenToTheOffer();
        RunSeconds(1.1f);
        multiplier->OnPointerDownMultiply();
        const UIWidgetEarnedMultiplier::WidgetMultiplier m =
            multiplier->WidgetMultipliers()[static_cast<size_t>(multiplier->SelectedMultiplierIndex())];
        RunSeconds(0.2f);
        // The skip below has to fall in the middle of the video. If the multiply had already
        // ended, the rest would test an ordinary skip.
        ASSERT_TRUE(multiplier->IsMultiplyRunning());
        Button("Buttons/SkipButton")->OnClick().Invoke();
        multiplier->OnPointerDownMultiply();  // a second press asks for no second video
        RunSeconds(1.f);
        EXPECT_EQ(multiplier->ResolveResult(), ResultType::None) << "the panel waits for the video";
        EXPECT_EQ(ready.count, 0);
        // A single request, although the multiply button was pressed twice.
        EXPECT_EQ(flow.rewardedPlacements.size(), 1u);

        // The video ends now, and what the two presses led to is decided by its answer: a reward
        // wins over the skip, and without one the earlier skip takes effect.
        flow.answer = true;
        RunSeconds(1.f);
        EXPECT_FALSE(multiplier->IsMultiplyRunning());
        EXPECT_EQ(multiplier->ResolveResult(), rewarded ? ResultType::Multiplied : ResultType::Skip);
        EXPECT_EQ(Saves::LeaderPoints().Value(), rewarded ? m.GetMultipliedValue(35) : 35);
        EXPECT_EQ(Saves::HardCurrency().Value(), rewarded ? m.GetMultipliedValue(LevelMoney) : LevelMoney);
        RunSeconds(1.f);
        // After the unrewarded video the skip needs no second press to finish the panel.
        EXPECT_EQ(ready.count, rewarded ? 0 : 1) << "a paid multiply ends on the continue button";
        // The panel is removed and a few frames are run, so that the next pass opens its own
        // without the old one beside it.
        Engine::GameObject::Destroy(panel);
        RunSeconds(0.1f);
    }
}

TEST_F(LeaderboardMultiplierTest, AFreeMultiplyNeedsNoVideoAndTheRopesStopAtTheCoilsSize) {
    // The level's own 5 ropes bring 110 to 115. A multiplier of 2 adds 5 more and gives exactly
    // 120; a larger one would go past 120 and is held there, so the result does not depend on the
    // sector.
    Saves::CurrencyRopes().SetValue(110);
    OpenToTheOffer(PrizeMultiplierType::Free);
    EXPECT_EQ(Saves::CurrencyRopes().Value(), 115);
    RunSeconds(0.5f);  // the button has popped in
    // The free offer has its own press handler, and the empty list of placements below shows that
    // it asked for no video.
    multiplier->OnPointerDownMultiplyFree();
    RunSeconds(1.f);
    EXPECT_EQ(multiplier->ResolveResult(), ResultType::Multiplied);
    EXPECT_TRUE(flow.rewardedPlacements.empty());
    EXPECT_EQ(Saves::CurrencyRopes().Value(), 120);
}

TEST_F(LeaderboardMultiplierTest, ThePointerSelectsTheSectorItStandsOver) {
    OpenToTheOffer();
    auto* roulette = panel->FindChild("SafeArea/Card/Multiplier/Roulette")->GetComponent<UIWidgetRoulette>();
    struct Case {
        float angle;
        int sector;
    };
    // Five sectors of 14.4 degrees from left to right; the pointer swings 29 degrees each way.
    for (const Case& c : {Case{29.f, 0}, Case{10.f, 1}, Case{0.f, 2}, Case{-10.f, 3}, Case{-29.f, 4}}) {
        // A positive angle leans to the left, so 29 is sector 0. The middle sector reaches 7.2
        // degrees to either side of 0, and the next one on the left runs from 7.2 to 21.6, which
        // is why 10 falls into sector 1.
        roulette->Pointer()->GetTransform().SetLocalEulerAngles({0, 0, c.angle});
        // No frame runs between placing the pointer and stopping it, so the swing cannot move it
        // away from the angle under test.
        roulette->StopRoll();
        EXPECT_EQ(roulette->SelectedSectorIndex(), c.sector) << c.angle;
    }
}

}  // namespace
}  // namespace Woolvane::Leaderboard
