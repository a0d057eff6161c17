#pragma once
// The analytics module's hub of mediated advertisement events, bound in the SDK's container by
// the analytics module. The advertising module reports every ad action here once; the hub passes
// it to each adapter registered for the action's ad type (the backends' counting, milestone and
// revenue adapters). A fully watched interstitial or rewarded video first adds one to its stored
// counter ("Tarvix.InterstitialVideoCount", "Tarvix.RewardedVideoCount"), which GetFullViewsCount
// answers. While no hub is bound the reports go nowhere.
#include <string>

#include "sdk/advertising/AdTypes.h"

namespace Tarvix {

class IMediationAdActionParams;

class IAnalyticsMediationAdsService {
public:
    virtual ~IAnalyticsMediationAdsService() = default;

    virtual int GetFullViewsCount(AdType adType) const = 0;

    // Advertisement actions.
    virtual void AdRequested(const IMediationAdActionParams& action) = 0;
    virtual void AdLoaded(const IMediationAdActionParams& action) = 0;
    virtual void AdLoadFailed(const IMediationAdActionParams& action) = 0;
    // The game wanted one; adInCache: whether one was loaded at that moment.
    virtual void AdNeeded(const IMediationAdActionParams& action, bool adInCache) = 0;
    virtual void AdTryShow(const IMediationAdActionParams& action) = 0;
    virtual void AdShow(const IMediationAdActionParams& action) = 0;
    virtual void AdShowFailed(const IMediationAdActionParams& action) = 0;
    virtual void AdFullyWatched(const IMediationAdActionParams& action) = 0;
    virtual void AdClosed(const IMediationAdActionParams& action) = 0;
    virtual void AdClicked(const IMediationAdActionParams& action) = 0;
    virtual void AdImpressionReceived(const IMediationAdActionParams& action) = 0;

    // The mediation SDK's start: asked to start (with its version), started (after timeSec), failed.
    virtual void MediationInitialized(const std::string& mediationName, const std::string& version) = 0;
    virtual void MediationSucceeded(const std::string& mediationName, double timeSec) = 0;
    virtual void MediationFailed(const std::string& mediationName, const std::string& errorCode,
                                 const std::string& errorMessage) = 0;

    // A custom network adapter's request: started, succeeded, failed, timed out.
    virtual void CustomAdapterRequestStart(const IMediationAdActionParams& action, const std::string& adapter) = 0;
    virtual void CustomAdapterRequestSuccess(const IMediationAdActionParams& action, const std::string& adapter) = 0;
    virtual void CustomAdapterRequestFail(const IMediationAdActionParams& action, const std::string& adapter) = 0;
    virtual void CustomAdapterRequestTimeout(const IMediationAdActionParams& action, const std::string& adapter) = 0;
};

}  // namespace Tarvix
