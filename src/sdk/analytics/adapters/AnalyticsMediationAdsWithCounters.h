#pragma once
// The counting adapter of one ad type for the Veltrics and AppMetrica back ends: every
// advertisement action becomes an event of that type ("ad_inter_show", "ad_reward_close",
// "ad_banner_click", ...) with the mediation, the placement and two session counters: `Retry`,
// load failures so far (raised after a failure is sent), and `Number`, advertisements closed so
// far (raised after a close is sent). Banners send nothing for needed, try-show, show-failed and
// fully-watched, and report show and close as "ad_banner_visible" with visible true or false.
//
// A "needed" event is not sent again for the same mediation, placement and cache state within
// the type's window (15 s for interstitials, 60 s for rewarded videos) of the last one sent, by
// the local wall clock. Main thread only.
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "sdk/analytics/IAnalyticsAdapters.h"

namespace Tarvix {

class AnalyticsMediationAdsWithCounters final : public IAnalyticsMediationAds {
public:
    AnalyticsMediationAdsWithCounters(std::weak_ptr<IAnalytics> service, AdType adType);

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

    int Retry() const { return _retry; }
    int Number() const { return _number; }
    // How long a "needed" event of this type stays unrepeated (zero for banners, which send none).
    std::chrono::seconds NeededWindow() const;

private:
    struct Names {
        const char *requested, *loaded, *loadFailed, *needed, *tryShow, *show, *showFailed, *full, *closed, *clicked,
            *impression;
    };
    static const Names& NamesOf(AdType type);
    AnalyticsProperties Base(const IMediationAdActionParams& action) const;
    void Send(const char* name, const AnalyticsProperties& params);

    struct Needed {
        std::string mediation, placement;
        bool adInCache;
        std::chrono::system_clock::time_point at;
    };

    std::weak_ptr<IAnalytics> _service;
    AdType _adType;
    int _retry = 0;
    int _number = 0;
    std::optional<Needed> _lastNeeded;
};

}  // namespace Tarvix
