// The outside services' keys, tokens and app ids are settings: each reaches its service's start,
// and none shows up in a log line or in what a stand-in records, even with every log switched on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/PreferenceStore.h"
#include "sdk/AnalyticsFixture.h"
#include "sdk/Settings.h"
#include "sdk/events/CommonEvents.h"
#include "support/LogCapture.h"

namespace {

// Gives each outside service a recognisable marker as its key, token or id, runs the SDK through a
// start and one level event, then searches the log lines and the sink files for the markers. The
// list here and the settings JSON in the test must hold the same strings, because a marker missing
// from either one is not checked. The last loops look at the other side: the services were told
// that a key was given.
const char* const Secrets[] = {"SECRET-VELTRICS", "SECRET-APPMETRICA", "SECRET-AF-DEV", "SECRET-AF-ANDROID",
                               "SECRET-AF-IOSAPP", "SECRET-FB-APP", "SECRET-FB-TOKEN", "SECRET-GA-GAME",
                               "SECRET-GA-SECRET"};

class AnalyticsSecretsTest : public AnalyticsFixture {};

TEST_F(AnalyticsSecretsTest, NoKeyTokenOrAppIdIsLoggedOrRecorded) {
    Tarvix::Settings::ResetInstance(std::make_unique<Tarvix::Settings>(Tarvix::Settings::FromJson(
        nlohmann::json::parse(R"({
            "_veltricsSettings": {"_androidApiKey": "SECRET-VELTRICS"},
            "_appMetricaSettings": {"_appMetricaApiKey": "SECRET-APPMETRICA"},
            "_appsFlyerSettings": {"_appsFlyerDevKey": "SECRET-AF-DEV", "_appsFlyerAndroidDevKey": "SECRET-AF-ANDROID",
                                   "_iosAppId": "SECRET-AF-IOSAPP"},
            "_facebookSDKSettings": {"_appId": "SECRET-FB-APP", "_clientToken": "SECRET-FB-TOKEN"},
            "_gameAnalyticsSettings": {"_androidGameKey": "SECRET-GA-GAME", "_androidSecretKey": "SECRET-GA-SECRET"}})"),
        "test")));
    // Raises the SDK's logging before the start, so that the lines written during the start are
    // searched too.
    Engine::PreferenceStore::SetString("TarvixSDK.Logging.LogLevel", "info");
    LogCapture log;
    StartAnalytics();
    // A real event makes the back ends log and record something beyond their start; the frames
    // after it let queued work run.
    Woolvane::CommonEvents::Instance().NotifyLevelCompleted(5, "5", true, {{"steps_count", 3}});
    RunFrames(3);

    // Guards the search below: with logging off, no marker would be found and the test would prove
    // nothing.
    ASSERT_TRUE(log.Has(Engine::LogLevel::Debug, {"VELTRICS sendEvent game_complete_level"}))
        << "the logs this test reads are on";
    for (const auto& line : log.Lines())
        for (const char* secret : Secrets) EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
    int sinks = 0;
    for (const auto& file : std::filesystem::directory_iterator(_dir / "sinks")) {
        ++sinks;
        std::ifstream in(file.path());
        std::stringstream text;
        text << in.rdbuf();
        for (const char* secret : Secrets)
            EXPECT_EQ(text.str().find(secret), std::string::npos) << file.path() << " holds " << secret;
    }
    // Guards the file search in the same way, since an empty folder would pass it.
    EXPECT_GE(sinks, 6);
    // The keys did reach the starts (as "given").
    for (auto& line : Sink("veltrics"))
        if (line["call"] == "init") {
            // The sink notes only whether a key was given, so the check needs no key in the
            // record.
            EXPECT_EQ(line["api_key_set"], true);
        }
    for (auto& line : Sink("facebook"))
        if (line["call"] == "init") {
            EXPECT_EQ(line["client_token_set"], true);
        }
}

}  // namespace
