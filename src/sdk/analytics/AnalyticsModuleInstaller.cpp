#include "sdk/analytics/AnalyticsModuleInstaller.h"

#include "sdk/analytics/FirebaseAnalyticsService.h"
#include "sdk/core/ServiceLocator.h"
#include "sdk/core/ServicesInitializer.h"
#include "sdk/core/Settings.h"
#include "sdk/core/Tarvix.h"
#include "sdk/privacy/IAttService.h"

namespace Tarvix {

AnalyticsModuleInstaller::AnalyticsModuleInstaller() = default;
AnalyticsModuleInstaller::~AnalyticsModuleInstaller() = default;

void AnalyticsModuleInstaller::InstallModule() {
    _services.clear();
    if (Tarvix::Settings().Analytics().IsFirebaseEnabled()) _services.push_back(std::make_shared<FirebaseAnalyticsService>());
}

Engine::Routine AnalyticsModuleInstaller::Initialize() {
    std::shared_ptr<IAttService> att = Locator().Resolve<IAttService>();
    const bool isTrackingEnabled = att && att->IsTrackingEnabled();
    _servicesInitializer = std::make_unique<ServicesInitializer>();
    _servicesInitializer->Initialize(_services, isTrackingEnabled);
    co_await Engine::WaitUntil([this] { return _servicesInitializer->IsInitialized(); });
}

}  // namespace Tarvix
