#pragma once
// The audio advertisement service: starts the audio-ad SDK and shows its icon ad at the end of a
// won level once at least two interstitials have played since the last audio ad.
//
// Load subscribes the SDK's initialisation events, sets its log level to information and registers
// the interstitial handler on the bus; UnLoad removes them (and, once initialised, the consent
// subscription and the placement callbacks). Initialize starts the SDK after a delay of 0 s and
// raises OnStartInitialize; a failed start is tried again every 10 s without end. Once the SDK is
// started, the privacy data go to it (again on every change of consent; consent reads as given
// only once the consent platform knows that none is needed), and the icon ad is created
// and linked to the registered icon anchor as soon as there is one; OnAdInitialized follows.
//
// The counter of interstitials starts at 0, counts only while no audio ad plays, and goes back to
// 0 when an audio ad shows. Before the SDK is started the show, force-show and hide operations do
// nothing and pause changes are not forwarded. The key and the placement id are build settings
// (OdeeoSettings); without a key the SDK is not started.
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "engine/Task.h"
#include "framework/AppMessages.h"
#include "framework/IMessageHandler.h"
#include "framework/services/IOdeeoService.h"
#include "sdk/audioads/OdeeoSettings.h"

namespace Tarvix {
class IConsentManager;
}

namespace Woolvane {

class OdeeoService : public Engine::Component,
                     public IOdeeoService,
                     public IMessageHandler<AppMessages::MessageVideoAdsShownInterstitialSuccessfully> {
public:
    static constexpr int InterstitialFrequency = 2;
    static constexpr int DelayToRetryInitializationInSec = 10;
    static constexpr const char* ConsentStringKey = "IABTCF_TCString";

    Engine::Event<> OnStartInitialize;
    Engine::Event<std::string> OnAdInitialized;  // the placement id
    Engine::Event<> OnTryShowAd;

    OdeeoService();
    ~OdeeoService() override;

    // The build settings (read from the asset when the component is made); tests set their own.
    void SetSettings(OdeeoSettings settings) { _settings = std::move(settings); }
    const std::string& PlacementInterIcon() const { return _settings.PlacementInterIcon.Reveal(); }

    void Load() override;
    void UnLoad() override;
    void Initialize() override;
    void TryShowIconAd() override;
    void DebugForceShowIconAd() override;
    void TryHideIconAd() override;
    void Handle(const AppMessages::MessageVideoAdsShownInterstitialSuccessfully& message) override;

    bool IsInitialized() const { return _isInitialized; }
    int InterstitialCounter() const { return _interstitialCounter; }
    bool IsAnyAdPlaying() const { return _isAnyAdPlaying; }

    void OnApplicationPause(bool paused) override;
    // Also drops what UnLoad drops, should the object go before it is unloaded.
    void OnDestroy() override;
    void DumpFields(nlohmann::json& fields) const override;

private:
    Engine::Routine CoInitialize(int delayInSeconds);
    void StartInitialization(int delayInSeconds);
    void OnInitializationFinished();
    void OnInitializationFailed(int code, const std::string& text);
    void SetPrivacyData();
    Engine::Task<void> AsyncCreateIconAd();
    void SubscribePlacement();
    void UnsubscribePlacement();

    OdeeoSettings _settings;
    bool _isLoaded = false;
    bool _isInitialized = false;
    int _interstitialCounter = 0;
    bool _isAnyAdPlaying = false;
    Engine::Subscription _finishedSubscription;
    Engine::Subscription _failedSubscription;
    std::weak_ptr<Tarvix::IConsentManager> _consentManager;
    Engine::Subscription _consentSubscription;
    Engine::Subscription _showSubscription;
    Engine::Subscription _showFailedSubscription;
    Engine::Subscription _closeSubscription;
};

}  // namespace Woolvane
