/*
 * Forwards cross-promotion ad events to the adapters registered for the ad type that the event
 * itself carries. The four event methods differ in the adapter method they call; ForType does the
 * lookup, the loop and the error handling for them. Adapters run in the order of registration.
 */
#include "sdk/analytics/AnalyticsCrossPromoAdsService.h"

#include "engine/Log.h"

namespace Tarvix {

void AnalyticsCrossPromoAdsService::AddAnalyticsAdMediations(std::shared_ptr<IAnalyticsAdMediations> adapter) {
    if (adapter) _mediations.push_back(std::move(adapter));
}

void AnalyticsCrossPromoAdsService::AddAnalyticsAds(std::shared_ptr<IAnalyticsMediationAds> adapter, AdType adType) {
    // The index operator creates the type's list on first use; a null adapter is dropped before
    // that, so the loop in ForType can dereference without checking.
    if (adapter) _ads[adType].push_back(std::move(adapter));
}

size_t AnalyticsCrossPromoAdsService::AdapterCount(AdType adType) const {
    auto found = _ads.find(adType);
    return found == _ads.end() ? 0 : found->second.size();
}

template <class Call>
void AnalyticsCrossPromoAdsService::ForType(AdType type, Call&& call) {
    auto found = _ads.find(type);
    if (found == _ads.end()) return;
    // Iterates over a copy, so an adapter that registers another one during the call can't
    // invalidate the loop; the newcomer hears the next event.
    const auto adapters = found->second;
    for (const auto& adapter : adapters) {
        // The try is inside the loop, so one adapter's exception is logged and the rest still get
        // the event.
        try {
            call(*adapter);
        } catch (...) {
            Engine::Log::CurrentException("Tarvix: cross-promotion event");
        }
    }
}

void AnalyticsCrossPromoAdsService::AdShow(const IMediationAdActionParams& a) {
    ForType(a.AdType(), [&](IAnalyticsMediationAds& x) { x.AdShow(a); });
}
void AnalyticsCrossPromoAdsService::AdClosed(const IMediationAdActionParams& a) {
    ForType(a.AdType(), [&](IAnalyticsMediationAds& x) { x.AdClosed(a); });
}
void AnalyticsCrossPromoAdsService::AdClicked(const IMediationAdActionParams& a) {
    ForType(a.AdType(), [&](IAnalyticsMediationAds& x) { x.AdClicked(a); });
}
void AnalyticsCrossPromoAdsService::AdImpressionReceived(const IMediationAdActionParams& a) {
    ForType(a.AdType(), [&](IAnalyticsMediationAds& x) { x.AdImpressionReceived(a); });
}

}  // namespace Tarvix
