#pragma once
// The hub of mediated advertisement events (see IAnalyticsMediationAdsService): adapters are
// registered per ad type (one adapter may stand under several types) and the mediation-start
// adapters apart. A fully watched interstitial or rewarded video first adds one to its stored
// full-view counter, then reaches the adapters, so they read the new count. An adapter that
// throws is logged and the others still get the call. Main thread only.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "sdk/analytics/IAnalyticsAdapters.h"
#include "sdk/analytics/IAnalyticsMediationAdsService.h"

namespace Tarvix {

class AnalyticsMediationAdsService : public IAnalyticsMediationAdsService {
public:
    static constexpr const char* InterstitialVideoCountKey = "Tarvix.InterstitialVideoCount";
    static constexpr const char* RewardedVideoCountKey = "Tarvix.RewardedVideoCount";

    void AddAnalyticsAdMediations(std::shared_ptr<IAnalyticsAdMediations> adapter);
    void AddAnalyticsAds(std::shared_ptr<IAnalyticsMediationAds> adapter, AdType adType);

    int GetFullViewsCount(AdType adType) const override;

    void AdRequested(const IMediationAdActionParams& action) override;
    void AdLoaded(const IMediationAdActionParams& action) override;
    void AdLoadFailed(const IMediationAdActionParams& action) override;
    void AdNeeded(const IMediationAdActionParams& action, bool adInCache) override;
    void AdTryShow(const IMediationAdActionParams& action) override;
    void AdShow(const IMediationAdActionParams& action) override;
    void AdShowFailed(const IMediationAdActionParams& action) override;
    void AdFullyWatched(const IMediationAdActionParams& action) override;
    void AdClosed(const IMediationAdActionParams& action) override;
    void AdClicked(const IMediationAdActionParams& action) override;
    void AdImpressionReceived(const IMediationAdActionParams& action) override;

    void MediationInitialized(const std::string& mediationName, const std::string& version) override;
    void MediationSucceeded(const std::string& mediationName, double timeSec) override;
    void MediationFailed(const std::string& mediationName, const std::string& errorCode,
                         const std::string& errorMessage) override;

    // No event of this build reports custom network adapters; the calls are accepted and dropped.
    void CustomAdapterRequestStart(const IMediationAdActionParams&, const std::string&) override {}
    void CustomAdapterRequestSuccess(const IMediationAdActionParams&, const std::string&) override {}
    void CustomAdapterRequestFail(const IMediationAdActionParams&, const std::string&) override {}
    void CustomAdapterRequestTimeout(const IMediationAdActionParams&, const std::string&) override {}

private:
    template <class Call>
    void ForType(AdType type, const char* what, Call&& call);
    template <class Call>
    void ForMediations(const char* what, Call&& call);

    std::map<AdType, std::vector<std::shared_ptr<IAnalyticsMediationAds>>> _ads;
    std::vector<std::shared_ptr<IAnalyticsAdMediations>> _mediations;
};

}  // namespace Tarvix
