/*
 * Carries start-up from the engine's callbacks to the running game. Awake sets the watchdog and
 * the subscriptions, Start launches the loading routine, and both ways in (the SDK's event or
 * Start itself) meet in StartApp, which lets CoStartApp run once. That routine polls its
 * prerequisites a frame at a time through AsyncWaitFor and then hands over to AppFlow. The flags
 * link the parts: OnFirebaseReady sets _isFirebaseReady and CoStartApp's first wait reads it.
 */
#include "app/EntryPoint.h"

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "app/AppFlow.h"
#include "app/FirebaseRemoteConfigService.h"
#include "app/NotificationsController.h"
#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "engine/Time.h"
#include "framework/AppMessages.h"
#include "framework/IAppService.h"
#include "framework/MessageExt.h"
#include "framework/PanelId.h"
#include "framework/ServiceLocator.h"
#include "framework/UI.h"
#include "framework/services/IOdeeoService.h"
#include "sdk/analytics/FirebaseAnalyticsService.h"
#include "sdk/RemoteConfigService.h"
#include "sdk/anr/AnrChecker.h"
#include "sdk/events/VeltricsEvents.h"
#include "sdk/core/Tarvix.h"

namespace Woolvane {
namespace {

// A missing entry is read as 0, the same as consent not given yet.
constexpr const char* ConsentPreference = "TarvixGDPR";

}  // namespace

// Defined here because the header only forward-declares AnrChecker, and the unique_ptr needs the
// complete type to destroy it.
EntryPoint::EntryPoint() = default;
EntryPoint::~EntryPoint() = default;

void EntryPoint::SetupSettings() {
    Engine::Time::SetTargetFrameRate(TargetFrameRate);
    Engine::Input::SetMultiTouchEnabled(false);
}

void EntryPoint::Awake() {
    Tarvix::CheckerSettings settings;
    settings.LogLevel = Tarvix::CheckerLogLevel::Production;
    settings.UseAutoKilling = true;
    settings.CheckInterval = AnrCheckInterval;
    settings.CheckTimeout = AnrCheckTimeout;
    _anrChecker = std::make_unique<Tarvix::AnrChecker>(settings);
    _anrChecker->StartChecking();

    Engine::Time::SetTargetFrameRate(TargetFrameRate);
    Engine::Input::SetMultiTouchEnabled(false);

    AsyncSetupApp();
    // Subscribed before StartInitialization, so an initialisation that completes inside that call
    // still reaches StartApp.
    _initializedSubscription = Tarvix::Tarvix::OnInitialized.Subscribe([this] { StartApp(); });
    Tarvix::Tarvix::StartInitialization();
    FirebaseRemoteConfigService::SubscribeFirebaseEvents();
    _firebaseSubscription = Tarvix::FirebaseAnalyticsService::OnFirebaseDependenciesReady.Subscribe(
        [this](const auto&) { OnFirebaseReady(); });
}

void EntryPoint::Start() {
    VeltricsEvents::Subscribe();  // screen events follow the panel manager
    _loadingRoutine = Engine::Routines::Start(CoLoading());
    // No event will raise the flag here, so it is set by hand; CoStartApp's first wait then passes
    // without spending a frame.
    if (_startsWithoutSdk) {
        _isFirebaseReady = true;
        Tarvix::RemoteConfigService::Initialize();
        StartApp();
    }
}

void EntryPoint::OnDestroy() {
    _initializedSubscription.Reset();
    FirebaseRemoteConfigService::UnsubscribeFirebaseEvents();
    VeltricsEvents::Unsubscribe();
    _firebaseSubscription.Reset();
    Engine::Routines::Stop(_loadingRoutine);
    if (_anrChecker) _anrChecker->StopChecking();
}

void EntryPoint::StartApp() {
    // exchange returns the old value: the first call gets false and goes on, a later one gets true
    // and leaves, so a second start routine cannot run.
    if (std::exchange(_isStartRequested, true)) return;
    StartRoutine(CoStartApp());
}

void EntryPoint::OnFirebaseReady() {
    _isFirebaseReady = true;
    _firebaseSubscription.Reset();
}

Engine::Task<void> EntryPoint::AsyncSetupApp() {
    co_await Engine::BindTo(*this);
    co_await Engine::WaitUntil{[] { return ServiceLocator::IsRegistered<IAppService>(); }};
    ServiceLocator::Resolve<IAppService>()->Setup();
}

// Checks once a frame with no time limit; CoStartApp or OnDestroy ends it if consent never comes.
// Consent stored earlier opens the panel without waiting a frame.
Engine::Routine EntryPoint::CoLoading() {
    while (Engine::PreferenceStore::GetInt(ConsentPreference, 0) == 0) co_await Engine::NextFrame{};
    UI::TryOpen(PanelId::LoadingPanel);
}

std::string EntryPoint::DidNotCome(const char* what, float limitSeconds) {
    return std::string("Start-up: ") + what + " did not come within " +
           std::to_string(static_cast<int>(limitSeconds)) + " s; going on without it";
}

// The arguments are taken by value, so the coroutine keeps its own copies across the frames it is
// suspended.
Engine::Task<bool> EntryPoint::AsyncWaitFor(std::function<bool()> ready, float limitSeconds, std::string warning) {
    float left = limitSeconds;
    // The condition is tested before the limit, so one that comes true during the last frame still
    // counts. With a limit of 2 s and frames of 0.5 s, left goes 2, 1.5, 1, 0.5, 0 and the warning
    // follows the fourth frame.
    while (!ready()) {
        if (left <= 0.f) {
            Engine::Log::Warning(warning);
            co_return false;
        }
        co_await Engine::NextFrame{};
        left -= Engine::Time::DeltaTime();
    }
    co_return true;
}

Engine::Routine EntryPoint::CoStartApp() {
    // The result is dropped, as in the next two waits: running out of time does not stop the
    // start. The four waits together last about 32 s of frame time at worst (10 + 2 + 10 + 10).
    co_await AsyncWaitFor([this] { return _isFirebaseReady; }, DependencyLimitSeconds,
                          DidNotCome("Firebase's readiness", DependencyLimitSeconds));
    co_await AsyncWaitFor([] { return FirebaseRemoteConfigService::IsRemoteConfigReceived(); },
                          RemoteConfigBudgetSeconds,
                          "Start-up: no remote configuration after 2 s; going on with the defaults");
    co_await AsyncWaitFor([] { return ServiceLocator::IsRegistered<IAppService>(); }, DependencyLimitSeconds,
                          DidNotCome("the application object", DependencyLimitSeconds));
    // Registered, not resolvable: the do-nothing fallback answers a resolve at once, and it is
    // the real service that has to start.
    if (co_await AsyncWaitFor([] { return ServiceLocator::IsRegistered<IOdeeoService>(); }, DependencyLimitSeconds,
                              DidNotCome("the audio-ad service", DependencyLimitSeconds)))
        ServiceLocator::Resolve<IOdeeoService>()->Initialize();

    // The composition root creates the controller in the main scene alone; elsewhere this step is
    // skipped.
    if (NotificationsController* notifications = NotificationsController::Instance())
        co_await notifications->CoRequestAndSchedule();

    // Stopped before the flow starts, so that consent stored later cannot open the loading panel
    // over the game.
    Engine::Routines::Stop(_loadingRoutine);
    if (AppFlow* flow = ServiceLocator::TryResolve<AppFlow>()) flow->StartApp();
    else Engine::Log::Error("Start-up: no application flow is loaded; the game cannot start");
    // Set before the message goes out, so a handler that asks IsStarted gets true.
    _isStarted = true;
    MessageExt::DispatchMessage(this, AppMessages::MessageAppStarted{});
}

void EntryPoint::DumpFields(nlohmann::json& fields) const {
    fields["isFirebaseReady"] = _isFirebaseReady;
    fields["isStarted"] = _isStarted;
    fields["remoteConfigReceived"] = FirebaseRemoteConfigService::IsRemoteConfigReceived();
}

}  // namespace Woolvane
