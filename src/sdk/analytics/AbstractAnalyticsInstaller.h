#pragma once
// The base of the installers of the analytics back ends. When its back end's switch in the
// analytics settings is on (and the analytics module is installed), installing it makes the
// service, binds it in the SDK's container, adds it to the analytics manager's services and
// listens for its start: once it reports Success the installer registers the back end's
// adapters with the four hubs (so a back end that fails to start never gets hub events). The
// concrete installer's constructor binds its settings section in the container.
#include <memory>

#include "engine/Event.h"
#include "sdk/advertising/AdTypes.h"
#include "sdk/core/AbstractServiceInstaller.h"
#include "sdk/core/ServiceLocator.h"
#include "sdk/Settings.h"
#include "sdk/core/Tarvix.h"

namespace Tarvix {

class AbstractAnalyticsService;
class AnalyticsCrossPromoAdsService;
class AnalyticsGameService;
class AnalyticsMediationAdsService;
class AnalyticsUserService;
class IAnalyticsMediationAds;

class AbstractAnalyticsInstaller : public AbstractServiceInstaller {
public:
    InstallerPriority Priority() const override { return InstallerPriority::AnalyticsService; }
    virtual bool IsEnabled() const = 0;
    bool AreAdaptersInstalled() const { return _adaptersInstalled; }

protected:
    void Install() final;
    // Makes the service and binds it in the container.
    virtual std::shared_ptr<AbstractAnalyticsService> CreateService(ServiceLocator& container) = 0;
    // Right after the service is bound and listened to (AppsFlyer's pre-start).
    virtual void AfterInstall() {}

    virtual void InstallAnalyticsMediationAds(AnalyticsMediationAdsService&) {}
    virtual void InstallAnalyticsGame(AnalyticsGameService&) {}
    virtual void InstallAnalyticsUser(AnalyticsUserService&) {}
    virtual void InstallAnalyticsCrossPromoAds(AnalyticsCrossPromoAdsService&) {}

    static void InstallAnalyticsMediationAds(AnalyticsMediationAdsService& hub,
                                             std::shared_ptr<IAnalyticsMediationAds> adapter, AdType adType);
    static void InstallAnalyticsCrossPromoAds(AnalyticsCrossPromoAdsService& hub,
                                              std::shared_ptr<IAnalyticsMediationAds> adapter, AdType adType);

    // A settings section of the SDK's settings, bound as itself (it follows a replaced asset).
    template <class Section, class Getter>
    static void BindSettings(Getter getter) {
        Tarvix::ServiceLocator().Bind<Section>().FromMethod([getter] {
            const Section& section = getter(Settings::Instance());
            return std::shared_ptr<Section>(std::shared_ptr<Section>(), const_cast<Section*>(&section));
        });
    }

    std::shared_ptr<AbstractAnalyticsService> _service;

private:
    void InstallAdapters();
    bool _adaptersInstalled = false;
    Engine::Subscription _serviceInitialized;  // until the service first reports success
};

}  // namespace Tarvix
