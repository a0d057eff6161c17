#pragma once
// The milestone adapters of AppsFlyer and Firebase for mediated advertisements: after a fully
// watched rewarded video the back end gets "af_ad_reward<N>", after an interstitial
// "af_ad_interstitial<N>", N being the hub's stored full-view count of that type, when N is a
// milestone (IsShouldNotify); another ad type is a warning. Impressions report revenue: AppsFlyer
// to its ad-revenue connector, Firebase as "ad_impression" and "custom_ad_impression".
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "sdk/analytics/AnalyticsEventsOverrideSettings.h"
#include "sdk/analytics/IAnalyticsAdapters.h"

namespace Tarvix {

class AbstractAnalyticsMediationAds : public IAnalyticsMediationAds {
public:
    static constexpr int RewardedMaximum = 10;
    static constexpr int InterstitialMaximum = 15;

    AbstractAnalyticsMediationAds(std::weak_ptr<IAnalytics> service, AnalyticsEventsOverride overrides)
        : _service(std::move(service)), _overrides(std::move(overrides)) {}

    // With an override set, exactly its values; otherwise multiples of 5 up to the maximum.
    static bool IsShouldNotify(int value, int maximum, const std::optional<std::set<int>>& overrides);

    void AdFullyWatched(const IMediationAdActionParams& action) override;

protected:
    virtual std::string ClassName() const = 0;
    std::shared_ptr<IAnalytics> Service() const { return _service.lock(); }

private:
    std::weak_ptr<IAnalytics> _service;
    AnalyticsEventsOverride _overrides;
};

class AppsFlyerAnalyticsMediationAds final : public AbstractAnalyticsMediationAds {
public:
    using AbstractAnalyticsMediationAds::AbstractAnalyticsMediationAds;
    void AdImpressionReceived(const IMediationAdActionParams& action) override;

protected:
    std::string ClassName() const override { return "AppsFlyerAnalyticsMediationAds"; }
};

class FirebaseAnalyticsMediationAds final : public AbstractAnalyticsMediationAds {
public:
    using AbstractAnalyticsMediationAds::AbstractAnalyticsMediationAds;
    void AdImpressionReceived(const IMediationAdActionParams& action) override;

protected:
    std::string ClassName() const override { return "FirebaseAnalyticsMediationAds"; }
};

}  // namespace Tarvix
