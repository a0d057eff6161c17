/*
 * Starts the analytics back ends listed in the settings and keeps the ones that report success.
 * Start hooks a handler to each service before it runs the initializer, so a report made during
 * Initialize is already seen. The hub getters keep nothing here; each call resolves its hub from
 * the SDK's container.
 */
#include "sdk/analytics/AnalyticsManager.h"

#include "sdk/analytics/AbstractAnalyticsService.h"
#include "sdk/analytics/AnalyticsCrossPromoAdsService.h"
#include "sdk/analytics/AnalyticsGameService.h"
#include "sdk/analytics/AnalyticsMediationAdsService.h"
#include "sdk/analytics/AnalyticsUserService.h"
#include "sdk/core/InitObserver.h"
#include "sdk/core/ModuleType.h"
#include "sdk/core/ServiceLocator.h"
#include "sdk/core/ServicesInitializer.h"
#include "sdk/core/Tarvix.h"

namespace Tarvix {

// A null service is dropped here, because Start dereferences each entry without a check.
void AnalyticsManagerSettings::AddService(std::shared_ptr<AbstractAnalyticsService> service) {
    if (service) _services.push_back(std::move(service));
}

AnalyticsManager::AnalyticsManager() = default;
AnalyticsManager::~AnalyticsManager() = default;

std::shared_ptr<AnalyticsMediationAdsService> AnalyticsManager::MediationAdsService() const {
    return Tarvix::ServiceLocator().Resolve<AnalyticsMediationAdsService>();
}
std::shared_ptr<AnalyticsGameService> AnalyticsManager::GameService() const {
    return Tarvix::ServiceLocator().Resolve<AnalyticsGameService>();
}
std::shared_ptr<AnalyticsUserService> AnalyticsManager::UserService() const {
    return Tarvix::ServiceLocator().Resolve<AnalyticsUserService>();
}
std::shared_ptr<AnalyticsCrossPromoAdsService> AnalyticsManager::CrossPromoAdsService() const {
    return Tarvix::ServiceLocator().Resolve<AnalyticsCrossPromoAdsService>();
}

// Before Start there is no initializer and the list is empty, so an empty result alone does not
// prove that the back ends have reported.
std::vector<std::string> AnalyticsManager::PendingServices() const {
    return _initializer ? _initializer->PendingServiceNames() : std::vector<std::string>{};
}

void AnalyticsManager::Start(const AnalyticsManagerSettings& settings) {
    std::vector<std::shared_ptr<AbstractInitializable>> services;
    std::shared_ptr<IInitObserver> observer = Tarvix::ServiceLocator().Resolve<IInitObserver>();
    for (const auto& service : settings.Services()) {
        services.push_back(service);
        // Read before the initializer runs, so a service's unit begins at its registration:
        // registered at 2.0 and started at 3.0, it is still recorded from 2.0.
        const double from = observer ? observer->CurrentTime() : 0.0;
        // The handler is stored in the service's own event, so a shared pointer in it would make
        // the service keep itself alive.
        std::weak_ptr<AbstractAnalyticsService> weak = service;
        auto reported = [this, weak, observer, from](AbstractInitializable&, InitializationStatus status) {
            auto alive = weak.lock();
            if (!alive) return;
            if (observer) observer->RecordUnit(alive->ServiceName() + "_init_time", ModuleType::Analytics, from, false);
            // The time above is recorded for a failed start too, while only Success enters the
            // map; a second service with the same name would replace the first.
            if (status == InitializationStatus::Success) _available[alive->ServiceName()] = alive;
        };
        _serviceInitialized.push_back(service->OnServiceInitialized.Subscribe(std::move(reported)));
    }
    _initializer = std::make_unique<ServicesInitializer>();
    _initialized = _initializer->OnInitialized.Subscribe([this] { _isInitialized = true; });
    _initializer->Initialize(services, settings.IsTrackingEnabled());
    // Covers an initializer that is already finished when Initialize returns, without relying on
    // its event.
    if (_initializer->IsInitialized()) _isInitialized = true;
}

}  // namespace Tarvix
