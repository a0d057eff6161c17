/*
 * Passes each mediated ad event on to the adapters registered for the ad type that the event's
 * action carries, and mediation start events to a separate list without types. The public event
 * methods only choose a label and an adapter call; ForType and ForMediations do the looping and
 * catch what adapters throw. Full views of interstitial and rewarded ads are also counted in the
 * preference store, so the counts outlast the process.
 */
#include "sdk/analytics/AnalyticsMediationAdsService.h"

#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "sdk/core/ILogger.h"
#include "sdk/core/Tarvix.h"

namespace Tarvix {
namespace {

// Decides which ad types are counted. Null means the type has no counter, and both callers test
// for it before they touch the store, so a newly counted type needs a case here and a key of its
// own.
const char* CounterKey(AdType type) {
    switch (type) {
        case AdType::Interstitial: return AnalyticsMediationAdsService::InterstitialVideoCountKey;
        case AdType::RewardedVideo: return AnalyticsMediationAdsService::RewardedVideoCountKey;
        default: return nullptr;
    }
}

}  // namespace

void AnalyticsMediationAdsService::AddAnalyticsAdMediations(std::shared_ptr<IAnalyticsAdMediations> adapter) {
    if (adapter) _mediations.push_back(std::move(adapter));
}

// Nothing checks for duplicates: an adapter added twice under one type gets each event of that
// type twice. Added once under two types, it gets an event once, since an action has a single
// type.
void AnalyticsMediationAdsService::AddAnalyticsAds(std::shared_ptr<IAnalyticsMediationAds> adapter, AdType adType) {
    if (adapter) _ads[adType].push_back(std::move(adapter));
}

// A type without a counter, such as a banner, logs an error and gives 0, the same value as a
// counted type that was never fully watched.
int AnalyticsMediationAdsService::GetFullViewsCount(AdType adType) const {
    const char* key = CounterKey(adType);
    if (!key) {
        Tarvix::Logger().LogError("Counting full AdType(" + AdTypeText(adType) + ") views not implemented");
        return 0;
    }
    return Engine::PreferenceStore::GetInt(key, 0);
}

// Runs the call on each adapter of one type, in the order of registration. The label serves only
// to name the event in the log when an adapter throws.
template <class Call>
void AnalyticsMediationAdsService::ForType(AdType type, const char* what, Call&& call) {
    // Uses find rather than the index operator, so an event of a type without adapters leaves no
    // empty entry in the map.
    auto found = _ads.find(type);
    if (found == _ads.end()) return;
    // Iterating the member itself would break if a registration made the vector reallocate. An
    // adapter added during an event gets its first call with the next one.
    const auto adapters = found->second;  // an adapter may register another while called
    for (const auto& adapter : adapters) {
        try {
            call(*adapter);
        } catch (...) {
            Engine::Log::CurrentException(std::string("Tarvix: ad event ") + what);
        }
    }
}

template <class Call>
void AnalyticsMediationAdsService::ForMediations(const char* what, Call&& call) {
    // Copied for the same reason as in ForType: the list may grow while its adapters are being
    // called.
    const auto adapters = _mediations;
    for (const auto& adapter : adapters) {
        try {
            call(*adapter);
        } catch (...) {
            Engine::Log::CurrentException(std::string("Tarvix: mediation event ") + what);
        }
    }
}

// The lambdas here and below capture by reference, which holds only because ForType and
// ForMediations finish the calls before they return. Queued calls would need copies of the
// arguments.
void AnalyticsMediationAdsService::AdRequested(const IMediationAdActionParams& a) {
    ForType(a.AdType(), "requested", [&](IAnalyticsMediationAds& x) { x.AdRequested(a); });
}
void AnalyticsMediationAdsService::AdLoaded(const IMediationAdActionParams& a) {
    ForType(a.AdType(), "loaded", [&](IAnalyticsMediationAds& x) { x.AdLoaded(a); });
}
void AnalyticsMediationAdsService::AdLoadFailed(const IMediationAdActionParams& a) {
    ForType(a.AdType(), "load failed", [&](IAnalyticsMediationAds& x) { x.AdLoadFailed(a); });
}
void AnalyticsMediationAdsService::AdNeeded(const IMediationAdActionParams& a, bool adInCache) {
    ForType(a.AdType(), "needed", [&](IAnalyticsMediationAds& x) { x.AdNeeded(a, adInCache); });
}
void AnalyticsMediationAdsService::AdTryShow(const IMediationAdActionParams& a) {
    ForType(a.AdType(), "try show", [&](IAnalyticsMediationAds& x) { x.AdTryShow(a); });
}
void AnalyticsMediationAdsService::AdShow(const IMediationAdActionParams& a) {
    ForType(a.AdType(), "show", [&](IAnalyticsMediationAds& x) { x.AdShow(a); });
}
void AnalyticsMediationAdsService::AdShowFailed(const IMediationAdActionParams& a) {
    ForType(a.AdType(), "show failed", [&](IAnalyticsMediationAds& x) { x.AdShowFailed(a); });
}
void AnalyticsMediationAdsService::AdFullyWatched(const IMediationAdActionParams& a) {
    // With 4 stored, a rewarded video writes 5 and saves it before any adapter runs, so
    // GetFullViewsCount called from an adapter gives 5. A missing key reads as 0, so the first
    // view stores 1. A type without a key skips the store but still reaches its adapters.
    if (const char* key = CounterKey(a.AdType())) {
        Engine::PreferenceStore::SetInt(key, Engine::PreferenceStore::GetInt(key, 0) + 1);
        Engine::PreferenceStore::Save();
    }
    ForType(a.AdType(), "fully watched", [&](IAnalyticsMediationAds& x) { x.AdFullyWatched(a); });
}
void AnalyticsMediationAdsService::AdClosed(const IMediationAdActionParams& a) {
    ForType(a.AdType(), "closed", [&](IAnalyticsMediationAds& x) { x.AdClosed(a); });
}
void AnalyticsMediationAdsService::AdClicked(const IMediationAdActionParams& a) {
    ForType(a.AdType(), "clicked", [&](IAnalyticsMediationAds& x) { x.AdClicked(a); });
}
void AnalyticsMediationAdsService::AdImpressionReceived(const IMediationAdActionParams& a) {
    ForType(a.AdType(), "impression", [&](IAnalyticsMediationAds& x) { x.AdImpressionReceived(a); });
}

void AnalyticsMediationAdsService::MediationInitialized(const std::string& name, const std::string& version) {
    ForMediations("init", [&](IAnalyticsAdMediations& x) { x.MediationInitialized(name, version); });
}
void AnalyticsMediationAdsService::MediationSucceeded(const std::string& name, double timeSec) {
    ForMediations("success", [&](IAnalyticsAdMediations& x) { x.MediationSucceeded(name, timeSec); });
}
void AnalyticsMediationAdsService::MediationFailed(const std::string& name, const std::string& errorCode,
                                                   const std::string& errorMessage) {
    ForMediations("error", [&](IAnalyticsAdMediations& x) { x.MediationFailed(name, errorCode, errorMessage); });
}

}  // namespace Tarvix
