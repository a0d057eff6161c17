/*
 * Fills the SDK's service container in one pass: a direct binding first, then a fixed run of
 * installers, and the privacy facade last.
 */
#include "sdk/SdkConfiguration.h"

#include <memory>

#include "sdk/advertising/AdvertisingModuleInstaller.h"
#include "sdk/analytics/AnalyticsInstallers.h"
#include "sdk/analytics/AnalyticsModuleInstaller.h"
#include "sdk/core/ServiceLocator.h"
#include "sdk/core/Tarvix.h"
#include "sdk/privacy/AdMobConsentManager.h"
#include "sdk/privacy/AttModuleInstaller.h"
#include "sdk/privacy/PrivacyPolicyModuleInstaller.h"
#include "sdk/privacy/TarvixPrivacyPolicy.h"
#include "sdk/webpresenter/WebPresenterModuleInstaller.h"

namespace Tarvix {

void SdkConfiguration::Configure() {
    // Held by reference, so the registrations land in the shared container that other SDK code
    // resolves from, not in a copy.
    ServiceLocator& container = Tarvix::ServiceLocator();
    container.Bind<IConsentManager>().AsSingleton<AdMobConsentManager>();
    // Each installer is passed as a unique_ptr, so its ownership goes over with the call and
    // nothing is kept here.
    container.AddInstaller(std::make_unique<AdvertisingModuleInstaller>());
    container.AddInstaller(std::make_unique<AnalyticsModuleInstaller>());
    container.AddInstaller(std::make_unique<VeltricsInstaller>());
    container.AddInstaller(std::make_unique<FacebookInstaller>());
    container.AddInstaller(std::make_unique<AppsFlyerInstaller>());
    container.AddInstaller(std::make_unique<AppMetricaInstaller>());
    container.AddInstaller(std::make_unique<FirebaseInstaller>());
    container.AddInstaller(std::make_unique<GameAnalyticsInstaller>());
    container.AddInstaller(std::make_unique<PrivacyPolicyModuleInstaller>());
    container.AddInstaller(std::make_unique<AttModuleInstaller>());
    container.AddInstaller(std::make_unique<WebPresenterModuleInstaller>());
    // Comes last, so the consent manager's binding and the installers are already in the container
    // when the facade is set up.
    TarvixPrivacyPolicy::Setup();
}

}  // namespace Tarvix
