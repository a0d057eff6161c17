#pragma once
// The hub of cross-promotion advertisement events (the maker's own promotion of its other
// games): adapters per ad type (banner, in-game ads) and mediation-start adapters, as the
// mediated-ads hub has them, without full-view counters. Main thread only.
#include <map>
#include <memory>
#include <vector>

#include "sdk/analytics/IAnalyticsAdapters.h"

namespace Tarvix {

class AnalyticsCrossPromoAdsService {
public:
    void AddAnalyticsAdMediations(std::shared_ptr<IAnalyticsAdMediations> adapter);
    void AddAnalyticsAds(std::shared_ptr<IAnalyticsMediationAds> adapter, AdType adType);

    void AdShow(const IMediationAdActionParams& action);
    void AdClosed(const IMediationAdActionParams& action);
    void AdClicked(const IMediationAdActionParams& action);
    void AdImpressionReceived(const IMediationAdActionParams& action);

    size_t AdapterCount(AdType adType) const;
    size_t MediationAdapterCount() const { return _mediations.size(); }

private:
    template <class Call>
    void ForType(AdType type, Call&& call);

    std::map<AdType, std::vector<std::shared_ptr<IAnalyticsMediationAds>>> _ads;
    std::vector<std::shared_ptr<IAnalyticsAdMediations>> _mediations;
};

}  // namespace Tarvix
