/*
 * Passes ids from the Firebase and AppsFlyer back ends on to Veltrics. The Firebase id is asked
 * for once and answered through a callback, with a stored flag to stop repeats across launches.
 * The AppsFlyer id is polled by a routine that remembers the last value it saw.
 */
#include "sdk/analytics/AnalyticsServicesEvents.h"

#include <memory>

#include "engine/PreferenceStore.h"
#include "engine/Routine.h"
#include "sdk/analytics/AppsFlyerAnalyticsService.h"
#include "sdk/analytics/FirebaseAnalyticsService.h"
#include "sdk/analytics/VeltricsService.h"
#include "sdk/core/RoutineRunner.h"
#include "sdk/core/ServiceLocator.h"
#include "sdk/core/Tarvix.h"

namespace Tarvix {
namespace {

// Hands a new or changed id to the Veltrics back end and remembers it in last.
void CheckAppsFlyerId(std::string& last) {
    std::shared_ptr<AppsFlyerAnalyticsService> appsFlyer = Tarvix::ServiceLocator().Resolve<AppsFlyerAnalyticsService>();
    const std::string id = appsFlyer ? appsFlyer->GetUserId() : std::string();
    // An empty id means there is none yet, so last stays as it was and the next check tries again.
    if (id.empty() || id == last) return;
    if (auto veltrics = Tarvix::ServiceLocator().Resolve<VeltricsService>()) {
        // Starting with last empty, id "A" goes out as Initialised, a repeated "A" stops above,
        // and a later "B" goes out as Changed.
        veltrics->SetAppsFlyerId(id, last.empty() ? VeltricsService::AppsFlyerIdStatus::Initialised
                                                  : VeltricsService::AppsFlyerIdStatus::Changed);
    }
    last = id;
}

// The first check runs before any wait. The variable last lives in the coroutine's frame, so it
// survives between checks but not a restart of the application.
Engine::Routine CoCheckAppsFlyerId() {
    std::string last;
    while (true) {
        CheckAppsFlyerId(last);
        co_await Engine::WaitForSecondsRealtime{AnalyticsServicesEvents::AppsFlyerIdCheckSeconds};
    }
}

}  // namespace

void AnalyticsServicesEvents::SendFirebaseIdIfNeeded() {
    std::shared_ptr<FirebaseAnalyticsService> firebase = Tarvix::ServiceLocator().Resolve<FirebaseAnalyticsService>();
    std::shared_ptr<VeltricsService> veltrics = Tarvix::ServiceLocator().Resolve<VeltricsService>();
    if (!firebase || !veltrics) return;
    if (Engine::PreferenceStore::GetInt(FirebaseIdSentKey, 0) != 0) return;
    firebase->GetAnalyticsInstanceIdAsync([](const std::string& id) {
        // Resolved again because the answer may come later; capturing the pointer would keep the
        // service alive until then.
        std::shared_ptr<VeltricsService> service = Tarvix::ServiceLocator().Resolve<VeltricsService>();
        if (!service) return;
        service->SendEvent("sdk_fbs_app_instance_id", {{"app_instance_id", id}}, true);
        // Set only after the event was handed over, so if the callback never comes, the next
        // launch asks again.
        Engine::PreferenceStore::SetInt(FirebaseIdSentKey, 1);
        Engine::PreferenceStore::Save();
    });
}

void AnalyticsServicesEvents::StartAppsFlyerIdCheck() {
    if (_appsFlyerIdCheckStarted) return;
    std::shared_ptr<IRoutineRunner> runner = Tarvix::ServiceLocator().Resolve<IRoutineRunner>();
    if (!runner) return;
    // Set only once a runner is found, so a call made too early can be repeated; after that,
    // further calls start no second loop.
    _appsFlyerIdCheckStarted = true;
    runner->Run(CoCheckAppsFlyerId());
}

}  // namespace Tarvix
