// The analytics module's start: a back end that fails is logged and gets no adapters while the
// SDK's start still ends, one that never reports holds the start only for its limit, the back
// ends without events say so, and a filter refuses by name.
#include "sdk/analytics/AnalyticsModuleInstaller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/PreferenceStore.h"
#include "sdk/AnalyticsFixture.h"
#include "sdk/analytics/AbstractAnalyticsService.h"
#include "sdk/analytics/AnalyticsManager.h"
#include "sdk/analytics/FacebookAnalyticsService.h"
#include "sdk/analytics/GameAnalyticsService.h"
#include "sdk/analytics/VeltricsService.h"
#include "sdk/Settings.h"
#include "support/LogCapture.h"

namespace {

// Starts the SDK with scripted back ends and checks which of them come up, what the log says and
// what their sinks hold. WriteScript, the settings and the log level go in before the start,
// because the start acts on them. Afterwards the tests resolve the manager or a single service
// from the service locator. The manager lists a back end as available once it has started, and as
// pending while it has not reported. A filter is the exception in order: it is put in place on the
// running SDK.
class AnalyticsModuleTest : public AnalyticsFixture {};

TEST_F(AnalyticsModuleTest, AFacebookThatIsNotInitialisedFailsAndTheOthersStartAllTheSame) {
    WriteScript("facebook", R"({"initialized": false})");
    LogCapture log;
    StartAnalytics();
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, {"Facebook SDK is not initialized"}));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, {"FacebookAnalyticsService initialized with status Failed"}));
    auto manager = Tarvix::Tarvix::ServiceLocator().Resolve<Tarvix::AnalyticsManager>();
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->IsInitialized());
    const auto& available = manager->AvailableServices();
    // A failed back end is missing from the available ones, yet the manager counts as initialised:
    // one failure does not hold up the rest.
    EXPECT_EQ(available.count("Facebook"), 0u);
    for (const char* name : {"Veltrics", "AppsFlyer", "AppMetrica", "Firebase", "GameAnalytics"})
        EXPECT_EQ(available.count(name), 1u) << name;
    // The sink is searched line by line, since other calls may be there; activateApp must not
    // follow a failed initialisation.
    bool activated = false;
    for (auto& line : Sink("facebook")) activated = activated || line["call"] == "activateApp";
    EXPECT_FALSE(activated);
}

// A back end whose start never answers holds the SDK's start only for its limit: it is named
// on the log, the others are up, and the SDK reports itself initialised.
TEST_F(AnalyticsModuleTest, ABackEndThatNeverReportsIsNamedAndTheSdkGoesOnAfterItsLimit) {
    WriteScript("facebook", R"({"init_answers": false})");
    // The start is taken apart into its steps here, so that the frames can be counted from
    // StartSdk on.
    StoreAccepted();
    BuildSdk();
    LogCapture log;
    StartSdk();
    // The limit in frames at 60 a second: 5 s make 300. The SDK must still be waiting after 290
    // frames and be up within the next 30, which leaves a margin on both sides.
    const int limitFrames = static_cast<int>(Tarvix::AnalyticsModuleInstaller::ReportTimeoutSeconds * 60);
    ASSERT_FALSE(RunUntil([this] { return initialized == 1; }, limitFrames - 10));
    ASSERT_TRUE(RunUntil([this] { return initialized == 1; }, 30));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, {"Analytics: no report from FacebookAnalyticsService within 5 s"}));
    auto manager = Tarvix::Tarvix::ServiceLocator().Resolve<Tarvix::AnalyticsManager>();
    ASSERT_NE(manager, nullptr);
    // Pending back ends are listed under their class name, available ones under their service
    // name, hence the two spellings of Facebook.
    EXPECT_EQ(manager->PendingServices(), std::vector<std::string>{"FacebookAnalyticsService"});
    for (const char* name : {"Veltrics", "AppsFlyer", "AppMetrica", "Firebase", "GameAnalytics"})
        EXPECT_EQ(manager->AvailableServices().count(name), 1u) << name;
    EXPECT_EQ(manager->AvailableServices().count("Facebook"), 0u);
}

TEST_F(AnalyticsModuleTest, GameAnalyticsAndFacebookSendNoEvents) {
    StartAnalytics();
    // Opened after the start, so the two errors can only come from the SendEvent calls.
    LogCapture log;
    Tarvix::Tarvix::ServiceLocator().Resolve<Tarvix::GameAnalyticsService>()->SendEvent("x", {});
    Tarvix::Tarvix::ServiceLocator().Resolve<Tarvix::FacebookAnalyticsService>()->SendEvent("x", {});
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, {"GameAnalytics event sending not supported"}));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, {"Facebook Analytics event sending not supported"}));
}

TEST_F(AnalyticsModuleTest, AFilterRefusesTheNamesItDoesNotAllow) {
    struct OnlyLevels final : Tarvix::IEventFilter {
        bool CanSendEvent(std::string_view name) const override { return name.rfind("game_", 0) == 0; }
    };
    // The line about a blocked event is written at info level, so that level is set before the SDK
    // starts.
    Engine::PreferenceStore::SetString("TarvixSDK.Logging.LogLevel", "info");
    StartAnalytics();
    ClearSinks();
    // Set after the start and still obeyed, so the filter is consulted when an event is sent and
    // not only when the service is built.
    Tarvix::AnalyticsFilter::VeltricsFilter = std::make_shared<OnlyLevels>();
    LogCapture log;
    auto veltrics = Tarvix::Tarvix::ServiceLocator().Resolve<Tarvix::VeltricsService>();
    veltrics->SendEvent("store_buy_object", {});
    veltrics->SendEvent("game_start_level", {});
    // The refused event must not reach the back end at all; being named in the log is not enough.
    EXPECT_EQ(EventNames("veltrics"), std::vector<std::string>{"game_start_level"});
    EXPECT_TRUE(log.Has(Engine::LogLevel::Info, {"Veltrics : store_buy_object was blocked by filter"}));
}

TEST_F(AnalyticsModuleTest, WithTheModuleSwitchedOffNoBackEndStarts) {
    // The switch has to be in the settings before the start, which decides from it whether the
    // services are created.
    Tarvix::Settings::ResetInstance(std::make_unique<Tarvix::Settings>(Tarvix::Settings::FromJson(
        nlohmann::json::parse(R"({"_coreSettings": {"_isAnalyticsEnabled": false}})"), "test")));
    StartAnalytics();
    // The service is not even registered, so Resolve gives null. Code that sends through it must
    // allow for that when the module is off.
    EXPECT_EQ(Tarvix::Tarvix::ServiceLocator().Resolve<Tarvix::VeltricsService>(), nullptr);
    EXPECT_TRUE(Sink("veltrics").empty());
    EXPECT_TRUE(Sink("appmetrica").empty());
}

}  // namespace
