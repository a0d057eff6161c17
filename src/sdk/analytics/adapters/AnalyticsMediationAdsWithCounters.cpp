/*
 * Converts the ad actions of one type into events whose payload carries running counters. Handlers
 * start from Base, add their own fields and send under a name from NamesOf, where a null name
 * means that the type has no such event. _retry changes only in AdLoadFailed and _number only in
 * AdClosed, so the order of calls decides which values an event carries. Neither is reset here;
 * they last as long as the object.
 */
#include "sdk/analytics/adapters/AnalyticsMediationAdsWithCounters.h"

#include "engine/Time.h"

namespace Tarvix {

// Entries match the fields of Names by position, so their order here must follow the struct, and a
// nullptr holds the place of an event the type does not send. The tables are static, which keeps
// the returned reference valid.
const AnalyticsMediationAdsWithCounters::Names& AnalyticsMediationAdsWithCounters::NamesOf(AdType type) {
    static const Names interstitial{"ad_inter_request",  "ad_inter_response", "ad_inter_response_error",
                                    "ad_inter_needed",   "ad_inter_try_show", "ad_inter_show",
                                    "ad_inter_show_error", nullptr,           "ad_inter_close",
                                    "ad_inter_click",    "ad_inter_ilrd"};
    static const Names rewarded{"ad_reward_request",    "ad_reward_response", "ad_reward_response_error",
                                "ad_reward_needed",     "ad_reward_try_show", "ad_reward_show",
                                "ad_reward_show_error", "ad_reward_full",     "ad_reward_close",
                                "ad_reward_click",      "ad_reward_ilrd"};
    // Show and closed share one name; the visible field set in AdShow and AdClosed tells them
    // apart.
    static const Names banner{"ad_banner_request", "ad_banner_response", "ad_banner_response_error",
                              nullptr,             nullptr,              "ad_banner_visible",
                              nullptr,             nullptr,              "ad_banner_visible",
                              "ad_banner_click",   "ad_banner_ilrd"};
    // Empty braces make the pointers null, so other ad types send nothing, although their counters
    // still move.
    static const Names none{};
    switch (type) {
        case AdType::Interstitial: return interstitial;
        case AdType::RewardedVideo: return rewarded;
        case AdType::Banner: return banner;
        default: return none;
    }
}

AnalyticsMediationAdsWithCounters::AnalyticsMediationAdsWithCounters(std::weak_ptr<IAnalytics> service, AdType adType)
    : _service(std::move(service)), _adType(adType) {}

std::chrono::seconds AnalyticsMediationAdsWithCounters::NeededWindow() const {
    switch (_adType) {
        case AdType::Interstitial: return std::chrono::seconds(15);
        case AdType::RewardedVideo: return std::chrono::seconds(60);
        default: return std::chrono::seconds(0);
    }
}

// num counts closes already reported: events up to and including the first close carry 0, those
// after it carry 1.
AnalyticsProperties AnalyticsMediationAdsWithCounters::Base(const IMediationAdActionParams& action) const {
    AnalyticsProperties params = AnalyticsProperties::object();
    params["med"] = action.MediationName();
    params["placement"] = action.Placement();
    params["num"] = _number;
    return params;
}

void AnalyticsMediationAdsWithCounters::Send(const char* name, const AnalyticsProperties& params) {
    // This check lets handlers build a payload without first asking whether the type has the
    // event.
    if (!name) return;
    if (std::shared_ptr<IAnalytics> service = _service.lock()) service->SendEvent(name, params);
}

void AnalyticsMediationAdsWithCounters::AdRequested(const IMediationAdActionParams& action) {
    AnalyticsProperties params = Base(action);
    params["retry"] = _retry;
    Send(NamesOf(_adType).requested, params);
}

void AnalyticsMediationAdsWithCounters::AdLoaded(const IMediationAdActionParams& action) {
    AnalyticsProperties params = Base(action);
    // A successful load does not set the counter back: after two failures this and later loads
    // report retry 2.
    params["retry"] = _retry;
    params["ad_network"] = action.AdNetworkName();
    params["creative_id"] = action.CreativeId();
    Send(NamesOf(_adType).loaded, params);
}

void AnalyticsMediationAdsWithCounters::AdLoadFailed(const IMediationAdActionParams& action) {
    AnalyticsProperties params = Base(action);
    params["retry"] = _retry;
    params["errcode"] = action.ErrorCode();
    params["errtext"] = action.ErrorMessage();
    Send(NamesOf(_adType).loadFailed, params);
    // Raised after the send, so the first failure reports retry 0 and the request that follows it
    // reports 1.
    ++_retry;
}

void AnalyticsMediationAdsWithCounters::AdNeeded(const IMediationAdActionParams& action, bool adInCache) {
    const char* name = NamesOf(_adType).needed;
    // Types without this event leave before the time check, so _lastNeeded stays empty for them.
    if (!name) return;
    const auto now = Engine::WallClock::Now();
    // Only the last sent event is remembered. A change of mediation, placement or cache state gets
    // through at once, so requests alternating between two placements are not held back.
    if (_lastNeeded && _lastNeeded->mediation == action.MediationName() &&
        _lastNeeded->placement == action.Placement() && _lastNeeded->adInCache == adInCache &&
        now - _lastNeeded->at < NeededWindow())
        return;
    // Reached only when the event is not a repeat, so skipped repeats do not extend the window.
    // For rewarded videos needed at 0, 40 and 60 seconds the first is sent, the second skipped and
    // the third sent, since 60 is not below 60.
    _lastNeeded = Needed{action.MediationName(), action.Placement(), adInCache, now};
    AnalyticsProperties params = Base(action);
    params["ad_in_cache"] = adInCache;
    Send(name, params);
}

void AnalyticsMediationAdsWithCounters::AdTryShow(const IMediationAdActionParams& action) {
    Send(NamesOf(_adType).tryShow, Base(action));
}

void AnalyticsMediationAdsWithCounters::AdShow(const IMediationAdActionParams& action) {
    AnalyticsProperties params = Base(action);
    params["ad_network"] = action.AdNetworkName();
    params["creative_id"] = action.CreativeId();
    if (_adType == AdType::Banner) params["visible"] = true;
    Send(NamesOf(_adType).show, params);
}

void AnalyticsMediationAdsWithCounters::AdShowFailed(const IMediationAdActionParams& action) {
    AnalyticsProperties params = Base(action);
    params["errcode"] = action.ErrorCode();
    params["errtext"] = action.ErrorMessage();
    Send(NamesOf(_adType).showFailed, params);
}

void AnalyticsMediationAdsWithCounters::AdFullyWatched(const IMediationAdActionParams& action) {
    AnalyticsProperties params = Base(action);
    params["ad_network"] = action.AdNetworkName();
    Send(NamesOf(_adType).full, params);
}

void AnalyticsMediationAdsWithCounters::AdClosed(const IMediationAdActionParams& action) {
    AnalyticsProperties params = Base(action);
    params["ad_network"] = action.AdNetworkName();
    if (_adType == AdType::Banner) params["visible"] = false;
    Send(NamesOf(_adType).closed, params);
    // Raised after the send, so the close still carries the same num as the show before it.
    // Banners count too: each close reported for one moves num on.
    ++_number;
}

void AnalyticsMediationAdsWithCounters::AdClicked(const IMediationAdActionParams& action) {
    AnalyticsProperties params = Base(action);
    params["ad_network"] = action.AdNetworkName();
    params["creative_id"] = action.CreativeId();
    Send(NamesOf(_adType).clicked, params);
}

void AnalyticsMediationAdsWithCounters::AdImpressionReceived(const IMediationAdActionParams& action) {
    AnalyticsProperties params = Base(action);
    params["ad_network"] = action.AdNetworkName();
    // Impression parameters only fill keys not set above, so med, placement, num and ad_network
    // keep their values; a clashing key is dropped without a log entry.
    for (const auto& [key, value] : action.GetImpressionParameters().items())
        if (!params.contains(key)) params[key] = value;
    Send(NamesOf(_adType).impression, params);
}

}  // namespace Tarvix
