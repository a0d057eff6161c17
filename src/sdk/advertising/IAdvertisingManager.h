#pragma once
// The SDK's advertising manager, bound in the SDK's container by the advertising module: it serves
// rewarded videos and interstitials from the mediation back end, in-game ads (and the banner while
// that back end has not shown its banner once) from the cross-promotion back end, keeps a multiset
// of lock reasons per ad type, and reports every ad action through its events on the main thread.
// The game reaches it only through TarvixAdvertising.
#include <functional>
#include <string>
#include <string_view>

#include "engine/Event.h"
#include "engine/Routine.h"
#include "sdk/advertising/AdTypes.h"

namespace Tarvix {

using AdResultAction = std::function<void(AdActionResultType)>;

class IAdvertisingManager {
public:
    virtual ~IAdvertisingManager() = default;

    Engine::Event<const IAdActionParams&> OnAdRequest;
    Engine::Event<const IAdActionParams&> OnAdRespond;
    Engine::Event<const IAdActionParams&> OnAdTryShow;
    Engine::Event<const IAdActionParams&> OnAdOpened;
    Engine::Event<const IAdActionParams&> OnAdClosed;
    Engine::Event<const IAdActionParams&> OnAdClicked;
    Engine::Event<const IAdActionParams&> OnAdsFullyWatch;

    virtual bool IsInitialized() const = 0;
    virtual bool IsFullScreenAdShowing() const = 0;
    virtual bool IsBannerShowing() const = 0;
    // Screen pixels the banner on screen covers along the bottom; 0 while none shows.
    virtual float BannerHeight() const { return 0.f; }
    virtual Engine::Routine Initialize() = 0;
    virtual bool IsAdTypeAvailable(AdType adType, std::string_view placement) const = 0;
    // The back end's placement for the type; empty without a back end.
    virtual std::string GetPlacementForAdType(AdType adType) const = 0;
    // The callback may be empty. An unavailable type answers NotAvailable at once.
    virtual void TryShowAdByModule(AdType adType, std::string placement, AdResultAction callback) = 0;
    virtual void TryHideAdByModule(AdType adType, AdResultAction callback) = 0;
    virtual void LockAd(AdType adType, std::string reason) = 0;
    virtual void UnlockAd(AdType adType, std::string_view reason) = 0;
    // The mediation back end's integration check (a log of what is set up).
    virtual void ValidateIntegration() = 0;
};

}  // namespace Tarvix
