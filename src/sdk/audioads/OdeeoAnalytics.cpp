/*
 * Listens to the audio-ad service and the ad SDK and turns their signals into analytics events.
 * Awake subscribes to the start-up signals; when a placement's ad is initialized, OnAdInitialized
 * subscribes to that placement's callbacks. The handlers build their properties, many of them
 * through AdParameters, and pass them to Send; an impression also reports its revenue. They share
 * the ad counter, which a close raises. OnDestroy drops the subscriptions.
 */
#include "sdk/audioads/OdeeoAnalytics.h"

#include <optional>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "platform/appsflyer/AppsFlyerSdk.h"
#include "platform/firebase/FirebaseAnalytics.h"
#include "platform/odeeo/OdeeoSdk.h"
#include "sdk/advertising/TarvixAdvertising.h"
#include "sdk/analytics/IAnalytics.h"
#include "sdk/audioads/OdeeoService.h"
#include "sdk/core/ServiceLocator.h"
#include "sdk/core/Tarvix.h"

namespace Woolvane {

using Platform::Odeeo::AdManager;
using Platform::Odeeo::OdeeoSdk;

OdeeoAnalytics::OdeeoAnalytics() : VALUE_AD_TYPE("AudioIconAd") {}
OdeeoAnalytics::~OdeeoAnalytics() = default;

void OdeeoAnalytics::Awake() {
    // The service is looked for on the same game object. Without it the start and placement
    // signals are not heard, but the SDK's own success and failure signals below still are.
    _odeeoService = Engine::Handle<OdeeoService>(GetGameObject()->GetComponent<OdeeoService>());
    if (OdeeoService* service = _odeeoService.Get()) {
        // The handlers subscribed in Awake hold a bare this, so they rely on OnDestroy resetting
        // their subscriptions before the component is gone.
        _startSubscription = service->OnStartInitialize.Subscribe(
            [this] { Send(EVENT_INIT, {{KEY_MED, MEDIATION}, {KEY_VERSION, SDK_VERSION}}); });
        _adInitializedSubscription =
            service->OnAdInitialized.Subscribe([this](const std::string& placement) { OnAdInitialized(placement); });
    }
    _failedSubscription = OdeeoSdk::OnInitializationFailed().Subscribe([this](int32_t code, const std::string& text) {
        Send(EVENT_INIT_ERROR, {{KEY_MED, MEDIATION}, {KEY_ERRCODE, code}, {KEY_ERRTEXT, text}});
    });
    _finishedSubscription = OdeeoSdk::OnInitializationFinished().Subscribe([this] { Send(EVENT_INIT_SUCCESS, {{KEY_MED, MEDIATION}}); });
}

// Has to cover everything Awake and OnAdInitialized subscribed; a new subscription member needs
// its reset here too.
void OdeeoAnalytics::OnDestroy() {
    _startSubscription.Reset();
    _adInitializedSubscription.Reset();
    _failedSubscription.Reset();
    _finishedSubscription.Reset();
    _adUnitSubscriptions.clear();
}

// Meant to run once for a placement: subscriptions are added to the list and not replaced, so a
// repeat would send each of its events twice.
void OdeeoAnalytics::OnAdInitialized(const std::string& placement) {
    _placementId = placement;
    auto& callbacks = AdManager::AdUnitCallbacks(placement);
    // These end with this component (each placement's set is kept); each still reads it through
    // a handle.
    Engine::Handle<OdeeoAnalytics> self(this);
    std::vector<Engine::Subscription>& kept = _adUnitSubscriptions;
    kept.push_back(callbacks.OnAvailabilityChanged.Subscribe([self](bool status, Platform::Odeeo::AdData data) {
        if (OdeeoAnalytics* a = self.Get())
            a->Send(EVENT_AVAIL_CHANGED, {{KEY_MED, MEDIATION}, {KEY_STATUS, status}, {KEY_ECPM, data.eCPM}});
    }));
    // The attempt to show is signalled by the service and not by the SDK's callbacks, so it is
    // subscribed only when there is a service.
    if (OdeeoService* service = _odeeoService.Get())
        kept.push_back(service->OnTryShowAd.Subscribe([self] {
            if (OdeeoAnalytics* a = self.Get()) a->Send(EVENT_TRY_SHOW, a->AdParameters());
        }));
    kept.push_back(callbacks.OnShow.Subscribe([self] {
        if (OdeeoAnalytics* a = self.Get()) a->Send(EVENT_SHOW, a->AdParameters());
    }));
    kept.push_back(callbacks.OnShowFailed.Subscribe([self](const std::string&, Platform::Odeeo::ShowErrorReason reason,
                                                           const std::string& description) {
        OdeeoAnalytics* a = self.Get();
        if (!a) return;
        // Built by hand instead of extending AdParameters because the JSON keeps insertion order:
        // here the error code and text stand between the number and the placement.
        nlohmann::ordered_json parameters = {{KEY_MED, MEDIATION}, {KEY_NUM, a->_adCounter}};
        parameters[KEY_ERRCODE] = Platform::Odeeo::ToString(reason);
        parameters[KEY_ERRTEXT] = description;
        nlohmann::ordered_json rest = a->AdParameters();
        parameters[KEY_PLACEMENT] = rest[KEY_PLACEMENT];
        parameters[KEY_AD_TYPE] = rest[KEY_AD_TYPE];
        a->Send(EVENT_SHOW_ERROR, parameters);
    }));
    // Sends the close with the counter still unraised; the second close handler below raises it.
    kept.push_back(callbacks.OnClose.Subscribe([self](Platform::Odeeo::CloseReason reason) {
        OdeeoAnalytics* a = self.Get();
        if (!a) return;
        nlohmann::ordered_json parameters = a->AdParameters();
        parameters[KEY_REASON] = Platform::Odeeo::ToString(reason);
        a->Send(EVENT_CLOSE, parameters);
    }));
    kept.push_back(callbacks.OnImpression.Subscribe([self](const Platform::Odeeo::ImpressionData& data) {
        OdeeoAnalytics* a = self.Get();
        if (!a) return;
        // Revenue goes straight to the AppsFlyer and Firebase SDKs, so it is reported even while
        // no Veltrics service is bound.
        a->ReportRevenue(data.payableAmount);
        nlohmann::ordered_json ad = a->AdParameters();
        // Again assembled key by key for the order: revenue and country come after the placement
        // and before the ad type.
        nlohmann::ordered_json parameters = {{KEY_MED, MEDIATION}, {KEY_NUM, a->_adCounter}};
        parameters[KEY_PLACEMENT] = ad[KEY_PLACEMENT];
        parameters[KEY_REVENUE] = data.payableAmount;
        parameters[KEY_COUNTRY] = data.country;
        parameters[KEY_AD_TYPE] = a->VALUE_AD_TYPE;
        a->Send(EVENT_ILRD, parameters);
    }));
    kept.push_back(callbacks.OnClick.Subscribe([self] {
        if (OdeeoAnalytics* a = self.Get()) a->Send(EVENT_CLICK, a->AdParameters());
    }));
    // Subscribed after the handler that sends the close, and relies on handlers running in that
    // order. With the counter at 3, an ad's show and close both carry 3 and the next ad carries 4;
    // raised first, the close would carry 4.
    kept.push_back(callbacks.OnClose.Subscribe([self](Platform::Odeeo::CloseReason) {
        if (OdeeoAnalytics* a = self.Get()) ++a->_adCounter;
    }));
}

// The icon ad's revenue goes to the attribution service's revenue connector and to Firebase, as
// the mediated ads' impressions do.
void OdeeoAnalytics::ReportRevenue(double revenue) const {
    Platform::AppsFlyer::AppsFlyerSdk::LogAdRevenue(MEDIATION, Platform::AppsFlyer::MediationNetwork::Custom, revenue,
                                                    "USD");
    // The keys are those FirebaseAnalyticsMediationAds sends, in the same order. Here one name
    // fills both platform and source, and the ad type fills both unit and format.
    const std::vector<Platform::Firebase::Parameter> parameters = {
        {"ad_platform", std::string(MEDIATION)}, {"ad_source", std::string(MEDIATION)},
        {"ad_unit_name", VALUE_AD_TYPE},         {"ad_format", VALUE_AD_TYPE},
        {"currency", std::string("USD")},        {"value", revenue}};
    Platform::Firebase::FirebaseAnalytics::LogEvent("ad_impression", parameters);
    Platform::Firebase::FirebaseAnalytics::LogEvent("custom_ad_impression", parameters);
}

// Returns a new object on each call, so a handler can add its own keys, as the close does with its
// reason, without touching another event.
nlohmann::ordered_json OdeeoAnalytics::AdParameters() const {
    nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
    parameters[KEY_MED] = MEDIATION;
    parameters[KEY_NUM] = _adCounter;
    // The placement is the advertising module's interstitial placement at the moment of the call,
    // not the one the callback was subscribed for; with none set it is an empty text.
    parameters[KEY_PLACEMENT] = Tarvix::TarvixAdvertising::InterstitialPlacement().value_or("");
    parameters[KEY_AD_TYPE] = VALUE_AD_TYPE;
    return parameters;
}

void OdeeoAnalytics::Send(const char* eventName, const nlohmann::ordered_json& parameters) {
    // Looked up at the first send and kept from then on. A failed look-up is not remembered, so
    // events sent too early are lost but a later send can still find the service.
    if (!_veltricsService) _veltricsService = Tarvix::Tarvix::ServiceLocator().Resolve<Tarvix::IVeltricsService>();
    if (_veltricsService) _veltricsService->SendEvent(eventName, parameters, false);
}

void OdeeoAnalytics::DumpFields(nlohmann::json& fields) const { fields["adCounter"] = _adCounter; }

}  // namespace Woolvane
