/*
 * Runs the audio-ad SDK through a chain of callbacks: Load hooks the SDK's events, Initialize
 * starts a timed routine, and the finish event sends the privacy data and launches the task that
 * makes the icon ad. Load has to come before Initialize, or the SDK's answer finds no handler
 * here. Showing works apart from that: interstitial messages raise a counter, TryShowIconAd tests
 * it, and the SDK's show, failure and close callbacks, not the methods that ask for them, change
 * the playing flag. Once _isInitialized is set it stays set.
 */
#include "sdk/audioads/OdeeoService.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "framework/LogStream.h"
#include "framework/MessageExt.h"
#include "framework/ServiceLocator.h"
#include "platform/odeeo/OdeeoSdk.h"
#include "sdk/audioads/IOdeeoIconAnchorReference.h"
#include "sdk/core/AppUtility.h"
#include "sdk/core/ServiceLocator.h"
#include "sdk/core/Tarvix.h"
#include "sdk/privacy/IConsentManager.h"

namespace Woolvane {

using Platform::Odeeo::AdManager;
using Platform::Odeeo::OdeeoSdk;
using InterstitialShown = AppMessages::MessageVideoAdsShownInterstitialSuccessfully;

namespace {

// Resolved anew on each call and may be null, so callers test it; a manager bound later is found
// by the next call.
std::shared_ptr<Tarvix::IConsentManager> ConsentManager() {
    return Tarvix::Tarvix::ServiceLocator().Resolve<Tarvix::IConsentManager>();
}

}  // namespace

OdeeoService::OdeeoService() : _settings(OdeeoSettings::Load()) {}
OdeeoService::~OdeeoService() = default;

void OdeeoService::Load() {
    _finishedSubscription = OdeeoSdk::OnInitializationFinished().Subscribe([this] { OnInitializationFinished(); });
    _failedSubscription = OdeeoSdk::OnInitializationFailed().Subscribe(
        [this](int32_t code, const std::string& text) { OnInitializationFailed(code, text); });
    OdeeoSdk::SetLogLevel(Platform::Odeeo::LogLevel::Info);
    MessageExt::RegisterHandler<InterstitialShown>(this);
    _isLoaded = true;
}

void OdeeoService::UnLoad() {
    _isLoaded = false;
    if (_isInitialized) {
        _consentSubscription.Reset();
        UnsubscribePlacement();
    }
    _finishedSubscription.Reset();
    _failedSubscription.Reset();
    MessageExt::UnRegisterHandler<InterstitialShown>(this);
}

// OnStartInitialize is raised here rather than in StartInitialization, so the retries after a
// failure do not repeat it. Listeners hear it even when the key is empty and no routine was
// started.
void OdeeoService::Initialize() {
    StartInitialization(0);
    OnStartInitialize.Invoke();
}

void OdeeoService::StartInitialization(int delayInSeconds) {
    if (_settings.AppKey.IsEmpty()) {
        Engine::Log::Error(std::string(LogStream::Odeeo) + ": no application key in " + OdeeoSettings::AssetPath +
                           "; the audio-ad SDK is not started");
        return;
    }
    Engine::Routines::Start(CoInitialize(delayInSeconds), {}, GetGameObject());
}

Engine::Routine OdeeoService::CoInitialize(int delayInSeconds) {
    co_await Engine::WaitForSeconds{static_cast<float>(delayInSeconds)};
    OdeeoSdk::Initialize(_settings.AppKey.Reveal());
}

void OdeeoService::OnInitializationFailed(int /*code*/, const std::string& /*text*/) {
    StartInitialization(DelayToRetryInitializationInSec);
}

void OdeeoService::OnInitializationFinished() {
    // A repeated finish event stops here; otherwise it would create and link the icon ad a second
    // time.
    if (_isInitialized) return;
    _isInitialized = true;
    // The privacy data go out before the task that creates the ad is started, so the SDK has them
    // before the first ad request made here.
    SetPrivacyData();
    if (std::shared_ptr<Tarvix::IConsentManager> manager = ConsentManager()) {
        _consentManager = manager;
        _consentSubscription = manager->OnConsentStatusUpdate().Subscribe([this] { SetPrivacyData(); });
    }
    AsyncCreateIconAd();
}

void OdeeoService::SetPrivacyData() {
    // Consent counts as given only once the platform knows that none is needed: while no consent
    // manager is there or its status is still unknown the SDK hears false, and the status update
    // that follows sends the data again.
    std::shared_ptr<Tarvix::IConsentManager> manager = ConsentManager();
    const bool consent = manager && manager->IsConsentGiven();
    std::string consentString;
    // Without the utility the string stays empty and is still sent, together with the consent
    // flag.
    if (auto utility = Tarvix::Tarvix::ServiceLocator().Resolve<Tarvix::AppUtility>())
        consentString = utility->GetCachedStringValue(ConsentStringKey);
    OdeeoSdk::SetGdprConsent(consent);
    OdeeoSdk::SetGdprConsentString(consentString);
    OdeeoSdk::SetDoNotSell(false);
    OdeeoSdk::SetIsChildDirected(false);
}

Engine::Task<void> OdeeoService::AsyncCreateIconAd() {
    co_await Engine::BindTo(*this);
    // The anchor registers when it is enabled and finds the SDK's anchor once the safe area is
    // known: the ad is linked to that, never to nothing.
    co_await Engine::WaitUntil{[] {
        auto* reference = ServiceLocator::TryResolve<IOdeeoIconAnchorReference>();
        return reference && reference->IconAnchor();
    }};
    co_await Engine::NextFrame{};
    AdManager::CreateAudioIconAd(PlacementInterIcon());
    co_await Engine::NextFrame{};
    // Looked up again because frames have passed since the wait ended, and the reference found
    // then may no longer be registered.
    auto* reference = ServiceLocator::TryResolve<IOdeeoIconAnchorReference>();
    AdManager::LinkToIconAnchor(PlacementInterIcon(), reference ? reference->IconAnchor() : nullptr);
    co_await Engine::NextFrame{};
    // The service's own callbacks are in place before OnAdInitialized tells listeners that the ad
    // can be used.
    SubscribePlacement();
    OnAdInitialized.Invoke(PlacementInterIcon());
}

void OdeeoService::SubscribePlacement() {
    // For a placement the SDK does not know nothing is subscribed, so the playing flag and the
    // counter get no updates from the SDK.
    if (!AdManager::IsPlacementExist(PlacementInterIcon())) return;
    auto& callbacks = AdManager::AdUnitCallbacks(PlacementInterIcon());
    _showSubscription = callbacks.OnShow.Subscribe([this] {
        _isAnyAdPlaying = true;
        // The count restarts on a real show, not on the request: after a failed show it is kept,
        // and the next TryShowIconAd may try again at once.
        _interstitialCounter = 0;
    });
    _showFailedSubscription = callbacks.OnShowFailed.Subscribe(
        [this](const std::string&, Platform::Odeeo::ShowErrorReason, const std::string&) { _isAnyAdPlaying = false; });
    _closeSubscription = callbacks.OnClose.Subscribe([this](Platform::Odeeo::CloseReason) { _isAnyAdPlaying = false; });
}

void OdeeoService::UnsubscribePlacement() {
    _showSubscription.Reset();
    _showFailedSubscription.Reset();
    _closeSubscription.Reset();
}

void OdeeoService::TryShowIconAd() {
    // With InterstitialFrequency at 2, a count of 0 or 1 returns here and a count of 2 or more
    // goes on. OnTryShowAd is raised only for calls that pass all three tests.
    if (!_isInitialized || _isAnyAdPlaying || _interstitialCounter < InterstitialFrequency) return;
    OnTryShowAd.Invoke();
    AdManager::ShowAd(PlacementInterIcon());
}

// Skips the count and the playing test and does not raise OnTryShowAd; a successful show still
// resets the count through the callback.
void OdeeoService::DebugForceShowIconAd() {
    if (_isInitialized) AdManager::ShowAd(PlacementInterIcon());
}

void OdeeoService::TryHideIconAd() {
    // The playing flag is left alone here; it falls when the SDK reports the close.
    if (_isInitialized && _isAnyAdPlaying) AdManager::RemoveAd(PlacementInterIcon());
}

void OdeeoService::Handle(const InterstitialShown&) {
    if (!_isAnyAdPlaying) ++_interstitialCounter;
}

void OdeeoService::OnDestroy() {
    if (_isLoaded) UnLoad();
}

void OdeeoService::OnApplicationPause(bool paused) {
    if (_isInitialized) OdeeoSdk::OnApplicationPause(paused);
}

void OdeeoService::DumpFields(nlohmann::json& fields) const {
    fields["isInitialized"] = _isInitialized;
    fields["interstitialCounter"] = _interstitialCounter;
    fields["isAnyAdPlaying"] = _isAnyAdPlaying;
}

}  // namespace Woolvane
