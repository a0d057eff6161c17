#pragma once
// The SDK's entry point for advertisements: whether one is available, showing a rewarded video or
// an interstitial, showing and hiding the banner, lock reasons, and seven plain events keyed by ad
// type that it translates from the advertising manager's reports:
//   OnAdLoaded        a response with Success        OnAdClosed   a closing with Success or Skip
//   OnAdTryShow       every try to show               OnAdClicked  every click
//   OnAdOpened        an opening with Success         OnRewardedVideoAdRewarded  a fully watched
//   OnAdShowFailed    an opening with anything else                             rewarded video
// A closing with another result (Error, NoInternet, NotAvailable, Unknown) raises nothing, so a
// caller that waits for a close also listens to OnAdShowFailed and to its result callback.
//
// The manager (IAdvertisingManager in the SDK's container) is resolved on first use and kept.
// Without one the show and hide operations log the error "Advertising not initialised." and no
// callback runs; lock and unlock log it as information; availability is false and the
// placements are absent, without a log. Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Event.h"
#include "sdk/advertising/IAdvertisingManager.h"

namespace Tarvix {

class TarvixAdvertising {
public:
    static constexpr std::string_view NotInitialisedMessage = "Advertising not initialised.";

    static Engine::Event<AdType> OnAdLoaded;
    static Engine::Event<AdType> OnAdTryShow;
    static Engine::Event<AdType> OnAdOpened;
    static Engine::Event<AdType> OnAdShowFailed;
    static Engine::Event<AdType> OnAdClosed;
    static Engine::Event<AdType> OnAdClicked;
    static Engine::Event<> OnRewardedVideoAdRewarded;

    // Made by the advertising module when it initialises: subscribes the translations to the
    // bound manager's reports (nothing without one). A second call first removes the first's.
    static void Create();
    // Removes the subscriptions and forgets the manager.
    static void Dispose();
    // Tests: Dispose and clear the seven events' subscribers.
    static void Reset();

    static bool IsAdAvailable(AdType adType, std::string_view placement);
    static void ShowRewardVideo(std::string placement, AdResultAction resultAction = {});
    static void ShowInterstitialVideo(std::string placement, AdResultAction resultAction = {});
    static void DisplayBanner(std::string placement, AdResultAction resultAction = {});
    static void HideBanner(AdResultAction resultAction = {});
    static std::optional<std::string> RewardPlacement();
    static std::optional<std::string> InterstitialPlacement();
    static std::optional<std::string> BannerPlacement();
    // Screen pixels the banner covers along the bottom while one shows; 0 without one (and
    // without a manager).
    static float BannerHeight();
    static bool IsVideoAdsShowing();
    static void LockAd(AdType adType, std::string reason);
    static void UnlockAd(AdType adType, std::string_view reason);
    static void ValidateIntegration();
    // Sets (canBeLoaded) or clears the type's bits in the advertising settings' loading mask
    // (ActiveLoadingAdModules); the back ends stop or resume loading that type. Needs no manager.
    static void SetAdLoadingStatus(AdType adType, bool canBeLoaded);

private:
    static std::shared_ptr<IAdvertisingManager> Manager();
};

}  // namespace Tarvix
