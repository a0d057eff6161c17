// The challenges service on a panel manager with stand-in panels, the gameplay session, a level
// builder that builds nothing and the application flow as the test sets it: the states and their
// record, the badge, the stored record when it does not read, begin, win, the failure flow with
// its continue offer, and the pause on focus loss.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../framework/UIPanelFixture.h"
#include "engine/Log.h"
#include "framework/IDataConsumer.h"
#include "framework/GameplaySession.h"
#include "framework/MessageExt.h"
#include "framework/Saves.h"
#include "framework/ServiceLocator.h"
#include "framework/UIMessages.h"
#include "framework/services/IUIWidgetInput.h"
#include "gameplay/manikin/ILevelBuilder.h"
#include "meta/challenges/ChallengesService.h"
#include "meta/challenges/ChallengesUtility.h"
#include "meta/challenges/UIChallengeLoseData.h"
#include "meta/challenges/UIChallengeWinData.h"
#include "support/FakeAppFlow.h"
#include "support/LogCapture.h"
#include "ui/menu/UIWidgetPausePopup.h"

namespace Woolvane {
namespace {

using UIMessages::UIChallengeLoseActionToSelectType;
using State = ChallengeLevelState;

// Runs the challenges service against fakes that record what they are asked to do. The fixture
// registers the fakes, builds the panel manager and loads a gameplay session; MakeService then
// adds a service with the entries a test wants. Tests act by direct calls or by dispatched
// messages, let frames pass so that the asynchronous flows can go on, and read the outcome from
// the recorded lists, the session and Saves. Those are shared by all passes of a case loop, so
// each pass unloads its service before the next one is made.
class FakeLevelBuilder : public ILevelBuilder {
public:
    // There is nothing to wait for in here, so a begin gets through the building without a level
    // standing; the arguments are kept to compare later.
    Engine::Task<void> AsyncBuildLevel(LevelConfig level, int32_t layout, bool) override {
        levels.push_back(level);
        layouts.push_back(layout);
        co_return;
    }
    Engine::Task<void> AsyncShowOnByOne() override { co_return; }
    void ClearManikins() override { ++clears; }
    std::vector<LevelConfig> levels;
    std::vector<int32_t> layouts;
    // Counts the clean-ups, so that a flow that runs twice shows up as 2 where one exit or win
    // should give 1.
    int clears = 0;
};

// On a stand-in panel: keeps the data record the panel was opened with.
class DataRecorder : public Engine::Component, public IDataConsumer {
public:
    void SetData(const std::shared_ptr<IDataProvider>& data) override { last = data; }
    // Null until the panel is first given data. Sharing ownership keeps the record readable after
    // the service has let go of it.
    std::shared_ptr<IDataProvider> last;
};

class FakeInput : public IUIWidgetInput {
public:
    void EnableUIInput(bool value) override { calls.push_back(value); }
    void ShowElements(bool) override {}
    // The whole sequence is kept, not just the last value, so a test can see that input was locked
    // and then released.
    std::vector<bool> calls;
};

// Builds a valid entry whose limit goes only into the field of its own type; the other limit keeps
// its default.
ChallengeConfigEntry Entry(int32_t required, ChallengeType type = ChallengeType::Moves, int32_t limit = 10) {
    ChallengeConfigEntry entry;
    entry.RequiredMinLevelIndex = required;
    entry.challengeLevelConfig.RawLevelConfig = R"({"Manikins":[[1,1,2,2],[2,2,1,1],[0,0,0,0]]})";
    // The fake builder never looks this layout up; the number only has to arrive there unchanged.
    entry.challengeLevelConfig.LevelGridLayoutIndex = 2;
    entry.challengeLevelConfig.ChallengeType = type;
    if (type == ChallengeType::Moves) entry.challengeLevelConfig.MovesCount = limit;
    else entry.challengeLevelConfig.TimeInSeconds = limit;
    return entry;
}

// The service locator is handed plain pointers to the fakes, so they are members of the fixture
// and stay valid for the whole test body.
class ChallengesServiceTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        // The fakes are registered before the session and any service load, so that whatever looks
        // them up finds them.
        ServiceLocator::Register<IAppFlow>(&flow);
        ServiceLocator::Register<ILevelBuilder>(&builder);
        ServiceLocator::Register<IUIWidgetInput>(&input);
        ui = MakeManager(PanelId::EmptyPanel, {},
                         {PanelId::EmptyPanel, PanelId::ChallengesPanel, PanelId::GameChallengePanel}, [](UI* manager) {
                             // Only the win and lose panels get a recorder, as theirs is the data
                             // the tests inspect. Each template holds its own copy of id, because
                             // the loop variable ends with its pass.
                             for (PanelId id : {PanelId::ChallengeWinPanel, PanelId::ChallengeLosePanel})
                                 manager->AddPanelTemplate(id, [id](Engine::GameObject* parent) {
                                     UIPanel* panel = MakePanel(parent, id);
                                     panel->GetGameObject()->AddComponent<DataRecorder>();
                                     return panel->GetGameObject();
                                 });
                         });
        // Notes every panel change in order; tests clear the list when they want to count only
        // what follows.
        panelListener = ui->OnPanelChanged().Subscribe([this](int32_t id) { opened.push_back(id); });
        session = Engine::GameObject::Create("Session")->AddComponent<GameplaySession>();
        session->Load();
    }

    // The configuration has to be set before Load. Load also reads the stored record and pays
    // coins still owed, so a test that needs certain saves writes them before calling this. The
    // previous service is not unloaded here; the caller does that.
    ChallengesService& MakeService(std::vector<ChallengeConfigEntry> entries) {
        service = Engine::GameObject::Create("ChallengesService")->AddComponent<ChallengesService>();
        ChallengesConfig config;
        config.ConfigList = std::move(entries);
        service->SetConfig(std::move(config));
        service->Load();
        return *service;
    }

    void Begin(int32_t index) {
        // The begin is not awaited; the two frames let it run through the pop-in until input is
        // enabled again.
        service->AsyncBeginGameplay(index);
        RunFrames(2);
    }
    // Gives null when no session is running. The context belongs to the session, so the pointer
    // must not be used once the session has ended.
    GameplayChallengeContext* Challenge() const {
        const SessionContext* context = session->GetSessionContext();
        return context ? context->ChallengeContext.get() : nullptr;
    }
    int Opened(PanelId id) const {
        int n = 0;
        for (int32_t p : opened) n += p == ToNumber(id) ? 1 : 0;
        return n;
    }
    // The record the panel of that number was last opened with.
    static std::shared_ptr<IDataProvider> DataOf(PanelId id) {
        // Panels of that number without a recorder are passed over; null means that none had one
        // or that no data was set yet.
        for (UIPanel* panel : PanelsNumbered(id))
            if (auto* recorder = panel->GetGameObject()->GetComponent<DataRecorder>()) return recorder->last;
        return nullptr;
    }
    // Goes out as a message and not as a call on the service, so the service's own subscription is
    // tested, and it can also be sent when no challenge is running.
    static void Fail() { MessageExt::DispatchMessage(nullptr, Gameplay::GpMessageLevelChallengeFailed{}); }
    static void Choose(UIChallengeLoseActionToSelectType action) {
        MessageExt::DispatchMessage(nullptr, UIMessages::MessageUIChallengeLoseNextActionSelected{action});
    }

    FakeAppFlow flow;
    FakeLevelBuilder builder;
    FakeInput input;
    UI* ui = nullptr;
    GameplaySession* session = nullptr;
    ChallengesService* service = nullptr;
    std::vector<int32_t> opened;
    // Declared after opened, so it is destroyed first and its callback cannot write to a vector
    // that is gone.
    Engine::Subscription panelListener;
};

TEST_F(ChallengesServiceTest, AChallengeIsLockedBelowItsLevelFailedOnceBegunUntilWonAndThenCompletedForGood) {
    MakeService({Entry(10)});
    // The progress is read when the state is asked for, not at load: the same service answers
    // Locked at 9 and Available at 10, the required level itself included.
    flow.level = 9;
    EXPECT_EQ(service->GetLevelState(0), State::Locked);
    flow.level = 10;
    EXPECT_EQ(service->GetLevelState(0), State::Available);

    Begin(0);
    EXPECT_EQ(service->GetLevelState(0), State::Failed) << "while it is first played";
    // A begun challenge is stored as not completed right away, and that record is what reads as
    // Failed; there is no separate state for being in play.
    EXPECT_EQ(Saves::EnteredChallenges().Value(), R"([{"Index":0,"IsCompleted":false}])");
    ASSERT_NE(Challenge(), nullptr);
    EXPECT_EQ(Challenge()->MovesCount, 10);
    EXPECT_EQ(builder.layouts, (std::vector<int32_t>{2}));
    EXPECT_EQ(input.calls, (std::vector<bool>{false, true})) << "the buttons wait for the pop-in";
    EXPECT_FALSE(session->IsPaused());
    service->ExitGameplay();
    EXPECT_EQ(service->GetLevelState(0), State::Failed);

    Begin(0);
    EXPECT_EQ(service->EnteredLevels().size(), 1u) << "a second begin adds no record";
    // Turns the existing record of challenge 0 into a completed one, so the stored list still
    // holds a single object.
    service->RecordWin(0);
    EXPECT_EQ(service->GetLevelState(0), State::Completed);
    EXPECT_EQ(Saves::EnteredChallenges().Value(), R"([{"Index":0,"IsCompleted":true}])");

    // The win was recorded directly, without the completion message that would end the session, so
    // it is ended by hand before the replay.
    service->EndSession(true);
    Begin(0);
    Fail();
    // Two frames bring the failure flow to the lose panel, where it waits for a choice; a choice
    // sent earlier could find nobody listening.
    RunFrames(2);
    Choose(UIChallengeLoseActionToSelectType::Exit);
    RunFrames(2);
    EXPECT_EQ(service->GetLevelState(0), State::Completed) << "a lost replay keeps the win";
    EXPECT_EQ(Saves::LevelComplete().Value(), 0) << "challenges never touch the main progress";
}

TEST_F(ChallengesServiceTest, TheListFocusesTheFirstUnlockedChallengeNotYetBegun) {
    struct Case {
        const char* name;
        std::vector<int32_t> required;
        std::vector<int32_t> entered;
        int32_t expected;
    };
    // With progress at 5, a requirement of 9 is locked. Once the first two are begun in {0, 2, 9},
    // nothing is left to focus and the answer falls back to 0. With 0 and 2 begun in {0, 2, 4},
    // the gap at 1 is found, so the search does not simply go on from the last begun.
    const Case cases[] = {
        {"none begun", {0, 2, 9}, {}, 0},
        {"the first two begun", {0, 2, 9}, {0, 1}, 0},
        {"the first begun", {0, 2, 9}, {0}, 1},
        {"the second begun", {0, 2, 4}, {1}, 0},
        {"one begun out of order", {0, 2, 4}, {0, 2}, 1},
        {"no challenges", {}, {}, 0},
    };
    flow.level = 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<ChallengeConfigEntry> entries;
        for (int32_t r : c.required) entries.push_back(Entry(r));
        nlohmann::json record = nlohmann::json::array();
        // None of these is completed: having been begun is enough for a challenge to be passed
        // over.
        for (int32_t e : c.entered) record.push_back({{"Index", e}, {"IsCompleted", false}});
        Saves::EnteredChallenges().SetValue(c.entered.empty() ? "" : record.dump());
        // The record is read during load, so it has to be stored before the service is made.
        EXPECT_EQ(MakeService(entries).GetFirstAvailableLevelIndex(), c.expected);
        service->UnLoad();
    }
}

TEST_F(ChallengesServiceTest, TheBadgeShowsAChallengeUnlockedSinceThePanelWasLastOpened) {
    // The badge shows when some challenge has a required level above lastOpened and not above
    // progress. For 7 and 8 with {5, 8}, the 5 was already seen but 8 lies in the range; for 4 and
    // 7 with {4}, the 4 is not above the last look.
    struct Case {
        int32_t lastOpened;
        int32_t progress;
        std::vector<int32_t> required;
        bool shown;
    };
    const Case cases[] = {
        {4, 7, {5}, true},      // unlocked at 5, after the last look at 4
        {7, 7, {5}, false},     // seen at 7
        {7, 8, {5, 8}, true},   // a new one at 8
        {7, 7, {8}, false},     // not unlocked yet
        {-1, 0, {0}, true},     // never opened
        {-1, 3, {}, false},     // no challenges
        {4, 7, {4}, false},     // unlocked when last seen
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "last opened " << c.lastOpened << ", progress " << c.progress);
        std::vector<ChallengeConfigEntry> entries;
        for (int32_t r : c.required) entries.push_back(Entry(r));
        Saves::LevelWhenChallengesLastOpened().SetValue(c.lastOpened);
        flow.level = c.progress;
        EXPECT_EQ(MakeService(entries).HasAvailableNotSeenLevels(), c.shown);
        service->UnLoad();
    }
}

TEST_F(ChallengesServiceTest, AStoredRecordThatDoesNotReadKeepsWhatReadsAndTheServiceStillLoads) {
    using Levels = std::vector<ChallengesService::EnteredLevel>;
    struct Case {
        const char* name;
        const char* text;
        Levels kept;
        bool logged;
    };
    // Records are judged one by one: of the five in the last case, the index given as text, the
    // bare 7 and the one without an index are dropped and the other two stay. The good record
    // keeps its stored order, 3 before 1. Text that is no JSON, or JSON that is no list, yields
    // nothing at all.
    const Case cases[] = {
        {"empty", "", {}, false},
        {"a good record", R"([{"Index":3,"IsCompleted":true},{"Index":1,"IsCompleted":false}])", {{3, true}, {1, false}}, false},
        {"not JSON", "[{\"Index\":0,", {}, true},
        {"not a list", R"({"Index":0,"IsCompleted":true})", {}, true},
        {"some bad records",
         R"([{"Index":0,"IsCompleted":true},{"Index":"1"},7,{"IsCompleted":true},{"Index":2,"IsCompleted":false}])",
         {{0, true}, {2, false}},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, so a warning from an earlier one cannot satisfy this check.
        LogCapture log;
        Saves::EnteredChallenges().SetValue(c.text);
        // Four challenges, so that the highest stored index, 3, belongs to an existing one.
        MakeService({Entry(0), Entry(0), Entry(0), Entry(0)});
        EXPECT_TRUE(ServiceLocator::IsRegistered<ChallengesService>());
        EXPECT_EQ(service->EnteredLevels(), c.kept);
        EXPECT_EQ(log.Has(Engine::LogLevel::Warning, {"Challenges: ", "EnteredChallenges"}), c.logged);
        EXPECT_EQ(Saves::EnteredChallenges().Value(), c.text) << "nothing is written until the record changes";
        service->UnLoad();
    }
}

TEST_F(ChallengesServiceTest, ContinuingALostChallengeAddsItsBonusAndResumesTheSameLevel) {
    struct Case {
        const char* name;
        ChallengeType type;
        float remainder;
        int32_t moves;
        float seconds;
        const char* placement;
    };
    // The bonus is added to what is left and does not replace it: 0 + 5 moves, 0 + 60 seconds, and
    // -0.3 + 60 = 59.7 for a clock that ran slightly past zero.
    const Case cases[] = {
        {"moves", ChallengeType::Moves, 0.f, 5, 0.f, "challenge_add_moves"},
        {"time at zero", ChallengeType::Time, 0.f, 0, 60.f, "challenge_add_times"},
        {"time below zero", ChallengeType::Time, -0.3f, 0, 59.7f, "challenge_add_times"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeService({Entry(0, c.type)});
        Begin(0);
        ASSERT_NE(Challenge(), nullptr);
        // Kept only to compare addresses later: a continue must go on with this very context,
        // while a restart would make a new one.
        const GameplayChallengeContext* played = Challenge();
        // No level is really played here, so the limit is used up by hand before the failure is
        // sent.
        if (c.type == ChallengeType::Moves) Challenge()->MovesCount = 0;
        else Challenge()->TimeInSeconds = c.remainder;
        // The begin already opened the game panel; clearing the list makes the count below mean
        // the reopening after the continue.
        opened.clear();
        Fail();
        // Checked before any frame passes: the pause must come within the dispatch itself, or the
        // level would run on behind the lose flow.
        EXPECT_TRUE(session->IsPaused()) << "at once";
        RunFrames(2);
        ASSERT_EQ(Opened(PanelId::ChallengeLosePanel), 1);
        // This copy owns the record while data points into it.
        const std::shared_ptr<IDataProvider> loseData = DataOf(PanelId::ChallengeLosePanel);
        const auto* data = dynamic_cast<const UIChallengeLoseData*>(loseData.get());
        ASSERT_NE(data, nullptr);
        ASSERT_NE(data->ChallengeTypeHelper, nullptr);
        EXPECT_EQ(data->ChallengeTypeHelper->RewardPlacementOnAddExtra(), c.placement);

        Choose(UIChallengeLoseActionToSelectType::ContinueWithBonus);
        RunFrames(2);
        ASSERT_EQ(Challenge(), played) << "the same level goes on";
        EXPECT_EQ(Challenge()->MovesCount, c.moves);
        EXPECT_NEAR(Challenge()->TimeInSeconds, c.seconds, 1e-4f);
        EXPECT_FALSE(session->IsPaused());
        EXPECT_EQ(Opened(PanelId::GameChallengePanel), 1);
        // The mark is static and so shared by all services; left set, it would block the failure
        // flow of the next case.
        EXPECT_FALSE(ChallengesUtility::IsResolving());
        // The session object is shared by all passes, so the resumed challenge has to end before
        // the next begin.
        service->EndSession(true);
        service->UnLoad();
        Engine::GameObject::Destroy(service->GetGameObject());
    }
}

TEST_F(ChallengesServiceTest, ASecondFailureWhileTheFirstIsResolvedRunsNoSecondFlow) {
    MakeService({Entry(0, ChallengeType::Time, 30)});
    Begin(0);
    opened.clear();
    // The first failure marks the flow as resolving. The second comes before any frame has passed
    // and the third while the lose panel waits for its choice, so the mark must be set at once and
    // hold until the choice is carried out.
    Fail();
    Fail();  // the same frame
    RunFrames(2);
    Fail();  // while the lose panel waits
    RunFrames(2);
    // One interstitial and one lose panel for three failures show that the later two were dropped
    // and not queued.
    EXPECT_EQ(flow.interstitialPlacements, (std::vector<std::string>{"int_challenge_lose"}));
    EXPECT_EQ(Opened(PanelId::ChallengeLosePanel), 1);
    EXPECT_TRUE(ChallengesUtility::IsResolving());

    Choose(UIChallengeLoseActionToSelectType::Exit);
    RunFrames(2);
    EXPECT_FALSE(ChallengesUtility::IsResolving());
    EXPECT_EQ(Opened(PanelId::ChallengesPanel), 1) << "one exit";
    // The exit clears the manikins and ends the session, once each, although three failures were
    // sent.
    EXPECT_EQ(builder.clears, 1);
    EXPECT_FALSE(session->HasActiveSession());
    // A choice after the flow ended reaches nobody; a failure with no challenge running starts nothing.
    Choose(UIChallengeLoseActionToSelectType::ContinueWithBonus);
    Fail();
    RunFrames(2);
    EXPECT_EQ(Opened(PanelId::GameChallengePanel), 0);
    EXPECT_EQ(Opened(PanelId::ChallengeLosePanel), 1);
}

TEST_F(ChallengesServiceTest, AWinEndsTheSessionAndOpensTheWinPanelForThatChallenge) {
    MakeService({Entry(0), Entry(0)});
    // The second challenge is played, so that an index lost on the way and read as 0 would be
    // noticed.
    Begin(1);
    MessageExt::DispatchMessage(nullptr, Gameplay::GpMessageLevelChallengeCompleted{});
    // The session is over before the dispatch returns, which is why the failure sent next finds no
    // running challenge.
    EXPECT_FALSE(session->HasActiveSession());
    Fail();  // too late: the session is over
    RunFrames(3);
    EXPECT_EQ(Opened(PanelId::ChallengeLosePanel), 0);
    EXPECT_EQ(flow.interstitialPlacements, (std::vector<std::string>{"int_challenge_win"}));
    const std::shared_ptr<IDataProvider> winData = DataOf(PanelId::ChallengeWinPanel);
    const auto* data = dynamic_cast<const UIChallengeWinData*>(winData.get());
    ASSERT_NE(data, nullptr);
    // The session context is gone by the time the panel opens, so the flow has to carry the index
    // along itself.
    EXPECT_EQ(data->LevelIndex, 1);
    EXPECT_EQ(data->PanelIdOnClose, PanelId::ChallengesPanel);
    EXPECT_EQ(builder.clears, 1);
    EXPECT_EQ(service->GetLevelState(1), State::Completed);
    EXPECT_EQ(Saves::EnteredChallenges().Value(), R"([{"Index":1,"IsCompleted":true}])");
    EXPECT_EQ(Saves::PendingChallengeWinReward().Value(), 1) << "its coins are owed until the win panel pays them";
}

TEST_F(ChallengesServiceTest, AWonChallengesCoinsArePaidOnceWithTheEndOfWhatIsOwedAlsoAfterARestart) {
    MakeService({Entry(0), Entry(0)});
    Saves::HardCurrency().SetValue(100);
    // Every change event comes after the commit: the coins are never seen without the record.
    std::vector<int32_t> owedWhenPaid;
    // Samples what is still owed at the moment the coins change. Seeing -1 there proves that both
    // were stored together, so a game ending in between can neither lose the coins nor pay them
    // twice.
    auto subscription = Saves::HardCurrency().OnChanged().Subscribe(
        [&](int32_t) { owedWhenPaid.push_back(Saves::PendingChallengeWinReward().Value()); });

    service->RecordWin(1);
    EXPECT_FALSE(service->GrantWin(0, 200)) << "nothing is owed for another challenge";
    // The amount comes from the caller: 100 + 200 = 300. The grant for challenge 0 before it and
    // the repeat after it change nothing.
    EXPECT_TRUE(service->GrantWin(1, 200));
    EXPECT_FALSE(service->GrantWin(1, 200)) << "paid once";
    EXPECT_EQ(Saves::HardCurrency().Value(), 300);
    // A single sample also shows that the refused grants raised no change event.
    EXPECT_EQ(owedWhenPaid, (std::vector<int32_t>{-1}));

    // The game ended on the win panel: the next start pays the regular coins, once.
    service->RecordWin(0);
    service->UnLoad();
    {
        // The payment is logged while the service loads, so the capture has to be there first.
        LogCapture log;
        MakeService({Entry(0), Entry(0)});
        // Load pays the 50 regular coins itself: 300 + 50 = 350. The load after this one finds
        // nothing owed and leaves the sum alone.
        EXPECT_EQ(Saves::HardCurrency().Value(), 350);
        EXPECT_TRUE(log.Has(Engine::LogLevel::Info, {"challenge 0", "were still owed"}));
    }
    service->UnLoad();
    MakeService({Entry(0), Entry(0)});
    EXPECT_EQ(Saves::HardCurrency().Value(), 350);
    EXPECT_EQ(service->GetLevelState(0), State::Completed);
    EXPECT_EQ(Saves::PendingChallengeWinReward().Value(), -1);
    // Ends the listener while the vector it writes to still exists.
    subscription.Reset();
}

TEST_F(ChallengesServiceTest, LosingFocusPausesOnlyARunningUnpausedTimeChallenge) {
    auto* popupObject = Engine::GameObject::Create("PausePopup");
    auto* content = Engine::GameObject::Create("Content", popupObject);
    // Hidden from the start, so a popup seen later can only come from the focus loss.
    content->SetActive(false);
    auto* popup = popupObject->AddComponent<UIWidgetPausePopup>();
    popup->SetContent(content);
    struct Case {
        const char* name;
        ChallengeType type;
        bool pausedBefore;
        bool paused;
        bool popupShown;
    };
    // A moves challenge has no clock to stop, so it plays on. In the last case the session is
    // already paused by something else, and the popup stays away because this pause is not its
    // own.
    const Case cases[] = {
        {"time challenge", ChallengeType::Time, false, true, true},
        {"moves challenge", ChallengeType::Moves, false, false, false},
        {"time challenge already paused", ChallengeType::Time, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeService({Entry(0, c.type)});
        Begin(0);
        if (c.pausedBefore) session->TryPause();
        service->OnApplicationFocus(false);
        EXPECT_EQ(session->IsPaused(), c.paused);
        EXPECT_EQ(popup->IsShown(), c.popupShown);
        // Clicked in every case, even with the popup hidden: it resumes the session anyway, which
        // also lifts the pause the third case made by hand.
        popup->OnClickedContinue();
        EXPECT_FALSE(session->IsPaused());
        EXPECT_FALSE(popup->IsShown());
        service->EndSession(true);
        service->UnLoad();
        Engine::GameObject::Destroy(service->GetGameObject());
    }
    service->OnApplicationFocus(false);  // no session at all
    EXPECT_FALSE(popup->IsShown());
}

}  // namespace
}  // namespace Woolvane
