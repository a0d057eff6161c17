/*
 * Binds the analytics objects into the SDK's container, then starts the back ends and waits a
 * limited time for their reports. InstallModule has to run first, since Initialize and
 * PostInitialize find their objects only by resolving them. Initialize fills in the settings
 * before it hands them to the manager, and PostInitialize sends the data that should follow the
 * start.
 */
#include "sdk/analytics/AnalyticsModuleInstaller.h"

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "sdk/analytics/AnalyticsCrossPromoAdsService.h"
#include "sdk/analytics/AnalyticsGameService.h"
#include "sdk/analytics/AnalyticsManager.h"
#include "sdk/analytics/AnalyticsMediationAdsService.h"
#include "sdk/analytics/AnalyticsServicesEvents.h"
#include "sdk/analytics/AnalyticsUserService.h"
#include "sdk/core/EngineEventsDispatcher.h"
#include "sdk/core/ILogger.h"
#include "sdk/core/ServiceLocator.h"
#include "sdk/Settings.h"
#include "sdk/core/Tarvix.h"
#include "sdk/privacy/IAttService.h"

namespace Tarvix {

AnalyticsModuleInstaller::AnalyticsModuleInstaller() = default;
AnalyticsModuleInstaller::~AnalyticsModuleInstaller() = default;

void AnalyticsModuleInstaller::InstallModule() {
    ServiceLocator& container = Locator();
    // One instance stands behind all three bindings, so adapters registered through the concrete
    // type are reached by callers that know only an interface. Separate instances would split the
    // adapter lists.
    auto user = std::make_shared<AnalyticsUserService>();
    container.Bind<AnalyticsUserService>().FromInstance(user);
    container.Bind<IAnalyticsUserService>().FromInstance(user);
    container.Bind<ISdkStartReport>().FromInstance(user);
    container.Bind<AnalyticsGameService>().FromInstance(std::make_shared<AnalyticsGameService>());
    container.Bind<AnalyticsManager>().FromInstance(std::make_shared<AnalyticsManager>());
    // Bound as a single shared instance, so the services that installers add end up in the same
    // object that Initialize passes to Start.
    container.Bind<AnalyticsManagerSettings>().FromInstance(std::make_shared<AnalyticsManagerSettings>());
    auto ads = std::make_shared<AnalyticsMediationAdsService>();
    container.Bind<AnalyticsMediationAdsService>().FromInstance(ads);
    container.Bind<IAnalyticsMediationAdsService>().FromInstance(ads);
    container.Bind<AnalyticsCrossPromoAdsService>().FromInstance(std::make_shared<AnalyticsCrossPromoAdsService>());
    container.Bind<AnalyticsServicesEvents>().FromInstance(std::make_shared<AnalyticsServicesEvents>());
}

Engine::Routine AnalyticsModuleInstaller::Initialize() {
    ServiceLocator& container = Locator();
    std::shared_ptr<IAttService> att = container.Resolve<IAttService>();
    std::shared_ptr<AnalyticsManagerSettings> settings = container.Resolve<AnalyticsManagerSettings>();
    std::shared_ptr<AnalyticsManager> manager = container.Resolve<AnalyticsManager>();
    if (!settings || !manager) co_return;
    // Must come before Start, which reads this value once and passes it to the initializer.
    // Without a tracking service the pointer is null and the result is false.
    settings->SetTrackingEnabled(att && att->IsTrackingEnabled());
    settings->SetUseLegacyEventSystem(Settings::Instance().Analytics().UseLegacyEventSystem());
    Engine::GameObject* sdkObject = Tarvix::Instance() ? Tarvix::Instance()->GetGameObject() : nullptr;
    settings->SetParent(Engine::GameObject::Create("AnalyticsManager", sdkObject));

    // Subscribed before the start, so a pause during the wait below is already timed by the user
    // hub.
    if (std::shared_ptr<IEngineEventsDispatcher> events = container.Resolve<IEngineEventsDispatcher>())
        if (std::shared_ptr<AnalyticsUserService> user = container.Resolve<AnalyticsUserService>())
            user->FollowPause(*events);

    manager->Start(*settings);
    // The container keeps the manager; the wait holds it by plain pointer, as a shared one in the
    // awaited expression is released twice by this compiler's coroutines.
    const AnalyticsManager* running = manager.get();
    // Taken after Start returns, so time spent inside Start does not count towards the limit. With
    // a start at 12.0, the wait ends at the first check at 17.0 or later.
    const double startedAt = Engine::Time::RealtimeSinceStartup();
    co_await Engine::WaitUntil([running, startedAt] {
        return running->IsInitialized() || Engine::Time::RealtimeSinceStartup() - startedAt >= ReportTimeoutSeconds;
    });
    // The wait ends for either reason, so the state is read again to tell success from timeout.
    // The timeout cancels nothing: the manager keeps its subscriptions, and a late success still
    // enters its available services.
    if (running->IsInitialized()) co_return;
    std::string silent;
    // The separator goes before each name but the first, so two pending services give "A, B".
    for (const std::string& name : running->PendingServices()) silent += (silent.empty() ? "" : ", ") + name;
    // The cast prints the limit as 5; to_string on the double would give 5.000000.
    Tarvix::Logger().LogWarning("Analytics: no report from " + silent + " within " +
                                std::to_string(static_cast<int>(ReportTimeoutSeconds)) +
                                " s; going on without waiting for it");
}

// Each object is resolved on its own, so a missing one skips only its own step.
void AnalyticsModuleInstaller::PostInitialize() {
    if (auto user = Locator().Resolve<AnalyticsUserService>()) user->SendUserInfo();
    if (auto events = Locator().Resolve<AnalyticsServicesEvents>()) events->SendFirebaseIdIfNeeded();
}

}  // namespace Tarvix
