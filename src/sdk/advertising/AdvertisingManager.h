#pragma once
// The SDK's advertising manager over two back ends, the mediation network and the
// cross-promotion network (either may be absent):
// - Rewarded videos and interstitials come from the mediation back end, in-game ads from
//   cross-promotion. The banner comes from cross-promotion while it serves banners and has not
//   shown its banner once, afterwards from mediation when that serves banners (else still from
//   cross-promotion). Other types have no back end.
// - A type is available unless a full-screen advertisement shows, the type holds a lock reason,
//   or it has no back end; otherwise as its back end says.
// - Lock reasons are a multiset per type (Banner, Interstitial, RewardedVideo, InGameAds): a
//   reason may be held more than once, unlocking removes one. While a rewarded video or an
//   interstitial shows over a showing banner, the banner holds "FullScreenAdsShowing".
// - DisplayBanner only records the wish; the upkeep (each Tick and each change of the banner's
//   locks) shows the banner while it is wished, unlocked and no full-screen ad shows, and hides
//   it otherwise. Hiding clears the wish.
// Every ad action a back end reports raises the matching event and, when the analytics module
// bound its mediated-ads hub in the SDK's container, reaches that hub. Main thread only.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "sdk/advertising/IAdsBackend.h"
#include "sdk/advertising/IAdvertisingManager.h"

namespace Tarvix {

class AdvertisingManager final : public IAdvertisingManager {
public:
    static constexpr const char* FullScreenLockReason = "FullScreenAdsShowing";

    AdvertisingManager(std::shared_ptr<IAdsBackend> mediation, std::shared_ptr<IAdsBackend> crossPromo);
    // The build's two networks, set up from the SDK's settings.
    static std::shared_ptr<AdvertisingManager> CreateDefault();

    IAdsBackend* MediationAdsManager() const { return _mediation.get(); }
    IAdsBackend* CrossPromoAdsManager() const { return _crossPromo.get(); }

    bool IsInitialized() const override { return _isInitialized; }
    bool IsFullScreenAdShowing() const override;
    bool IsBannerShowing() const override;
    float BannerHeight() const override;
    // Starts both back ends, then keeps them and the banner up once a frame (on the SDK's
    // routine runner while one is bound).
    Engine::Routine Initialize() override;
    // What Initialize does, at once (a second call does nothing).
    void Start();
    bool IsAdTypeAvailable(AdType adType, std::string_view placement) const override;
    std::string GetPlacementForAdType(AdType adType) const override;
    void TryShowAdByModule(AdType adType, std::string placement, AdResultAction callback) override;
    void TryHideAdByModule(AdType adType, AdResultAction callback) override;
    void LockAd(AdType adType, std::string reason) override;
    void UnlockAd(AdType adType, std::string_view reason) override;
    void ValidateIntegration() override;

    // Once a frame: the back ends' loads and the banner upkeep.
    void Tick();
    bool IsBannerWanted() const { return _isBannerWanted; }
    const std::vector<std::string>& LockReasons(AdType adType) const;

    // The back end that serves the type now, or null.
    IAdsBackend* BackendFor(AdType adType) const;

private:
    void Report(AdActionKind kind, const AdAction& action);
    void UpdateBanner();

    std::shared_ptr<IAdsBackend> _mediation;
    std::shared_ptr<IAdsBackend> _crossPromo;
    bool _isInitialized = false;
    std::map<AdType, std::vector<std::string>> _locks;
    bool _isBannerWanted = false;
    std::string _bannerPlacement;
    IAdsBackend* _bannerBackend = nullptr;  // the back end whose banner is on screen
};

}  // namespace Tarvix
