// The start-up on the headless clock: when the loading panel opens, and what the start routine
// waits for before it starts the application flow (the SDK's initialisation, Firebase's
// readiness, the remote configuration within its 2 s, the application object) and how each
// wait that runs out of its limit is logged and passed.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/EntryPoint.h"
#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/PreferenceStore.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "framework/App.h"
#include "framework/AppMessages.h"
#include "framework/IMessageHandler.h"
#include "framework/MessageExt.h"
#include "framework/PanelId.h"
#include "framework/ServiceLocator.h"
#include "framework/UI.h"
#include "framework/services/IOdeeoService.h"
#include "sdk/RemoteConfigService.h"
#include "sdk/analytics/FirebaseAnalyticsService.h"
#include "sdk/core/Tarvix.h"
#include "support/GameTest.h"
#include "support/LogCapture.h"

namespace Woolvane::Testing {
namespace {

class AppStartedCounter : public IMessageHandler<AppMessages::MessageAppStarted> {
public:
    AppStartedCounter() { MessageExt::RegisterHandler<AppMessages::MessageAppStarted>(this); }
    ~AppStartedCounter() override { MessageExt::UnRegisterHandler<AppMessages::MessageAppStarted>(this); }
    void Handle(const AppMessages::MessageAppStarted&) override { ++count; }
    int count = 0;
};

// An audio-ad service that counts its starts.
class CountingOdeeoService : public IOdeeoService {
public:
    void Load() override {}
    void UnLoad() override {}
    void Initialize() override { ++initializations; }
    void TryShowIconAd() override {}
    void DebugForceShowIconAd() override {}
    void TryHideIconAd() override {}
    int initializations = 0;
};

class EntryPointTest : public GameTest {
protected:
    // The panel manager, the application object (unless left out), the audio-ad service as the
    // bootstrap registers it (unless left out) and the entry point.
    void Build(bool withApp = true, bool withAudioAds = true) {
        if (withAudioAds) ServiceLocator::Register<IOdeeoService>(&audioAds);
        auto* ui = Engine::GameObject::Create("UI");
        ui->AddComponent<Engine::Canvas>();
        panelListener = ui->AddComponent<UI>()->OnPanelChanged().Subscribe([this](int32_t id) {
            if (id == ToNumber(PanelId::LoadingPanel) && !loadingOpenedAt) loadingOpenedAt = frame;
        });
        if (withApp) Engine::GameObject::Create("App")->AddComponent<App>();
        entry = Engine::GameObject::Create("EntryPoint")->AddComponent<EntryPoint>();
    }

    // Runs frames until the frame `until`, doing what is due at each.
    struct Due {
        int frame;
        std::function<void()> action;
    };
    void RunTo(int until, const std::vector<Due>& due = {}) {
        for (; frame < until; ++frame) {
            for (const Due& d : due)
                if (d.frame == frame) d.action();
            if (!startedAt && entry->IsStarted()) startedAt = frame;
            Engine::FrameLoop::RunFrame();
        }
        if (!startedAt && entry->IsStarted()) startedAt = frame;
    }

    static void SdkInitialized() { Tarvix::Tarvix::OnInitialized.Invoke(); }
    static void FirebaseReady() {
        Tarvix::FirebaseAnalyticsService::OnFirebaseDependenciesReady.Invoke(Tarvix::FirebaseDependenciesResult{});
    }
    static void RemoteConfigArrives() { Tarvix::RemoteConfigService::OnInitialized.Invoke(); }

    CountingOdeeoService audioAds;
    EntryPoint* entry = nullptr;
    int frame = 0;
    std::optional<int> loadingOpenedAt;
    std::optional<int> startedAt;
    Engine::Subscription panelListener;
};

TEST_F(EntryPointTest, CreationSetsTheFrameRateAndTurnsMultiTouchOff) {
    Engine::Input::SetMultiTouchEnabled(true);
    Build();
    EXPECT_EQ(Engine::Time::TargetFrameRate(), 60);
    EXPECT_FALSE(Engine::Input::MultiTouchEnabled());
}

TEST_F(EntryPointTest, TheLoadingPanelOpensOnceConsentIsStored) {
    Build();
    RunTo(30);
    EXPECT_FALSE(loadingOpenedAt) << "no consent yet";
    Engine::PreferenceStore::SetInt("TarvixGDPR", 1);
    RunTo(40);
    ASSERT_TRUE(loadingOpenedAt);
    EXPECT_EQ(*loadingOpenedAt, 30);
}

TEST_F(EntryPointTest, ConsentStoredOnAnEarlierRunOpensTheLoadingPanelOnTheFirstFrame) {
    Engine::PreferenceStore::SetInt("TarvixGDPR", 1);
    Build();
    RunTo(3);
    ASSERT_TRUE(loadingOpenedAt);
    EXPECT_LE(*loadingOpenedAt, 1);
}

// When the SDK, Firebase and the remote configuration come (frames of 1/60 s), and the frame
// range in which the flow must start.
struct StartCase {
    const char* name;
    int sdkAt;
    int firebaseAt;
    std::optional<int> remoteConfigAt;
    int startsFrom;
    int startsBy;
    std::vector<std::string> warnings;
    friend void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }
};

class EntryPointStartTest : public EntryPointTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(EntryPointStartTest, TheFlowStartsWhenItsPrerequisitesAreThereOrTheirLimitsRanOut) {
    const StartCase& c = GetParam();
    Build();
    AppStartedCounter started;
    LogCapture log;
    std::vector<Due> due{{c.sdkAt, SdkInitialized}, {c.firebaseAt, FirebaseReady}};
    if (c.remoteConfigAt) due.push_back({*c.remoteConfigAt, RemoteConfigArrives});
    RunTo(c.startsBy + 60, due);

    ASSERT_TRUE(startedAt) << c.name;
    EXPECT_GE(*startedAt, c.startsFrom);
    EXPECT_LE(*startedAt, c.startsBy);
    EXPECT_EQ(started.count, 1);
    for (const std::string& warning : c.warnings) EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, {warning})) << warning;
    if (c.warnings.empty()) {
        EXPECT_FALSE(log.Has(Engine::LogLevel::Warning, {"did not come"}));
        EXPECT_FALSE(log.Has(Engine::LogLevel::Warning, {"no remote configuration"}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EntryPointStartTest,
    ::testing::Values(
        // The remote values at 1 s: the start goes on in the frame that sees them.
        StartCase{"RemoteConfigAfterOneSecond", 5, 10, 70, 70, 73, {}},
        // At 3 s: the start goes on after about 2 s, on the defaults.
        StartCase{"RemoteConfigAfterThreeSeconds", 5, 10, 190, 128, 134, {"no remote configuration after 2 s"}},
        // The SDK reports first; the start waits for Firebase, then for the remote values.
        StartCase{"SdkBeforeFirebase", 5, 100, 110, 110, 113, {}},
        // Firebase never ready: its limit runs out, then the remote configuration's.
        StartCase{"FirebaseNeverReady", 5, 100000, std::nullopt, 5 + 600 + 118, 5 + 600 + 124,
                  {"Firebase's readiness did not come", "no remote configuration after 2 s"}}),
    [](const ::testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

TEST_F(EntryPointTest, AMissingApplicationObjectRunsOutOfItsLimitAndTheStartGoesOn) {
    Build(/*withApp=*/false);
    LogCapture log;
    RunTo(1000, {{1, SdkInitialized}, {1, FirebaseReady}, {1, RemoteConfigArrives}});
    ASSERT_TRUE(startedAt);
    EXPECT_GE(*startedAt, 600);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, {"the application object did not come"}));
}

// The wait for the audio-ad service is met only by the service itself, never by the do-nothing
// fallback that answers a resolve meanwhile; the real one is the one started.
TEST_F(EntryPointTest, TheStartWaitsForTheRealAudioAdServiceAndStartsIt) {
    CountingOdeeoService fallback;
    ServiceLocator::SetFallback<IOdeeoService>(&fallback);
    Build(/*withApp=*/true, /*withAudioAds=*/false);
    LogCapture log;
    RunTo(300, {{1, SdkInitialized},
                {1, FirebaseReady},
                {1, RemoteConfigArrives},
                {200, [this] { ServiceLocator::Register<IOdeeoService>(&audioAds); }}});
    ASSERT_TRUE(startedAt);
    EXPECT_GE(*startedAt, 200);
    EXPECT_LE(*startedAt, 203);
    EXPECT_EQ(audioAds.initializations, 1);
    EXPECT_EQ(fallback.initializations, 0);
    EXPECT_FALSE(log.Has(Engine::LogLevel::Warning, {"did not come"}));
}

TEST_F(EntryPointTest, AnAudioAdServiceThatNeverComesRunsOutOfItsLimitAndNothingIsStarted) {
    CountingOdeeoService fallback;
    ServiceLocator::SetFallback<IOdeeoService>(&fallback);
    Build(/*withApp=*/true, /*withAudioAds=*/false);
    LogCapture log;
    RunTo(1000, {{1, SdkInitialized}, {1, FirebaseReady}, {1, RemoteConfigArrives}});
    ASSERT_TRUE(startedAt);
    EXPECT_GE(*startedAt, 600);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, {"the audio-ad service did not come"}));
    EXPECT_EQ(fallback.initializations, 0);
}

TEST_F(EntryPointTest, TheSdkReportingTwiceStartsTheFlowOnce) {
    Build();
    AppStartedCounter started;
    RunTo(20, {{1, SdkInitialized}, {2, FirebaseReady}, {3, RemoteConfigArrives}, {10, SdkInitialized}});
    EXPECT_EQ(started.count, 1);
}

}  // namespace
}  // namespace Woolvane::Testing
