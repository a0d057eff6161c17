// The Veltrics client and back end: named instances, the log switch, the bridge's calls, and the
// events the SDK sends it about the user, the SDK's start, consent and identities.
#include "sdk/veltrics/Veltrics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "sdk/AnalyticsFixture.h"
#include "sdk/analytics/AnalyticsServicesEvents.h"
#include "sdk/analytics/AnalyticsUserService.h"
#include "sdk/analytics/VeltricsService.h"
#include "sdk/analytics/adapters/VeltricsUser.h"
#include "sdk/privacy/CmpInfo.h"
#include "support/LogCapture.h"

namespace {

using Tarvix::Veltrics;

// Exercises the Veltrics client, the service above it and the user events, and reads the calls
// that reach the library back from a recorded sink. Sink gives the recorded calls in order, while
// Events and EventNames pick out the events. Tests of the bare client take an instance and call it
// directly; the others start the SDK first, and clear the sinks when only later calls should
// count.
class VeltricsTest : public AnalyticsFixture {};

TEST_F(VeltricsTest, NoNameAnEmptyNameAndTheDefaultKeyAreOneInstance) {
    Veltrics& byDefault = Veltrics::Instance();
    // Compared by address: equal means one shared object, so a setting made through one of these
    // references is seen through the others.
    EXPECT_EQ(&Veltrics::GetInstance(""), &byDefault);
    EXPECT_EQ(&Veltrics::GetInstance("$default_instance"), &byDefault);
    EXPECT_NE(&Veltrics::GetInstance("second"), &byDefault);
    EXPECT_EQ(&Veltrics::GetInstance("second"), &Veltrics::GetInstance("second"));
}

TEST_F(VeltricsTest, EachCallReachesTheLibraryWithItsInstanceAndAnEventWithoutPropertiesCarriesAnEmptyObject) {
    Veltrics& second = Veltrics::GetInstance("second");
    second.SendEvent("plain");
    second.SendEvent("with", {{"a", 1}, {"b", "x"}}, true);
    second.SetPrivacyRestrictionCoppa(true);
    auto lines = Sink("veltrics");
    // Three calls are made but four lines arrive: the client sends setLibraryName by itself, ahead
    // of the first event.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["call"], "setLibraryName");
    EXPECT_EQ(lines[1]["call"], "logEvent");
    EXPECT_EQ(lines[1]["instance"], "second");
    EXPECT_EQ(lines[1]["params"], nlohmann::json::object());
    EXPECT_EQ(lines[2]["params"], nlohmann::json({{"a", 1}, {"b", "x"}}));
    EXPECT_EQ(lines[2]["outOfSession"], true);
    EXPECT_EQ(lines[3]["call"], "enableCoppaControl");
    EXPECT_TRUE(second.IsCoppaEnabled());
}

TEST_F(VeltricsTest, ThisBuildLogsOnlyAfterEnableLogAndNeverTheApiKey) {
    LogCapture log;
    Veltrics& client = Veltrics::Instance();
#ifdef NDEBUG
    // Checked only in a build with NDEBUG, and before EnableLog(true), after which debug lines are
    // expected.
    client.SendEvent("quiet");
    EXPECT_FALSE(log.Has(Engine::LogLevel::Debug, {"VELTRICS"})) << "a release build is quiet at first";
#endif
    client.EnableLog(true);
    // Logging is already on here, so a key written out by Init would show up in the checks below.
    client.Init("KEY-0123456789");
    client.SendEvent("loud", {{"n", 1}});
    client.SetServer("EU1");
    EXPECT_TRUE(log.Has(Engine::LogLevel::Debug, {"VELTRICS sendEvent loud with properties {\"n\":1}"}));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Debug, {"VELTRICS:  SetServer EU1"}));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Debug, {"1.8.4"}));
    EXPECT_FALSE(log.Has(Engine::LogLevel::Debug, {"KEY-0123456789"}));
    // The whole line is searched as text, so the key would be found in any field.
    for (auto& line : Sink("veltrics")) EXPECT_EQ(line.dump().find("KEY-0123456789"), std::string::npos);
}

TEST_F(VeltricsTest, TheServiceDropsBlankNamesAndForcedEventsAreFlushed) {
    StartAnalytics();
    auto service = Tarvix::Tarvix::ServiceLocator().Resolve<Tarvix::IVeltricsService>();
    ASSERT_NE(service, nullptr) << "bound under the marker the game's events look up";
    // Drops what the start itself sent, so the two lines counted below come from this test's
    // calls.
    ClearSinks();
    LogCapture log;
    // Spaces alone count as an empty name. The later count of two, one event and one flush, shows
    // that this call sends nothing.
    service->SendEvent("  ", {});
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, {"Veltrics : has empty event name"}));
    service->SendEvent("forced", {{"k", "v"}}, true);
    auto lines = Sink("veltrics");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "forced");
    EXPECT_EQ(lines[1]["call"], "forceSendEvents");
}

TEST_F(VeltricsTest, TheSdksStartSendsTheUserTheStartTimesAndTheIdsOnce) {
    StartAnalytics();
    const auto names = EventNames("veltrics");
    // Presence is checked first because the loop below only looks at events that are there; a
    // missing one would pass it unseen.
    for (const char* expected : {"tx_sdk_init", "application_start", "appsflyer_sdk_init", "sdk_fbs_app_instance_id"})
        EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected;
    for (auto& event : Events("veltrics")) {
        if (event.name == "tx_sdk_init") {
            EXPECT_TRUE(event.params["modules_info"].contains("Analytics")) << event.params.dump();
            EXPECT_TRUE(event.params.contains("sdk_init_time_no_user"));
        }
        if (event.name == "sdk_fbs_app_instance_id") {
            EXPECT_EQ(event.params["app_instance_id"], "stand-in-app-instance-id");
        }
        if (event.name == "appsflyer_sdk_init") {
            EXPECT_EQ(event.params["appsflyer_device_id"], "stand-in-appsflyer-id");
        }
    }
    EXPECT_EQ(Engine::PreferenceStore::GetInt(Tarvix::AnalyticsServicesEvents::FirebaseIdSentKey), 1);

    // A later id change is seen by the next check, 30 seconds on.
    ClearSinks();
    WriteScript("appsflyer", R"({"appsflyer_id": "another-id"})");
    // At 60 frames a second this is 31 seconds, just past the 30-second check.
    RunFrames(31 * 60);
    auto changed = Events("veltrics");
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0].name, "appsflyer_id_changed");
    EXPECT_EQ(changed[0].params["appsflyer_device_id"], "another-id");

    // The Firebase id went once for this installation.
    Tarvix::Tarvix::ServiceLocator().Resolve<Tarvix::AnalyticsServicesEvents>()->SendFirebaseIdIfNeeded();
    RunFrames(2);
    for (auto& event : Events("veltrics")) EXPECT_NE(event.name, "sdk_fbs_app_instance_id");
}

TEST_F(VeltricsTest, ConsentResultsAndTheReturnFromTheBackgroundAreReported) {
    StartAnalytics();
    ClearSinks();
    auto user = Tarvix::Tarvix::ServiceLocator().Resolve<Tarvix::AnalyticsUserService>();
    Tarvix::CmpInfo info(3);
    user->SendCmpClosed(info);
    user->SendTryShowUpdateCmp(4);
    // The time away runs from this pause to the return 120 frames later: 120 / 60 = 2.0 seconds,
    // with the tolerance of 0.05 allowing three frames either way.
    user->OnApplicationPause(true);
    RunFrames(120);
    user->OnApplicationPause(false);
    auto events = Events("veltrics");
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].name, "cmp_choice");
    EXPECT_EQ(events[0].params["num"], 3);
    EXPECT_TRUE(events[0].params["time"].is_string());
    EXPECT_EQ(events[1].name, "cmp_update_try_show");
    EXPECT_EQ(events[1].params["num"], 4);
    EXPECT_EQ(events[2].name, "app_fg");
    EXPECT_NEAR(events[2].params["time_in_bg"].get<double>(), 2.0, 0.05);
}

TEST_F(VeltricsTest, AConsentFormClosedBeforeAnalyticsStartedIsReportedOnceItHas) {
    // The script and the stored values are set before the SDK is built and started, so the start
    // already meets them.
    WriteScript("consent", R"({"status": "Required", "tc_string": "TCF-1"})");
    StoreAccepted();
    Engine::PreferenceStore::SetInt("TarvixTcfGDPR", 1);
    BuildSdk();
    StartSdk();
    ASSERT_TRUE(RunUntil([] { return Engine::GameObject::Find("ConsentForm/Card/ConsentButton") != nullptr; }));
    EXPECT_TRUE(Sink("veltrics").empty()) << "the analytics module starts after the privacy module";
    // The choice is made before the analytics module has started, so its report has to be held
    // until it can be sent.
    Engine::GameObject::Find("ConsentForm/Card/ConsentButton")->GetComponent<Engine::Button>()->Press();
    ASSERT_TRUE(RunUntil([this] { return initialized == 1; }));
    RunFrames(2);
    int choices = 0;
    for (auto& event : Events("veltrics")) {
        // The start sends events of its own, so the choice is counted by name and not by position.
        if (event.name != "cmp_choice") continue;
        ++choices;
        EXPECT_EQ(event.params["num"], 1);
        EXPECT_EQ(event.params["tcf_string"], "TCF-1");
    }
    EXPECT_EQ(choices, 1);
}

TEST(VeltricsUserTest, SecondsAreInvariantTextWithAtMostTwoDecimals) {
    // 0.126 rounds up to "0.13" and 0.001 rounds down to "0", not "0.00"; 12.0 loses its decimals,
    // and the separator is a point.
    const std::pair<double, const char*> cases[] = {{1.5, "1.5"}, {12.0, "12"}, {0.126, "0.13"}, {0.001, "0"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(Tarvix::VeltricsUser::SecondsText(seconds), text) << seconds;
}

}  // namespace
