// Level analytics as the game sends it: what each back end makes of a level's start and end,
// the duplicate-key rule, and a back end that fails to start getting no adapters.
#include "sdk/analytics/AnalyticsGameService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/PreferenceStore.h"
#include "sdk/AnalyticsFixture.h"
#include "sdk/Settings.h"
#include "sdk/events/CommonEvents.h"
#include "support/LogCapture.h"

namespace {

using Woolvane::CommonEvents;

// Sends level events through CommonEvents and reads what each back end's sink file recorded.
// Veltrics and AppMetrica get an event for each level start and end, while Firebase and AppsFlyer
// get one for certain won levels, judged also by the last notified level kept in PreferenceStore.
// Most tests start the SDK and then clear the sinks, so that lines from the start do not mix with
// those under test. The sinks are read right after the notification, with no frames run between.
const nlohmann::ordered_json LevelData = {{"steps_count", 12}, {"rollback_count", 1}, {"step_back_rewarded", 0},
                                          {"get_object_rewarded", 1}, {"rewarded_used", 1}};

class AnalyticsGameServiceTest : public AnalyticsFixture {};

TEST_F(AnalyticsGameServiceTest, EachBackEndReportsLevelsByItsOwnRule) {
    StartAnalytics();
    struct Case {
        const char* name;
        int level;
        bool won;
        // The stored level before the notification; it is what tells a first win from a repeated
        // one.
        int lastNotified;
        std::vector<std::string> everyLevel;  // Veltrics and AppMetrica
        std::vector<std::string> milestone;   // Firebase and AppsFlyer
    };
    // Level 5 won again with 5 stored gives no milestone, and neither does level 25 although it is
    // new. Level 20 with 0 stored does, so the levels between need not have been notified.
    const Case cases[] = {
        {"level 15 won", 15, true, 14, {"game_complete_level"}, {"af_level_achieved15"}},
        {"level 25 won", 25, true, 24, {"game_complete_level"}, {}},
        {"level 3 lost", 3, false, 2, {"game_fail_level"}, {}},
        {"level 5 won again", 5, true, 5, {"game_complete_level"}, {}},
        {"level 20 won", 20, true, 0, {"game_complete_level"}, {"af_level_achieved20"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearSinks();
        // Overwrites what the previous case stored, so the order of the cases does not matter:
        // level 20 starts from 0, not from 5.
        Engine::PreferenceStore::SetInt(Tarvix::AnalyticsGameService::CurrentNotifiedLevelCompleteKey, c.lastNotified);
        CommonEvents::Instance().NotifyLevelCompleted(c.level, std::to_string(c.level), c.won, LevelData);
        for (const char* vendor : {"veltrics", "appmetrica"}) {
            SCOPED_TRACE(vendor);
            auto events = Events(vendor);
            // Stops the test on a mismatch, before events[0] is read from a list that might be
            // empty.
            ASSERT_EQ(EventNames(vendor), c.everyLevel);
            nlohmann::json& params = events[0].params;
            EXPECT_EQ(params["level_number"], c.level);
            EXPECT_EQ(params["level_id"], std::to_string(c.level));
            EXPECT_EQ(params["steps_count"], 12);
            EXPECT_EQ(params["get_object_rewarded"], 1);
        }
        for (const char* vendor : {"firebase", "appsflyer"}) {
            SCOPED_TRACE(vendor);
            EXPECT_EQ(EventNames(vendor), c.milestone);
        }
        if (!c.milestone.empty()) {
            EXPECT_EQ(Events("firebase")[0].params["steps_count"], 12) << "Firebase keeps integers";
            // The same number 12 is compared as a JSON text here and as a JSON integer for
            // Firebase; the two are not equal in JSON, so the conversion is really checked.
            EXPECT_EQ(Events("appsflyer")[0].params["steps_count"], "12") << "AppsFlyer takes texts";
            EXPECT_FALSE(Events("firebase")[0].params.contains("level_number")) << "the data goes unchanged";
        }
        // A win moves the stored level even when no milestone was sent, as 24 to 25 shows; a loss
        // leaves it, so level 3 lost keeps 2.
        EXPECT_EQ(Tarvix::AnalyticsGameService::LastNotifiedCompletedLevel(), c.won ? c.level : c.lastNotified);
    }

    ClearSinks();
    CommonEvents::Instance().NotifyLevelStart(7, "7", nlohmann::ordered_json());
    EXPECT_EQ(EventNames("veltrics"), std::vector<std::string>{"game_start_level"});
    EXPECT_EQ(EventNames("appmetrica"), std::vector<std::string>{"game_start_level"});
    EXPECT_TRUE(EventNames("firebase").empty());
    EXPECT_TRUE(EventNames("appsflyer").empty());
}

TEST_F(AnalyticsGameServiceTest, ADataKeyAlreadyThereKeepsTheFirstValueAndIsAnError) {
    StartAnalytics();
    ClearSinks();
    LogCapture log;
    // The game's data repeats level_number, which the adapter has already set to 4. The 99 is
    // dropped with an error, yet the event still goes out with the other data, here steps_count 3.
    CommonEvents::Instance().NotifyLevelCompleted(4, "4", false, {{"level_number", 99}, {"steps_count", 3}});
    for (const char* vendor : {"veltrics", "appmetrica"}) {
        auto events = Events(vendor);
        ASSERT_EQ(events.size(), 1u) << vendor;
        EXPECT_EQ(events[0].params["level_number"], 4) << vendor;
        EXPECT_EQ(events[0].params["steps_count"], 3) << vendor;
    }
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, {"VeltricsGame already contain key level_number"}));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, {"AppMetricaAnalyticsGame already contain key level_number"}));
}

TEST_F(AnalyticsGameServiceTest, WithoutTheSdkTheLevelEventsGoNowhere) {
    CommonEvents::Instance().NotifyLevelStart(1, "1", nlohmann::ordered_json());
    CommonEvents::Instance().NotifyLevelCompleted(5, "5", true, LevelData);
    for (const char* vendor : {"veltrics", "appmetrica", "firebase", "appsflyer"}) EXPECT_TRUE(Sink(vendor).empty());
    // The last notified level is not stored either, so a win reported before the SDK runs does not
    // use up its milestone.
    EXPECT_FALSE(Engine::PreferenceStore::HasKey(Tarvix::AnalyticsGameService::CurrentNotifiedLevelCompleteKey));
}

TEST_F(AnalyticsGameServiceTest, AFirebaseThatFailsToStartGetsNoAdaptersWhileTheOthersWork) {
    WriteScript("firebase-app", R"({"dependency_status": "UnavailableMissing"})");
    LogCapture log;
    StartAnalytics();
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, {"Could not resolve all Firebase dependencies: UnavailableMissing"}));
    ClearSinks();
    CommonEvents::Instance().NotifyLevelCompleted(5, "5", true, LevelData);
    // Five watched rewarded videos reach the count that gives af_ad_reward5, which shows that ad
    // reports also bypass Firebase.
    for (int i = 0; i < 5; ++i) {
        Tarvix::AdAction watched;
        watched.type = Tarvix::AdType::RewardedVideo;
        AdsHub()->AdFullyWatched(watched);
    }
    EXPECT_TRUE(EventNames("firebase").empty());
    EXPECT_EQ(EventNames("appsflyer"), (std::vector<std::string>{"af_level_achieved5", "af_ad_reward5"}));
    EXPECT_EQ(EventNames("veltrics").front(), "game_complete_level");
    EXPECT_EQ(EventNames("appmetrica").front(), "game_complete_level");
}

TEST_F(AnalyticsGameServiceTest, ABackEndSwitchedOffIsNeitherStartedNorReported) {
    Tarvix::Settings::ResetInstance(std::make_unique<Tarvix::Settings>(Tarvix::Settings::FromJson(
        nlohmann::json::parse(R"({"_analyticsSettings": {"_isAppMetricaEnabled": false}})"), "test")));
    StartAnalytics();
    CommonEvents::Instance().NotifyLevelStart(2, "2", nlohmann::ordered_json());
    // Checks the whole sink rather than its events, so even a line from starting the back end
    // would fail.
    EXPECT_TRUE(Sink("appmetrica").empty());
    // The sinks were not cleared after the start, so the level event is looked for at the end.
    EXPECT_EQ(EventNames("veltrics").back(), "game_start_level");
}

}  // namespace
