// Firebase's readiness: reported with its status whether the dependencies are there or not, so a
// start that waits for it always goes on.
#include "sdk/analytics/FirebaseAnalyticsService.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "platform/firebase/FirebaseApp.h"
#include "sdk/SdkFixture.h"
#include "support/LogCapture.h"

namespace {

using Platform::Firebase::DependencyStatus;
using Tarvix::FirebaseAnalyticsService;
using Tarvix::InitializationStatus;

// Checks that Firebase's dependency result comes out in two ways, through the static readiness
// event and through the service's own initialization status, and that a failure does not hold up
// the SDK's start. Each run first writes the "firebase-app" script that decides the dependency
// status, then subscribes, then initializes and runs frames until the report arrives.
class FirebaseAnalyticsServiceTest : public SdkFixture {};

TEST_F(FirebaseAnalyticsServiceTest, ReadinessIsRaisedWithTheStatusAvailableOrNot) {
    struct Case {
        const char* script;
        DependencyStatus status;
        InitializationStatus reported;
    };
    const Case cases[] = {
        {"{}", DependencyStatus::Available, InitializationStatus::Success},
        {R"({"dependency_status": "UnavailableMissing"})", DependencyStatus::UnavailableMissing,
         InitializationStatus::Failed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        WriteScript("firebase-app", c.script);
        std::vector<DependencyStatus> ready;
        // The event is static and outlives any one service, so it can be subscribed to before the
        // service exists and misses nothing.
        auto readiness = FirebaseAnalyticsService::OnFirebaseDependenciesReady.Subscribe(
            [&](const Tarvix::FirebaseDependenciesResult& result) { ready.push_back(result.Status); });
        auto service = std::make_shared<FirebaseAnalyticsService>();
        // Empty until the service reports, which keeps "no report yet" apart from a reported
        // failure.
        std::optional<InitializationStatus> reported;
        auto initialized = service->OnServiceInitialized.Subscribe(
            [&](Tarvix::AbstractInitializable&, InitializationStatus status) { reported = status; });
        LogCapture log;
        service->Initialize(false);
        ASSERT_TRUE(RunUntil([&] { return reported.has_value(); }));
        // Comparing with a one-element list also checks that readiness was raised exactly once.
        EXPECT_EQ(ready, std::vector<DependencyStatus>{c.status});
        EXPECT_EQ(*reported, c.reported);
        // One comparison serves both cases: the error must be logged when the start failed and
        // must be absent when it succeeded.
        EXPECT_EQ(log.Has(Engine::LogLevel::Error, {"Could not resolve all Firebase dependencies: UnavailableMissing"}),
                  c.reported == InitializationStatus::Failed);
        // Ends this round's subscription, whose callback writes to the round's local list, before
        // the next case subscribes.
        readiness.Reset();
    }
    EXPECT_EQ(Platform::Firebase::FirebaseApp::LogLevel(), Platform::Firebase::FirebaseLogLevel::Warning)
        << "Firebase logs at the SDK's level (Warning in a release build)";
}

TEST_F(FirebaseAnalyticsServiceTest, TheSdksStartEndsWhenFirebaseFails) {
    WriteScript("firebase-app", R"({"dependency_status": "UnavailableOther"})");
    StoreAccepted();
    BuildSdk();
    bool ready = false;
    auto readiness = FirebaseAnalyticsService::OnFirebaseDependenciesReady.Subscribe(
        [&](const Tarvix::FirebaseDependenciesResult& result) { ready = !result.IsAvailable(); });
    StartSdk();
    // The SDK's own start has to finish once although Firebase failed. A start still waiting for
    // success would make RunUntil fail here.
    ASSERT_TRUE(RunUntil([&] { return initialized == 1; }));
    EXPECT_TRUE(ready);
}

}  // namespace
