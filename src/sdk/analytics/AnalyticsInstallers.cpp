/*
 * Supplies what the base installer needs for each analytics back end: its switch, its service and
 * the adapters it gives to the hubs. The constructors bind the settings sections, CreateService
 * makes and binds the service, and the hub methods run later, once that service has started
 * successfully. By then _service is set, and the adapters share it. Veltrics and AppMetrica use a
 * separate counting adapter per ad type, while AppsFlyer and Firebase register one adapter for all
 * the counted types.
 */
#include "sdk/analytics/AnalyticsInstallers.h"

#include "sdk/analytics/AnalyticsCrossPromoAdsService.h"
#include "sdk/analytics/AnalyticsEventsOverrideSettings.h"
#include "sdk/analytics/AnalyticsGameService.h"
#include "sdk/analytics/AnalyticsMediationAdsService.h"
#include "sdk/analytics/AnalyticsUserService.h"
#include "sdk/analytics/AppMetricaAnalyticsService.h"
#include "sdk/analytics/AppsFlyerAnalyticsService.h"
#include "sdk/analytics/AppsFlyerCrossPromoClickProcessor.h"
#include "sdk/analytics/FacebookAnalyticsService.h"
#include "sdk/analytics/FirebaseAnalyticsService.h"
#include "sdk/analytics/GameAnalyticsService.h"
#include "sdk/analytics/VeltricsService.h"
#include "sdk/analytics/adapters/AbstractAnalyticsMediationAds.h"
#include "sdk/analytics/adapters/AnalyticsAdMediations.h"
#include "sdk/analytics/adapters/AnalyticsGameAdapters.h"
#include "sdk/analytics/adapters/AnalyticsMediationAdsWithCounters.h"
#include "sdk/analytics/adapters/VeltricsUser.h"

namespace Tarvix {
namespace {

// The ad types for which the installers below register mediated-ads adapters; a type left out here
// gets none from them.
constexpr AdType CountedTypes[] = {AdType::Banner, AdType::Interstitial, AdType::RewardedVideo};

const AnalyticsSettings& Switches() { return Settings::Instance().Analytics(); }

// The service is bound under its concrete type, and the same instance is returned, so the
// container and the installer's _service refer to one object.
template <class Service>
std::shared_ptr<Service> BindService(ServiceLocator& container) {
    auto service = std::make_shared<Service>();
    container.Bind<Service>().FromInstance(service);
    return service;
}

}  // namespace

// ---- Veltrics ----------------------------------------------------------------------------------

VeltricsInstaller::VeltricsInstaller() {
    // The written return type matters: without it the lambda would return a copy, and BindSettings
    // would hand out the address of a temporary. The binding is made in the constructor, so the
    // section can be resolved even when the back end is switched off.
    BindSettings<VeltricsSettings>([](::Tarvix::Settings& s) -> const VeltricsSettings& { return s.Veltrics(); });
}
bool VeltricsInstaller::IsEnabled() const { return Switches().IsVeltricsEnabled(); }

std::shared_ptr<AbstractAnalyticsService> VeltricsInstaller::CreateService(ServiceLocator& container) {
    auto service = BindService<VeltricsService>(container);
    // A second binding of the same instance, so code that asks for the interface gets the very
    // service that the installer starts.
    container.Bind<IVeltricsService>().FromInstance(service);
    return service;
}

void VeltricsInstaller::InstallAnalyticsMediationAds(AnalyticsMediationAdsService& hub) {
    hub.AddAnalyticsAdMediations(std::make_shared<AnalyticsAdMediations>(_service));
    // Each type gets its own adapter, because the type is fixed when the adapter is made. The call
    // names the base class because this class's override with one parameter hides the base's
    // overload with three.
    for (AdType type : CountedTypes)
        AbstractAnalyticsInstaller::InstallAnalyticsMediationAds(
            hub, std::make_shared<AnalyticsMediationAdsWithCounters>(_service, type), type);
}
void VeltricsInstaller::InstallAnalyticsGame(AnalyticsGameService& hub) {
    hub.AddAnalyticsGame(std::make_shared<VeltricsGame>(_service));
}
void VeltricsInstaller::InstallAnalyticsUser(AnalyticsUserService& hub) {
    hub.AddAnalyticsUser(std::make_shared<VeltricsUser>(_service));
    // The conversion adapter is registered separately from the user adapter, so the hub holds two
    // objects that send through the same service.
    hub.AddAnalyticsConversion(std::make_shared<VeltricsConversion>(_service));
}
// Only a mediation adapter is added, so Veltrics registers nothing per ad type for
// cross-promotion.
void VeltricsInstaller::InstallAnalyticsCrossPromoAds(AnalyticsCrossPromoAdsService& hub) {
    hub.AddAnalyticsAdMediations(std::make_shared<AnalyticsAdMediations>(_service));
}

// ---- AppsFlyer ---------------------------------------------------------------------------------

AppsFlyerInstaller::AppsFlyerInstaller() {
    BindSettings<AppsFlyerSettings>([](::Tarvix::Settings& s) -> const AppsFlyerSettings& { return s.AppsFlyer(); });
}
bool AppsFlyerInstaller::IsEnabled() const { return Switches().IsAppsFlyerEnabled(); }

std::shared_ptr<AbstractAnalyticsService> AppsFlyerInstaller::CreateService(ServiceLocator& container) {
    return BindService<AppsFlyerAnalyticsService>(container);
}

void AppsFlyerInstaller::AfterInstall() {
    // The cast needs no check because CreateService above makes exactly this type. Install has set
    // _service and subscribed to its start result before it calls this method.
    std::static_pointer_cast<AppsFlyerAnalyticsService>(_service)->PreInitialize();
}

void AppsFlyerInstaller::InstallAnalyticsMediationAds(AnalyticsMediationAdsService& hub) {
    // The overrides are looked up when the adapters are installed, after a successful start, and
    // not when the installer is made. One adapter is registered for all three types, so whatever
    // it keeps is shared between them.
    auto adapter = std::make_shared<AppsFlyerAnalyticsMediationAds>(
        _service, AnalyticsEventsOverrideSettings::For(AnalyticsOverridableModule::AppsFlyer));
    for (AdType type : CountedTypes) AbstractAnalyticsInstaller::InstallAnalyticsMediationAds(hub, adapter, type);
}
void AppsFlyerInstaller::InstallAnalyticsGame(AnalyticsGameService& hub) {
    // The override sets and the legacy switch are both read at this moment and handed to the
    // constructor.
    hub.AddAnalyticsGame(std::make_shared<AppsFlyerAnalyticsGame>(
        _service, AnalyticsEventsOverrideSettings::For(AnalyticsOverridableModule::AppsFlyer),
        Switches().UseLegacyEventSystem()));
}
void AppsFlyerInstaller::InstallAnalyticsUser(AnalyticsUserService& hub) {
    // AppsFlyer acts as a source here: it gives the hub its listener, where Veltrics registers
    // adapters.
    hub.RegisterConversionSource(std::static_pointer_cast<AppsFlyerAnalyticsService>(_service)->Listener());
}
void AppsFlyerInstaller::InstallAnalyticsCrossPromoAds(AnalyticsCrossPromoAdsService&) {
    // The hub itself is not used; this step serves as the moment to bind the click processor. The
    // binding therefore exists only after AppsFlyer has started and if the cross-promotion hub
    // could be resolved.
    Locator().Bind<AppsFlyerCrossPromoClickProcessor>().AsSingleton();
}

// ---- AppMetrica --------------------------------------------------------------------------------

AppMetricaInstaller::AppMetricaInstaller() {
    BindSettings<AppMetricaSettings>([](::Tarvix::Settings& s) -> const AppMetricaSettings& { return s.AppMetrica(); });
}
bool AppMetricaInstaller::IsEnabled() const { return Switches().IsAppMetricaEnabled(); }

std::shared_ptr<AbstractAnalyticsService> AppMetricaInstaller::CreateService(ServiceLocator& container) {
    return BindService<AppMetricaAnalyticsService>(container);
}

void AppMetricaInstaller::InstallAnalyticsMediationAds(AnalyticsMediationAdsService& hub) {
    hub.AddAnalyticsAdMediations(std::make_shared<AnalyticsAdMediations>(_service));
    // As with Veltrics, there is one counting adapter per type, each made for the type it is
    // registered under.
    for (AdType type : CountedTypes)
        AbstractAnalyticsInstaller::InstallAnalyticsMediationAds(
            hub, std::make_shared<AnalyticsMediationAdsWithCounters>(_service, type), type);
}
void AppMetricaInstaller::InstallAnalyticsGame(AnalyticsGameService& hub) {
    // This adapter is given no override sets, so the lookup used for AppsFlyer and Firebase plays
    // no part here.
    hub.AddAnalyticsGame(std::make_shared<AppMetricaAnalyticsGame>(_service));
}
void AppMetricaInstaller::InstallAnalyticsCrossPromoAds(AnalyticsCrossPromoAdsService& hub) {
    hub.AddAnalyticsAdMediations(std::make_shared<AnalyticsAdMediations>(_service));
}

// ---- Firebase ----------------------------------------------------------------------------------

FirebaseInstaller::FirebaseInstaller() {
    BindSettings<FirebaseSettings>([](::Tarvix::Settings& s) -> const FirebaseSettings& { return s.Firebase(); });
}
bool FirebaseInstaller::IsEnabled() const { return Switches().IsFirebaseEnabled(); }

std::shared_ptr<AbstractAnalyticsService> FirebaseInstaller::CreateService(ServiceLocator& container) {
    return BindService<FirebaseAnalyticsService>(container);
}

void FirebaseInstaller::InstallAnalyticsMediationAds(AnalyticsMediationAdsService& hub) {
    // Firebase has the flag 4. With ModulesToOverride at 2 the test 2 & 4 gives 0, so this adapter
    // gets no override sets even if the asset has an entry for Firebase.
    auto adapter = std::make_shared<FirebaseAnalyticsMediationAds>(
        _service, AnalyticsEventsOverrideSettings::For(AnalyticsOverridableModule::Firebase));
    for (AdType type : CountedTypes) AbstractAnalyticsInstaller::InstallAnalyticsMediationAds(hub, adapter, type);
}
void FirebaseInstaller::InstallAnalyticsGame(AnalyticsGameService& hub) {
    // The level adapter looks up its overrides separately from the ads adapter, but both lookups
    // read the same loaded settings.
    hub.AddAnalyticsGame(std::make_shared<FirebaseAnalyticsGame>(
        _service, AnalyticsEventsOverrideSettings::For(AnalyticsOverridableModule::Firebase),
        Switches().UseLegacyEventSystem()));
}

// ---- GameAnalytics and Facebook ----------------------------------------------------------------

GameAnalyticsInstaller::GameAnalyticsInstaller() {
    // The section's type is spelled out because BindSettings cannot deduce it from the getter, and
    // it is the type under which the container finds the section.
    BindSettings<GameAnalyticsSettings>(
        [](::Tarvix::Settings& s) -> const GameAnalyticsSettings& { return s.GameAnalytics(); });
}
bool GameAnalyticsInstaller::IsEnabled() const { return Switches().IsGameAnalyticsEnabled(); }
std::shared_ptr<AbstractAnalyticsService> GameAnalyticsInstaller::CreateService(ServiceLocator& container) {
    // The base's Install stores the returned service, adds it to the analytics settings and waits
    // for its start.
    return BindService<GameAnalyticsService>(container);
}

FacebookInstaller::FacebookInstaller() {
    // Here the settings type and the getter have different names: the section bound as
    // FacebookSDKSettings comes from Facebook().
    BindSettings<FacebookSDKSettings>([](::Tarvix::Settings& s) -> const FacebookSDKSettings& { return s.Facebook(); });
}
bool FacebookInstaller::IsEnabled() const { return Switches().IsFacebookEnabled(); }
std::shared_ptr<AbstractAnalyticsService> FacebookInstaller::CreateService(ServiceLocator& container) {
    return BindService<FacebookAnalyticsService>(container);
}

}  // namespace Tarvix
