// The new-challenge ladder on a panel manager with stand-in panels, the gameplay session, a level
// builder that builds nothing, a fake wall clock and the application flow as the test sets it:
// the rung mapping, the generated level's colours and its keeping, the configurations that keep
// the ladder closed, the lock's states, its clamp and its stored form, the win's leader points,
// and exit, failure and focus loss locking the ladder.
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "../framework/UIPanelFixture.h"
#include "engine/Time.h"
#include "framework/GameplaySession.h"
#include "framework/IDataConsumer.h"
#include "framework/MessageExt.h"
#include "framework/Saves.h"
#include "framework/ServiceLocator.h"
#include "framework/UIMessages.h"
#include "framework/services/IUIWidgetInput.h"
#include "gameplay/manikin/ILevelBuilder.h"
#include "gameplay/rules/LevelConfigExt.h"
#include "meta/newchallenges/LocalDateTimeJson.h"
#include "meta/newchallenges/NewChallengesService.h"
#include "meta/newchallenges/UINewChallengeWinData.h"
#include "support/EnvVar.h"
#include "support/FakeAppFlow.h"
#include "support/LogCapture.h"

namespace Woolvane {
namespace {

using std::chrono::seconds;
using TimePoint = Engine::WallClock::TimePoint;
using UIMessages::UIChallengeLoseActionToSelectType;

constexpr ChallengeType M = ChallengeType::Moves;
constexpr ChallengeType Q = ChallengeType::QuestionLayers;

// Finishes each build at once and records what it was asked for, so a test can compare the levels
// of two beginnings. Both lists grow together, so the same position in each belongs to one build
// call.
class FakeLevelBuilder : public ILevelBuilder {
public:
    Engine::Task<void> AsyncBuildLevel(LevelConfig level, int32_t, bool isQuestionLayersLevel) override {
        levels.push_back(level);
        questionLayers.push_back(isQuestionLayersLevel);
        co_return;
    }
    Engine::Task<void> AsyncShowOnByOne() override { co_return; }
    void ClearManikins() override { ++clears; }
    std::vector<LevelConfig> levels;
    std::vector<bool> questionLayers;
    int clears = 0;
};

class FakeInput : public IUIWidgetInput {
public:
    void EnableUIInput(bool) override {}
    void ShowElements(bool) override {}
};

// Sits on the win and lose panels and keeps the last data passed to it, where DataOf finds it. The
// shared pointer keeps that data alive for the checks.
class DataRecorder : public Engine::Component, public IDataConsumer {
public:
    void SetData(const std::shared_ptr<IDataProvider>& data) override { last = data; }
    std::shared_ptr<IDataProvider> last;
};

// A level whose first stack names it: [tag, ...].
ChallengeLevelConfig Level(ChallengeType kind, int32_t tag) {
    // Two stacks alternate the tag with colour 1 and the third is empty, so a tag of 2 or more
    // gives exactly two colours. Tag 5 gives [5,1,5,1], [1,5,1,5], [0,0,0,0]; the points in the
    // win test rest on that count.
    ChallengeLevelConfig level;
    level.RawLevelConfig = "{\"Manikins\":[[" + std::to_string(tag) + ",1," + std::to_string(tag) + ",1],[1," +
                           std::to_string(tag) + ",1," + std::to_string(tag) + "],[0,0,0,0]]}";
    level.ChallengeType = kind;
    level.MovesCount = kind == M ? 10 : 0;
    return level;
}

// Tags start at 2 for question levels and at 5 for moves levels, so a level's first cell tells its
// list entry: 3 is the second question level, 7 the third moves level. With more than three
// question levels the tags would overlap.
NewChallengesConfig Config(std::vector<ChallengeType> pattern, int questionLevels, int moveLevels) {
    NewChallengesConfig config;
    config._repeatPattern = std::move(pattern);
    for (int i = 0; i < questionLevels; ++i) config._levelsQuestionLayers.push_back(Level(Q, 2 + i));
    for (int i = 0; i < moveLevels; ++i) config._levelsMoves.push_back(Level(M, 5 + i));
    return config;
}

TimePoint At(int64_t unixSeconds) { return TimePoint(seconds(unixSeconds)); }

// Runs the service and the gameplay session against fakes for the flow, level builder and input,
// with a clock that moves only when a test changes now. SetUp leaves the service out because its
// configuration differs from test to test, so MakeService has to come before Begin and before any
// use of service.
class NewChallengesServiceTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        Engine::WallClock::SetSource([this] { return now; });
        ServiceLocator::Register<IAppFlow>(&flow);
        ServiceLocator::Register<ILevelBuilder>(&builder);
        ServiceLocator::Register<IUIWidgetInput>(&input);
        ui = MakeManager(PanelId::EmptyPanel, {},
                         {PanelId::EmptyPanel, PanelId::NewChallengesPanel, PanelId::GameNewChallengePanel},
                         [](UI* manager) {
                             for (PanelId id : {PanelId::NewChallengeWinPanel, PanelId::ChallengeLosePanel})
                                 manager->AddPanelTemplate(id, [id](Engine::GameObject* parent) {
                                     UIPanel* panel = MakePanel(parent, id);
                                     panel->GetGameObject()->AddComponent<DataRecorder>();
                                     return panel->GetGameObject();
                                 });
                         });
        panelListener = ui->OnPanelChanged().Subscribe([this](int32_t id) { opened.push_back(id); });
        session = Engine::GameObject::Create("Session")->AddComponent<GameplaySession>();
        session->Load();
    }
    void TearDown() override {
        // The clock source captures this fixture, so it has to be reset before the fixture is
        // destroyed; a later clock read would otherwise reach a dead object.
        Engine::WallClock::ResetSource();
        PanelTest::TearDown();
    }

    NewChallengesService& MakeService(NewChallengesConfig config) {
        service = Engine::GameObject::Create("NewChallengesService")->AddComponent<NewChallengesService>();
        service->SetConfigs(config, config);
        service->Load();
        return *service;
    }
    void Begin(int32_t index) {
        // The task is not awaited; the two frames give it time to build the level and open the
        // gameplay panel before the test looks.
        service->AsyncBeginGameplay(index);
        RunFrames(2);
    }
    // Null when there is no session context or it has no challenge part, which is how the tests
    // see that no rung is being played. The pointer is borrowed from the context, so fetch it
    // again after an exit or a win.
    GameplayChallengeContext* Rung() const {
        const SessionContext* context = session->GetSessionContext();
        return context ? context->ChallengeContext.get() : nullptr;
    }
    static std::shared_ptr<IDataProvider> DataOf(PanelId id) {
        for (UIPanel* panel : PanelsNumbered(id))
            if (auto* recorder = panel->GetGameObject()->GetComponent<DataRecorder>()) return recorder->last;
        return nullptr;
    }
    int32_t LastOpened() const { return opened.empty() ? -1 : opened.back(); }

    TimePoint now = At(1'800'000'000);
    FakeAppFlow flow;
    FakeLevelBuilder builder;
    FakeInput input;
    UI* ui = nullptr;
    GameplaySession* session = nullptr;
    NewChallengesService* service = nullptr;
    std::vector<int32_t> opened;
    Engine::Subscription panelListener;
};

TEST_F(NewChallengesServiceTest, RungsFollowThePatternCycleTheMoveLevelsAndGenerateOnceTheQuestionLevelsRunOut) {
    const NewChallengesConfig config = Config({M, M, Q}, 2, 4);
    // Rung n takes pattern entry n % 3, and its list index is the number of earlier rungs of the
    // same kind. Rung 6 is the fifth moves rung, 4 % 4 = 0, so the four moves levels start over;
    // rung 8 is the third question rung, index 2 in a list of two, so it is generated.
    const NewChallengeRung expected[] = {{M, 0, false}, {M, 1, false}, {Q, 0, false}, {M, 2, false}, {M, 3, false},
                                         {Q, 1, false}, {M, 0, false}, {M, 1, false}, {Q, 2, true}, {M, 2, false}};
    for (int32_t n = 0; n < 10; ++n) EXPECT_EQ(config.GetRung(n), expected[n]) << "rung " << n;

    // The levels themselves: a copy of the listed level, or the generated one for rung 8.
    int asked = 0;
    const auto colours = [&asked] {
        ++asked;
        return 6;
    };
    EXPECT_EQ(config.GetLevelConfig(3, colours, nullptr)->LevelConfig.Manikins[0][0], 7);
    EXPECT_EQ(config.GetLevelConfig(5, colours, nullptr)->LevelConfig.Manikins[0][0], 3);
    EXPECT_EQ(asked, 0) << "the main level is asked for the generated rung only";
    const ChallengeLevelConfigPlain generated = *config.GetLevelConfig(8, colours, nullptr);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(generated.ChallengeType, Q);
    EXPECT_EQ(generated.MovesCount, 0);
    const int32_t count = LevelConfigExt::GetColorsCount(generated.LevelConfig);
    // A step of one to three down from 6 gives 5, 4 or 3, which the lower bound turns into 5; a
    // step up gives 7, 8 or 9. The main level's own 6 cannot come out.
    EXPECT_TRUE(count == 5 || (count >= 7 && count <= 9)) << count;
}

TEST_F(NewChallengesServiceTest, TheGeneratedColourCountMovesByTheDrawnStepWithinFiveToNine) {
    struct Case {
        int32_t current, sign, step, expected;
    };
    // Sign 0 subtracts and 1 adds, then the result is clamped: 5 - 3 = 2 becomes 5, and 8 + 3 = 11
    // becomes 9. The last two start outside the range: 3 + 1 = 4 ends at 5, and 12 - 1 = 11 at 9.
    for (const Case& c : {Case{5, 0, 3, 5}, Case{8, 1, 3, 9}, Case{7, 0, 1, 6}, Case{6, 1, 2, 8}, Case{9, 0, 3, 6},
                          Case{3, 1, 1, 5}, Case{12, 0, 1, 9}})
        EXPECT_EQ(NewChallengesConfig::GeneratedColorsCount(c.current, c.sign, c.step), c.expected)
            << c.current << (c.sign ? " + " : " - ") << c.step;
    // Drawn: never more than three from the main level's count.
    for (int i = 0; i < 40; ++i) {
        // Without clearing, the first draw would be kept and returned on the other 39 passes.
        NewChallengesService::ClearCachedGeneratedLevel();
        const ChallengeLevelConfigPlain level = NewChallengesConfig::GetOrGenerateQuestionLayersLevelConfig(7, nullptr);
        const int32_t count = LevelConfigExt::GetColorsCount(level.LevelConfig);
        // From 7 the draws give 4, 5, 6, 8, 9 or 10, clamped to 5, 6, 8 or 9, so the count changes
        // each time. From 5 or 9 the clamp could leave it as it was.
        EXPECT_TRUE(count >= 5 && count <= 9 && count != 7) << count;
    }
}

TEST_F(NewChallengesServiceTest, AConfigurationThatCannotServeItsRungsKeepsTheLadderClosed) {
    struct Case {
        const char* name;
        NewChallengesConfig config;
        const char* named;
    };
    const Case cases[] = {
        {"an empty pattern", Config({}, 2, 4), "empty"},
        {"a time rung", Config({M, ChallengeType::Time}, 2, 4), "kind 1"},
        {"moves without move levels", Config({Q, M}, 2, 0), "no move levels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rung 7 falls on the second entry of both two-entry patterns, 7 % 2 = 1, and that is the
        // entry that cannot be served.
        EXPECT_FALSE(c.config.GetRung(7).has_value());
        LogCapture log;
        MakeService(c.config);
        EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, {"New Challenges: ", "stays closed", c.named}));
        EXPECT_FALSE(service->IsLadderOpen());
        Begin(0);
        EXPECT_EQ(Rung(), nullptr) << "nothing begins";
        EXPECT_TRUE(builder.levels.empty());
        // The service is ended before the next case makes its own, so two of them never answer the
        // same messages.
        service->UnLoad();
        Engine::GameObject::Destroy(service->GetGameObject());
    }
    // Question rungs alone need no move levels.
    EXPECT_TRUE(Config({Q}, 0, 0).IsValid());
}

TEST_F(NewChallengesServiceTest, TheLockGoesFromFreeToLockedToEndedUnseenToSeen) {
    MakeService(Config({M}, 0, 1));
    EXPECT_FALSE(service->IsLocked());
    EXPECT_FALSE(service->IsShowIndicator());
    EXPECT_EQ(service->GetNextActiveTime(), now) << "no lock stored: from now";

    service->ScheduleNextTimer();
    EXPECT_TRUE(service->IsLocked());
    EXPECT_EQ(service->GetActiveLevel().NextActiveTime, now + seconds(600));
    EXPECT_FALSE(service->IsShowIndicator()) << "not while it runs";
    service->TryResolveShownIndicator();
    EXPECT_EQ(Saves::NewChallengesHasNotSeenIndicator().Value(), 1) << "a look while locked does not count";

    now += seconds(600);
    EXPECT_FALSE(service->IsLocked()) << "free at its end";
    now += seconds(1);
    // A lock that has run out shows the indicator until someone looks; that look sets the stored
    // flag to 0, so it does not show again.
    EXPECT_TRUE(service->IsShowIndicator());
    service->TryResolveShownIndicator();
    EXPECT_FALSE(service->IsShowIndicator());
    EXPECT_EQ(Saves::NewChallengesHasNotSeenIndicator().Value(), 0);

    service->ScheduleNextTimer();
    // A skip ends the lock with the flag at 0, unlike a lock that runs out, so no indicator
    // follows.
    service->ResetNextTimer();
    EXPECT_FALSE(service->IsLocked()) << "a skip ends it";
    EXPECT_EQ(Saves::NewChallengesHasNotSeenIndicator().Value(), 0);
}

TEST_F(NewChallengesServiceTest, AClockSetBackLeavesTheLockAtMostSixHundredSecondsAway) {
    MakeService(Config({M}, 0, 1));
    service->ScheduleNextTimer();
    // The stored end, start + 600, is now 4200 seconds ahead; it is cut to 600 seconds from the
    // clock's present reading.
    now -= seconds(3600);
    EXPECT_EQ(service->GetNextActiveTime(), now + seconds(600));
    // The clock is now at start - 2999, still 3599 seconds before the first end. The ladder is
    // free only because the shortened end, start - 3000, was kept by the read above; cutting it
    // anew at each read would never let the lock end.
    now += seconds(601);
    EXPECT_FALSE(service->IsLocked());
}

TEST_F(NewChallengesServiceTest, StoredTextsThatDoNotReadCountAsAbsentWithALogLine) {
    MakeService(Config({Q}, 0, 0));
    // In order: no JSON at all, no offset from UTC, month 13, no quotes, and a space where the T
    // belongs. Without an offset the text would not fix one instant.
    for (const char* text : {"garbage", "\"2027-01-05T10:00:00.0000000\"", "\"2027-13-05T10:00:00+01:00\"",
                             "2027-01-05T10:00:00+01:00", "\"2027-01-05 10:00:00+01:00\""}) {
        SCOPED_TRACE(text);
        Saves::NewChallengesNextActiveTime().SetValue(text);
        LogCapture log;
        EXPECT_FALSE(service->IsLocked());
        EXPECT_EQ(service->GetNextActiveTime(), now);
        EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, {"New Challenges: ", "lock end", "does not read"}));
    }
    const std::string good = R"({"LevelConfig":{"Manikins":[[1,2,1,2],[2,1,2,1],[0,0,0,0]]},"LevelGridLayoutIndex":-1,)"
                             R"("ChallengeType":2,"MovesCount":0,"TimeInSeconds":0})";
    // In order: JSON cut short, a stack of three cells, a colour number of 10, and an object
    // without the level's key.
    for (const std::string& text :
         {std::string("{"), std::string(R"({"LevelConfig":{"Manikins":[[1,2,1]]}})"),
          std::string(R"({"LevelConfig":{"Manikins":[[1,2,10,2],[0,0,0,0]]}})"), std::string(R"({"Level":1})")}) {
        SCOPED_TRACE(text);
        Saves::NewChallengesCachedGeneratedLevel().SetValue(text);
        LogCapture log;
        const ChallengeLevelConfigPlain level = NewChallengesConfig::GetOrGenerateQuestionLayersLevelConfig(6, nullptr);
        EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, {"New Challenges: ", "NewChallengesCachedGeneratedLevel"}));
        EXPECT_GE(LevelConfigExt::GetColorsCount(level.LevelConfig), 5) << "a new level in its place";
        EXPECT_NE(Saves::NewChallengesCachedGeneratedLevel().Value(), text) << "and kept";
    }
    Saves::NewChallengesCachedGeneratedLevel().SetValue(good);
    EXPECT_EQ(NewChallengesConfig::GetOrGenerateQuestionLayersLevelConfig(6, nullptr).LevelConfig.Manikins.size(), 3u);
}

TEST_F(NewChallengesServiceTest, TheLockEndIsStoredAsLocalTimeWithItsOffsetAndReadsBackExactlyAcrossDaylightSaving) {
    // In this POSIX rule the sign is reversed: CET-1 is one hour ahead of UTC. Summer time, two
    // hours ahead, runs from the last Sunday of March to the last Sunday of October. The C library
    // takes up the variable at tzset.
    const EnvVar tz("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    tzset();
    struct Case {
        int64_t unixSeconds;
        int64_t ticks;
        const char* text;
    };
    // 2027-03-28 01:00 UTC is when the clocks go forward.
    const Case cases[] = {
        {1'806'195'570, 1'234'567, "\"2027-03-28T01:59:30.1234567+01:00\""},
        {1'806'195'630, 0, "\"2027-03-28T03:00:30.0000000+02:00\""},
        {1'824'943'500, 9'999'999, "\"2027-10-31T02:45:00.9999999+02:00\""},
        {1'824'947'100, 5, "\"2027-10-31T02:45:00.0000005+01:00\""},
    };
    // The last two cases are 3600 seconds apart, yet both show 02:45 on the local clock, as that
    // hour passes twice in October. Only the offset, +02:00 or +01:00, tells them apart on the way
    // back.
    for (const Case& c : cases) {
        const TimePoint point = At(c.unixSeconds) + std::chrono::duration_cast<TimePoint::duration>(
                                                        std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>(c.ticks));
        EXPECT_EQ(LocalDateTimeJson::Write(point), c.text);
        std::string error;
        EXPECT_EQ(LocalDateTimeJson::Read(c.text, error), point) << c.text << " " << error;
    }
    std::string error;
    // Reading takes more forms than writing gives: Z for UTC, fewer than seven decimals, offsets
    // with minutes. 01:00:00.5 at -04:30 is 05:30:00.5 in UTC.
    EXPECT_EQ(LocalDateTimeJson::Read("\"2027-03-28T01:00:00Z\"", error), At(1'806'195'600));
    EXPECT_EQ(LocalDateTimeJson::Read("\"2027-03-28T01:00:00.5-04:30\"", error),
              At(1'806'195'600 + 4 * 3600 + 1800) + std::chrono::milliseconds(500));

    MakeService(Config({M}, 0, 1));
    now = At(1'806'195'300);  // 01:55 local, winter time; the lock ends in summer time
    // Ten minutes after 01:55 the local clock shows 03:05, as the hour from 02:00 is skipped. The
    // lock still lasts 600 seconds, and its text carries the offset valid at its end.
    service->ScheduleNextTimer();
    EXPECT_EQ(Saves::NewChallengesNextActiveTime().Value(), "\"2027-03-28T03:05:00.0000000+02:00\"");
    EXPECT_EQ(service->GetNextActiveTime(), now + seconds(600));
    unsetenv("TZ");
    tzset();
}

TEST_F(NewChallengesServiceTest, AWinMovesTheLadderUpClearsLockAndLevelAndPaysTwoPointsAColourAtOnce) {
    MakeService(Config({M}, 0, 1));
    Saves::LeaderPoints().SetValue(40);
    // What a win has to change is planted first: the active rung, a running lock and some text in
    // the level cache. The lock does not keep the rung from beginning here.
    Saves::NewChallengesActiveLevel().SetValue(3);
    service->ScheduleNextTimer();
    Saves::NewChallengesCachedGeneratedLevel().SetValue("{}");
    Begin(3);
    ASSERT_NE(Rung(), nullptr);
    EXPECT_TRUE(Rung()->IsNewChallenge);
    // With a single moves level, rung 3 wraps to index 3 % 1 = 0, the level of tag 5 with two
    // colours. At two points a colour the win pays 4.
    EXPECT_EQ(Rung()->ManikinColorsCount, 2);
    EXPECT_EQ(LastOpened(), ToNumber(PanelId::GameNewChallengePanel));

    MessageExt::DispatchMessage(nullptr, Gameplay::GpMessageLevelChallengeCompleted{});
    RunFrames(3);
    EXPECT_EQ(Saves::NewChallengesActiveLevel().Value(), 4);
    EXPECT_EQ(Saves::LeaderPoints().Value(), 44);
    EXPECT_FALSE(service->IsLocked());
    EXPECT_EQ(Saves::NewChallengesCachedGeneratedLevel().Value(), "");
    EXPECT_EQ(LastOpened(), ToNumber(PanelId::NewChallengeWinPanel));
    const auto data = std::dynamic_pointer_cast<UINewChallengeWinData>(DataOf(PanelId::NewChallengeWinPanel));
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->ReceivedLeaderPoints, 4);
    EXPECT_EQ(data->IncreasedLeaderPoints, 40);
    EXPECT_EQ(data->PanelIdOnClose, PanelId::NewChallengesPanel);

    // Six colours: 12 at once, 108 more for the video.
    EXPECT_EQ(service->RecordWin(6), 12);
    // RecordWin has already paid 12, so only the rest up to ten times that is granted, 120 - 12 =
    // 108.
    NewChallengesService::GrantIncrease(12 * 10 - 12);
    EXPECT_EQ(Saves::LeaderPoints().Value(), 44 + 120);
}

TEST_F(NewChallengesServiceTest, LeavingLosingOrLosingFocusLocksTheLadderAndTheGeneratedLevelStaysUntilWon) {
    // With no question levels listed, each rung is generated, so the beginnings in this test go
    // through the level cache.
    MakeService(Config({Q}, 0, 0));
    Begin(0);
    ASSERT_NE(Rung(), nullptr);
    EXPECT_EQ(builder.questionLayers.back(), true);
    const LevelConfig first = builder.levels.back();
    const std::string kept = Saves::NewChallengesCachedGeneratedLevel().Value();
    ASSERT_FALSE(kept.empty());

    // Focus lost: locked, and the rung goes on.
    service->OnApplicationFocus(false);
    EXPECT_TRUE(service->IsLocked());
    EXPECT_NE(Rung(), nullptr);
    service->ResetNextTimer();

    // The HUD's exit.
    service->ExitGameplay();
    EXPECT_TRUE(service->IsLocked());
    EXPECT_EQ(Rung(), nullptr);
    EXPECT_EQ(LastOpened(), ToNumber(PanelId::NewChallengesPanel));
    service->ResetNextTimer();

    // A loss left by the lose panel's exit.
    Begin(0);
    EXPECT_EQ(builder.levels.back(), first) << "the same generated level";
    MessageExt::DispatchMessage(nullptr, Gameplay::GpMessageLevelChallengeFailed{});
    RunFrames(3);
    EXPECT_EQ(LastOpened(), ToNumber(PanelId::ChallengeLosePanel));
    MessageExt::DispatchMessage(nullptr,
                                UIMessages::MessageUIChallengeLoseNextActionSelected{UIChallengeLoseActionToSelectType::Exit});
    RunFrames(2);
    EXPECT_TRUE(service->IsLocked());
    EXPECT_EQ(LastOpened(), ToNumber(PanelId::NewChallengesPanel));

    // A restart neither locks nor changes the level.
    service->ResetNextTimer();
    Begin(0);
    service->RestartGameplay();
    RunFrames(2);
    EXPECT_FALSE(service->IsLocked());
    EXPECT_EQ(builder.levels.back(), first);
    EXPECT_EQ(Saves::NewChallengesCachedGeneratedLevel().Value(), kept);

    // Won: the next generated rung is a new level.
    MessageExt::DispatchMessage(nullptr, Gameplay::GpMessageLevelChallengeCompleted{});
    RunFrames(3);
    EXPECT_EQ(Saves::NewChallengesCachedGeneratedLevel().Value(), "");
    // The win emptied the cache, so this beginning draws and stores a new level; the exit, the
    // loss and the restart had left the old one in place.
    Begin(1);
    EXPECT_NE(Saves::NewChallengesCachedGeneratedLevel().Value(), kept);
}

// The state rests on two numbers alone, the rung first and the active index second, so no service
// is made here.
TEST_F(NewChallengesServiceTest, RungStatesFollowTheActiveIndex) {
    EXPECT_EQ(NewChallengesService::GetLevelState(3, 4), NewChallengeLevelState::Completed);
    EXPECT_EQ(NewChallengesService::GetLevelState(4, 4), NewChallengeLevelState::Active);
    EXPECT_EQ(NewChallengesService::GetLevelState(5, 4), NewChallengeLevelState::Locked);
}

}  // namespace
}  // namespace Woolvane
