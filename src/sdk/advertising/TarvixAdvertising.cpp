/*
 * Forwards advertising calls to one manager and turns that manager's reports into the class's
 * static events. A single State holds the manager for the whole process, and apart from it the
 * manager that the subscriptions sit on. Calls such as ShowRewardVideo find the manager by
 * themselves, but the events are raised only after Create has subscribed to its reports. Dispose
 * undoes both, and Reset also drops the listeners of the static events.
 */
#include "sdk/advertising/TarvixAdvertising.h"
#include "engine/ProcessState.h"

#include <vector>

#include "sdk/core/ILogger.h"
#include "sdk/core/ServiceLocator.h"
#include "sdk/Settings.h"
#include "sdk/core/Tarvix.h"

namespace Tarvix {

// These are defined before resetJoin at the end of the file, so they are already constructed when
// Reset is registered.
Engine::Event<AdType> TarvixAdvertising::OnAdLoaded;
Engine::Event<AdType> TarvixAdvertising::OnAdTryShow;
Engine::Event<AdType> TarvixAdvertising::OnAdOpened;
Engine::Event<AdType> TarvixAdvertising::OnAdShowFailed;
Engine::Event<AdType> TarvixAdvertising::OnAdClosed;
Engine::Event<AdType> TarvixAdvertising::OnAdClicked;
Engine::Event<> TarvixAdvertising::OnRewardedVideoAdRewarded;

namespace {

// The manager field serves the forwarding calls and may be filled without any subscription. The
// subscribed field is set only by Create.
struct State {
    std::shared_ptr<IAdvertisingManager> manager;
    // The manager the subscriptions are on, and the subscriptions.
    std::shared_ptr<IAdvertisingManager> subscribed;
    std::vector<Engine::Subscription> subscriptions;
};

// A local static is built on the first call, so it does not depend on the order in which the
// static objects of different source files are initialised.
State& TheState() {
    static State state;
    return state;
}

// The subscriptions go first, while the subscribed pointer still keeps alive the manager whose
// events they are on. Calling this with nothing subscribed does nothing.
void Unsubscribe() {
    State& state = TheState();
    state.subscriptions.clear();
    state.subscribed.reset();
}

void ReportNotInitialised() { Tarvix::Logger().LogError(TarvixAdvertising::NotInitialisedMessage); }

}  // namespace

std::shared_ptr<IAdvertisingManager> TarvixAdvertising::Manager() {
    State& state = TheState();
    // A failed lookup stores null, so the next call looks again and finds a manager that was bound
    // in the meantime. A manager that was found is kept until Dispose, even if the container is
    // given another one.
    if (!state.manager) state.manager = Tarvix::ServiceLocator().Resolve<IAdvertisingManager>();
    return state.manager;
}

// Unsubscribing first keeps a second call from raising each event twice. The kept manager is used
// again, so moving to a newly bound one takes a Dispose before Create.
void TarvixAdvertising::Create() {
    Unsubscribe();
    std::shared_ptr<IAdvertisingManager> manager = Manager();
    if (!manager) return;
    State& state = TheState();
    state.subscribed = manager;
    std::vector<Engine::Subscription>& subscriptions = state.subscriptions;
    subscriptions.push_back(manager->OnAdRespond.Subscribe([](const IAdActionParams& p) {
        // A response with any other result is dropped here, and no static event tells the
        // listeners of it.
        if (p.ActionResultType() == AdActionResultType::Success) OnAdLoaded(p.AdType());
    }));
    subscriptions.push_back(manager->OnAdTryShow.Subscribe([](const IAdActionParams& p) { OnAdTryShow(p.AdType()); }));
    // Each opening report raises exactly one of two events, so a listener to both hears of every
    // outcome once.
    subscriptions.push_back(manager->OnAdOpened.Subscribe([](const IAdActionParams& p) {
        if (p.ActionResultType() == AdActionResultType::Success)
            OnAdOpened(p.AdType());
        else
            OnAdShowFailed(p.AdType());
    }));
    subscriptions.push_back(manager->OnAdClosed.Subscribe([](const IAdActionParams& p) {
        AdActionResultType result = p.ActionResultType();
        // Skip still counts as a close, because the advertisement has gone from the screen. The
        // reward does not hang on this event: it comes from OnAdsFullyWatch below.
        if (result == AdActionResultType::Success || result == AdActionResultType::Skip) OnAdClosed(p.AdType());
    }));
    subscriptions.push_back(manager->OnAdClicked.Subscribe([](const IAdActionParams& p) { OnAdClicked(p.AdType()); }));
    subscriptions.push_back(manager->OnAdsFullyWatch.Subscribe([](const IAdActionParams& p) {
        // The reward event carries no ad type, so reports for other types must be filtered out
        // here, or a fully watched interstitial would also raise it.
        if (p.AdType() == AdType::RewardedVideo) OnRewardedVideoAdRewarded();
    }));
}

// A later query or show call resolves a manager again, but the static events stay silent until
// Create is called.
void TarvixAdvertising::Dispose() {
    Unsubscribe();
    TheState().manager.reset();
}

void TarvixAdvertising::Reset() {
    Dispose();
    // These six share one type and can be cleared in a loop. The reward event takes no argument,
    // which makes it a different type, so it is cleared separately.
    for (Engine::Event<AdType>* event : {&OnAdLoaded, &OnAdTryShow, &OnAdOpened, &OnAdShowFailed, &OnAdClosed, &OnAdClicked})
        event->Clear();
    OnRewardedVideoAdRewarded.Clear();
}

bool TarvixAdvertising::IsAdAvailable(AdType adType, std::string_view placement) {
    std::shared_ptr<IAdvertisingManager> manager = Manager();
    // The null test comes first and short-circuits, so a missing manager reads as not available.
    return manager && manager->IsAdTypeAvailable(adType, placement);
}

// The placement and the callback are taken by value so that they can be moved on to the manager.
// The interstitial and banner calls work the same way and differ in the ad type they pass.
void TarvixAdvertising::ShowRewardVideo(std::string placement, AdResultAction resultAction) {
    if (auto manager = Manager())
        manager->TryShowAdByModule(AdType::RewardedVideo, std::move(placement), std::move(resultAction));
    else
        ReportNotInitialised();
}

void TarvixAdvertising::ShowInterstitialVideo(std::string placement, AdResultAction resultAction) {
    if (auto manager = Manager())
        manager->TryShowAdByModule(AdType::Interstitial, std::move(placement), std::move(resultAction));
    else
        ReportNotInitialised();
}

void TarvixAdvertising::DisplayBanner(std::string placement, AdResultAction resultAction) {
    if (auto manager = Manager())
        manager->TryShowAdByModule(AdType::Banner, std::move(placement), std::move(resultAction));
    else
        ReportNotInitialised();
}

void TarvixAdvertising::HideBanner(AdResultAction resultAction) {
    if (auto manager = Manager())
        manager->TryHideAdByModule(AdType::Banner, std::move(resultAction));
    else
        ReportNotInitialised();
}

std::optional<std::string> TarvixAdvertising::RewardPlacement() {
    if (auto manager = Manager()) return manager->GetPlacementForAdType(AdType::RewardedVideo);
    return std::nullopt;
}

std::optional<std::string> TarvixAdvertising::InterstitialPlacement() {
    if (auto manager = Manager()) return manager->GetPlacementForAdType(AdType::Interstitial);
    return std::nullopt;
}

float TarvixAdvertising::BannerHeight() {
    if (auto manager = Manager()) return manager->BannerHeight();
    return 0.f;
}

std::optional<std::string> TarvixAdvertising::BannerPlacement() {
    if (auto manager = Manager()) return manager->GetPlacementForAdType(AdType::Banner);
    return std::nullopt;
}

bool TarvixAdvertising::IsVideoAdsShowing() {
    std::shared_ptr<IAdvertisingManager> manager = Manager();
    return manager && manager->IsFullScreenAdShowing();
}

void TarvixAdvertising::LockAd(AdType adType, std::string reason) {
    if (auto manager = Manager())
        manager->LockAd(adType, std::move(reason));
    else
        Tarvix::Logger().LogInfo(NotInitialisedMessage);
}

void TarvixAdvertising::UnlockAd(AdType adType, std::string_view reason) {
    if (auto manager = Manager())
        manager->UnlockAd(adType, reason);
    else
        Tarvix::Logger().LogInfo(NotInitialisedMessage);
}

void TarvixAdvertising::ValidateIntegration() {
    if (auto manager = Manager())
        manager->ValidateIntegration();
    else
        ReportNotInitialised();
}

void TarvixAdvertising::SetAdLoadingStatus(AdType adType, bool canBeLoaded) {
    // The change is made in the shared settings, so Dispose and Reset leave it in place.
    Settings::Instance().Advertising().SetLoadingStatus(adType, canBeLoaded);
}

// Tests put this back between runs (ProcessState::ResetAll).
namespace {
const ::Engine::ProcessState::Join resetJoin{::Engine::ResetStage::SdkModules, "TarvixAdvertising", &::Tarvix::TarvixAdvertising::Reset};
}  // namespace

}  // namespace Tarvix
