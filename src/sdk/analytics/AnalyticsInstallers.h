#pragma once
// The installers of the six analytics back ends, each enabled by its switch in the analytics
// settings and binding its settings section when made. What each registers once its back end
// has started:
//   Veltrics      mediated ads: mediation start; counting for banner, interstitial, rewarded
//                 level: VeltricsGame; user: VeltricsUser and the conversion adapter;
//                 cross-promotion: mediation start
//   AppsFlyer     mediated ads: milestones and revenue for banner, interstitial, rewarded
//                 level: AppsFlyerAnalyticsGame; user: its listener as a conversion source;
//                 the cross-promotion click processor (bound as a singleton)
//   AppMetrica    as Veltrics without the user adapters (level: AppMetricaAnalyticsGame)
//   Firebase      mediated ads: milestones and impressions for banner, interstitial, rewarded;
//                 level: FirebaseAnalyticsGame
//   GameAnalytics, Facebook: nothing
// Milestone adapters use their module's overrides (AnalyticsEventsOverrideSettings).
#include <memory>

#include "sdk/analytics/AbstractAnalyticsInstaller.h"

namespace Tarvix {

class VeltricsInstaller final : public AbstractAnalyticsInstaller {
public:
    VeltricsInstaller();
    bool IsEnabled() const override;

protected:
    std::shared_ptr<AbstractAnalyticsService> CreateService(ServiceLocator& container) override;
    void InstallAnalyticsMediationAds(AnalyticsMediationAdsService& hub) override;
    void InstallAnalyticsGame(AnalyticsGameService& hub) override;
    void InstallAnalyticsUser(AnalyticsUserService& hub) override;
    void InstallAnalyticsCrossPromoAds(AnalyticsCrossPromoAdsService& hub) override;
};

class AppsFlyerInstaller final : public AbstractAnalyticsInstaller {
public:
    AppsFlyerInstaller();
    bool IsEnabled() const override;

protected:
    std::shared_ptr<AbstractAnalyticsService> CreateService(ServiceLocator& container) override;
    void AfterInstall() override;
    void InstallAnalyticsMediationAds(AnalyticsMediationAdsService& hub) override;
    void InstallAnalyticsGame(AnalyticsGameService& hub) override;
    void InstallAnalyticsUser(AnalyticsUserService& hub) override;
    void InstallAnalyticsCrossPromoAds(AnalyticsCrossPromoAdsService& hub) override;
};

class AppMetricaInstaller final : public AbstractAnalyticsInstaller {
public:
    AppMetricaInstaller();
    bool IsEnabled() const override;

protected:
    std::shared_ptr<AbstractAnalyticsService> CreateService(ServiceLocator& container) override;
    void InstallAnalyticsMediationAds(AnalyticsMediationAdsService& hub) override;
    void InstallAnalyticsGame(AnalyticsGameService& hub) override;
    void InstallAnalyticsCrossPromoAds(AnalyticsCrossPromoAdsService& hub) override;
};

class FirebaseInstaller final : public AbstractAnalyticsInstaller {
public:
    FirebaseInstaller();
    bool IsEnabled() const override;

protected:
    std::shared_ptr<AbstractAnalyticsService> CreateService(ServiceLocator& container) override;
    void InstallAnalyticsMediationAds(AnalyticsMediationAdsService& hub) override;
    void InstallAnalyticsGame(AnalyticsGameService& hub) override;
};

class GameAnalyticsInstaller final : public AbstractAnalyticsInstaller {
public:
    GameAnalyticsInstaller();
    bool IsEnabled() const override;

protected:
    std::shared_ptr<AbstractAnalyticsService> CreateService(ServiceLocator& container) override;
};

class FacebookInstaller final : public AbstractAnalyticsInstaller {
public:
    FacebookInstaller();
    bool IsEnabled() const override;

protected:
    std::shared_ptr<AbstractAnalyticsService> CreateService(ServiceLocator& container) override;
};

}  // namespace Tarvix
