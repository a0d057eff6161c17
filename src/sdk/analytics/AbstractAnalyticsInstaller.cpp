/*
 * Brings up one analytics back end in two stages. Install makes the service and adds it to the
 * analytics settings at once, while InstallAdapters waits for the service to report a successful
 * start. The service kept in _service links the two stages, and concrete installers supply the
 * parts through virtual methods.
 */
#include "sdk/analytics/AbstractAnalyticsInstaller.h"

#include "engine/Log.h"
#include "sdk/analytics/AbstractAnalyticsService.h"
#include "sdk/analytics/AnalyticsCrossPromoAdsService.h"
#include "sdk/analytics/AnalyticsGameService.h"
#include "sdk/analytics/AnalyticsManager.h"
#include "sdk/analytics/AnalyticsMediationAdsService.h"
#include "sdk/analytics/AnalyticsUserService.h"

namespace Tarvix {

void AbstractAnalyticsInstaller::Install() {
    if (!IsEnabled()) return;
    std::shared_ptr<AnalyticsManagerSettings> settings = Locator().Resolve<AnalyticsManagerSettings>();
    if (!settings) return;  // the analytics module is switched off
    _service = CreateService(Locator());
    if (!_service) return;
    settings->AddService(_service);
    // The subscription is made before AfterInstall runs, so a success reported during that call is
    // not missed.
    _serviceInitialized = _service->OnServiceInitialized.Subscribe([this](AbstractInitializable&, InitializationStatus status) {
        if (status != InitializationStatus::Success) return;
        // A failed start has already returned above and leaves the subscription in place, so a
        // later success can still install the adapters.
        _serviceInitialized.Reset();
        InstallAdapters();
    });
    AfterInstall();
}

void AbstractAnalyticsInstaller::InstallAdapters() {
    if (_adaptersInstalled) return;
    // The flag is set before the work. If a hub step throws halfway, another call does not
    // register the earlier adapters twice.
    _adaptersInstalled = true;
    try {
        // Each hub is optional and skipped when it does not resolve. An exception in one step also
        // ends the steps after it; it is logged and goes no further.
        if (auto hub = Locator().Resolve<AnalyticsMediationAdsService>()) InstallAnalyticsMediationAds(*hub);
        if (auto hub = Locator().Resolve<AnalyticsGameService>()) InstallAnalyticsGame(*hub);
        if (auto hub = Locator().Resolve<AnalyticsUserService>()) InstallAnalyticsUser(*hub);
        if (auto hub = Locator().Resolve<AnalyticsCrossPromoAdsService>()) InstallAnalyticsCrossPromoAds(*hub);
    } catch (...) {
        Engine::Log::CurrentException("Tarvix: analytics adapters of " + _service->ServiceName());
    }
}

void AbstractAnalyticsInstaller::InstallAnalyticsMediationAds(AnalyticsMediationAdsService& hub,
                                                              std::shared_ptr<IAnalyticsMediationAds> adapter,
                                                              AdType adType) {
    hub.AddAnalyticsAds(std::move(adapter), adType);
}

void AbstractAnalyticsInstaller::InstallAnalyticsCrossPromoAds(AnalyticsCrossPromoAdsService& hub,
                                                               std::shared_ptr<IAnalyticsMediationAds> adapter,
                                                               AdType adType) {
    hub.AddAnalyticsAds(std::move(adapter), adType);
}

}  // namespace Tarvix
