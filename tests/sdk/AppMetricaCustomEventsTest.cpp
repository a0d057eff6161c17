// The custom AppMetrica catalogue: each operation's event and parameters, its log lines, and one
// flush of AppMetrica's buffer after every event; a text that is not valid UTF-8 goes out with
// replacement characters, here and through the SDK's AppMetrica back end.
#include "sdk/events/AppMetricaCustomEvents.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/Saves.h"
#include "sdk/analytics/AppMetricaAnalyticsService.h"
#include "sdk/core/ServiceLocator.h"
#include "sdk/core/Tarvix.h"
#include "sdk/AnalyticsFixture.h"
#include "support/LogCapture.h"

namespace {

using Woolvane::AppMetricaCustomEvents;

// Calls the custom catalogue's operations and reads back what AppMetrica's sink and the log
// received. Each operation builds its parameters, and the event is logged and reported, followed
// by one flush. LogEvent, called directly, reports without that flush. The catalogue works without
// the SDK being started; only the last test starts it, to send the same broken text through the
// SDK's own back end.
class AppMetricaCustomEventsTest : public AnalyticsFixture {};

TEST_F(AppMetricaCustomEventsTest, EachOperationSendsItsEventWithItsParametersAndOneFlush) {
    // The two knit events report the level after the last completed one, so 6 here gives
    // level_number 7 below.
    Woolvane::Saves::LevelComplete().SetValue(6);
    AppMetricaCustomEvents& events = AppMetricaCustomEvents::Instance();
    struct Case {
        std::function<void()> send;
        const char* event;
        nlohmann::json params;
    };
    // Some arguments are translated on the way: skin change 0 becomes object and 1 becomes rope,
    // and suit 0 is reported as type_id 1. The others shown with a number pass it on unchanged,
    // even when it is 0, as in hints_fail.
    const std::vector<Case> cases = {
        {[&] { events.LevelRestart(4, "restart"); }, "level_restart", {{"level_number", 4}, {"result", "restart"}}},
        {[&] { events.HintsWin(4, 2); }, "hints_win", {{"level_number", 4}, {"hints_number", 2}}},
        {[&] { events.HintsFail(5, 0); }, "hints_fail", {{"level_number", 5}, {"hints_number", 0}}},
        {[&] { events.StoreSkinChange(0); }, "shop", {{"skin_change", "object"}}},
        {[&] { events.StoreSkinChange(1); }, "shop", {{"skin_change", "rope"}}},
        {[&] { events.StoreSkinBuy(7); }, "shop", {{"skin_buy", ""}}},
        {[&] { events.AdsCompletedInterstitial("level_end"); }, "complete_show_interstitial", {{"place", "level_end"}}},
        {[&] { events.AdsCompletedRewarded("undo"); }, "complete_show_rewarded", {{"place", "undo"}}},
        {[&] { events.ChallengeLevelStart(3); }, "challenge_start_level", {{"level_number", 3}}},
        {[&] { events.ChallengeLevelComplete(3); }, "challenge_complete_level", {{"level_number", 3}}},
        {[&] { events.ChallengeLevelFail(3); }, "challenge_fail_level", {{"level_number", 3}}},
        {[&] { events.DailyBonusClaimed(2); }, "claim_daily_bonus", {{"day_id", 2}}},
        {[&] { events.ChestCollected(1); }, "prize_panel", {{"prize_box_open", 1}}},
        {[&] { events.MetaEnterKnitMode(); }, "meta_enter", {{"level_number", 7}}},
        {[&] { events.MetaStartKnit(); }, "press_knit_button", {{"level_number", 7}}},
        {[&] { events.MetaSuitCompleted(0); }, "complete_thing", {{"type_id", 1}}},
        {[&] { events.MetaTutorialShow(); }, "tutor_shown", {{"shown", 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        // Exactly two lines are expected for each case, so those of the case before have to go.
        ClearSinks();
        LogCapture log;
        c.send();
        auto lines = Sink("appmetrica");
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0]["call"], "reportEvent");
        EXPECT_EQ(lines[0]["event"], c.event);
        EXPECT_EQ(lines[0]["params"], c.params);
        // The flush must come after the report, or the event would stay in the buffer until a
        // later one.
        EXPECT_EQ(lines[1]["call"], "sendEventsBuffer");
        // One log line for each parameter, for example "LogEvent: level_restart key: level_number
        // value: 4". Strings are logged without quotes, which is why dump() is used only for the
        // other types.
        for (const auto& [key, value] : c.params.items())
            EXPECT_TRUE(log.Has(Engine::LogLevel::Info,
                                {"LogEvent: " + std::string(c.event) + " key: " + key + " value: " +
                                 (value.is_string() ? value.get<std::string>() : value.dump())}))
                << key;
    }
}

TEST_F(AppMetricaCustomEventsTest, AnEventWithoutParametersLogsOneLineAndIsReportedBare) {
    LogCapture log;
    // An empty object must not become an empty params entry: the key is left out. The single sink
    // line also shows that the flush belongs to the operations, not to LogEvent.
    AppMetricaCustomEvents::LogEvent("bare", nlohmann::ordered_json::object());
    EXPECT_TRUE(log.Has(Engine::LogLevel::Info, {"LogEvent: bare"}));
    auto lines = Sink("appmetrica");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_FALSE(lines[0].contains("params"));
}

TEST_F(AppMetricaCustomEventsTest, ATextThatIsNotValidUtf8IsSentWithReplacementCharacters) {
    // The byte 0xFF never occurs in valid UTF-8, and the JSON library's default dump throws on
    // such text. The letter after the escape matters: s is no hex digit, so the escape ends there,
    // while a letter from a to f would be read as part of it.
    const std::string broken = "re\xffstart";  // a stray byte
    const std::string replaced = "re\xef\xbf\xbdstart";  // U+FFFD in its place
    AppMetricaCustomEvents::Instance().LevelRestart(4, broken);
    auto lines = Sink("appmetrica");
    ASSERT_EQ(lines.size(), 2u);
    // Only the stray byte is replaced; the text around it and the level number stay as they were.
    EXPECT_EQ(lines[0]["params"], nlohmann::json({{"level_number", 4}, {"result", replaced}}));
    EXPECT_EQ(lines[1]["call"], "sendEventsBuffer");

    StartAnalytics();
    // The start records calls of its own, and the next check counts exact lines.
    ClearSinks();
    auto service = Tarvix::Tarvix::ServiceLocator().Resolve<Tarvix::AppMetricaAnalyticsService>();
    ASSERT_NE(service, nullptr);
    // The SDK's back end takes another path to AppMetrica than the catalogue, so the replacement
    // has to be proved there as well.
    service->SendEvent("named", {{"name", broken}});
    lines = Sink("appmetrica");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["params"], nlohmann::json({{"name", replaced}}));
}

}  // namespace
