/*
 * Records SDK calls to a sink and answers the few that need a reply from the script. InitSdk
 * stores the callbacks, and StartSdk reads the conversion data and posts its delivery to the main
 * thread. Both use one process-wide state, whose generation number ties a posted delivery to the
 * run that asked for it. Queries load the script at each call and fall back to a default when the
 * key is missing or of the wrong kind.
 */
#include "platform/appsflyer/AppsFlyerSdk.h"
#include "engine/ProcessState.h"

#include "engine/CallSink.h"
#include "engine/MainThread.h"
#include "platform/ScriptFile.h"

namespace Platform::AppsFlyer {
namespace {

// generation counts resets; a posted delivery carries the number it was created under and is
// dropped if the two differ.
struct SdkState {
    unsigned generation = 0;
    ConversionCallbacks callbacks;
};

SdkState& State() {
    static SdkState state;
    return state;
}

Engine::CallSink& Sink() {
    static Engine::CallSink sink("appsflyer");
    return sink;
}

nlohmann::json Script() { return ScriptFile::Load(AppsFlyerSdk::ScriptFileName); }

// The map is walked in key order and ordered_json keeps insertion order, so the recorded
// parameters have the same order however the caller filled the map.
nlohmann::ordered_json ToJson(const std::map<std::string, std::string>& values) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [key, value] : values) object[key] = value;
    return object;
}

}  // namespace

void AppsFlyerSdk::SetIsDebug(bool debug) { Sink().Record("setIsDebug", {{"debug", debug}}); }
void AppsFlyerSdk::SetAdRevenueDebug(bool debug) { Sink().Record("AdRevenue.setIsDebug", {{"debug", debug}}); }

void AppsFlyerSdk::InitSdk(const std::string& devKey, const std::string& appId, ConversionCallbacks callbacks) {
    // Replaces both callbacks from an earlier call, even with empty ones.
    State().callbacks = std::move(callbacks);
    Sink().Record("initSDK", {{"dev_key_set", !devKey.empty()}, {"app_id_set", !appId.empty()}});
}

void AppsFlyerSdk::EnableTCFDataCollection(bool enabled) {
    Sink().Record("enableTCFDataCollection", {{"enabled", enabled}});
}

void AppsFlyerSdk::SetConsentForNonGdprUser() { Sink().Record("setConsentData", {{"gdpr_applies", false}}); }

void AppsFlyerSdk::StartSdk() {
    Sink().Record("startSDK");
    nlohmann::json script = Script();
    auto found = script.find("conversion_data");
    if (found == script.end() || found->is_null()) return;
    // Text is passed on without its JSON quotes, while any other value is serialized: an object
    // {"a": 1} arrives as {"a":1}. A null counts as no data and was turned away above.
    const std::string payload = found->is_string() ? found->get<std::string>() : found->dump();
    // The payload is fixed now, but the callback is looked up when the task runs, so callbacks
    // given to InitSdk between this call and the delivery are the ones used.
    Engine::MainThread::Post([generation = State().generation, payload] {
        // If StartSdk ran at generation 0 and Reset came before the delivery, the state is at 1
        // and the payload is dropped, so it cannot reach callbacks set for the next run.
        if (generation != State().generation) return;
        if (State().callbacks.onConversionDataSuccess) State().callbacks.onConversionDataSuccess(payload);
    });
}

void AppsFlyerSdk::StartAdRevenue() { Sink().Record("AdRevenue.start"); }

void AppsFlyerSdk::SendEvent(const std::string& name, const std::map<std::string, std::string>& values) {
    Sink().Record("sendEvent", {{"event", name}, {"params", ToJson(values)}});
}

std::string AppsFlyerSdk::GetAppsFlyerId() {
    nlohmann::json script = Script();
    auto found = script.find("appsflyer_id");
    // Only the kind is tested, so an empty text is returned as it stands and does not give the
    // default.
    if (found != script.end() && found->is_string()) return found->get<std::string>();
    return "stand-in-appsflyer-id";
}

void AppsFlyerSdk::LogAdRevenue(const std::string& network, MediationNetwork mediation, double revenue,
                                const std::string& currency) {
    Sink().Record("AdRevenue.logAdRevenue", {{"network", network},
                                             {"mediation", ToString(mediation)},
                                             {"revenue", revenue},
                                             {"currency", currency}});
}

void AppsFlyerSdk::AttributeAndOpenStore(const std::string& appId, const std::string& campaign,
                                         const std::map<std::string, std::string>& parameters) {
    Sink().Record("attributeAndOpenStore", {{"app_id", appId}, {"campaign", campaign}, {"params", ToJson(parameters)}});
}

void AppsFlyerSdk::RecordCrossPromoteImpression(const std::string& appId, const std::string& campaign,
                                                const std::map<std::string, std::string>& parameters) {
    Sink().Record("recordCrossPromoteImpression",
                  {{"app_id", appId}, {"campaign", campaign}, {"params", ToJson(parameters)}});
}

bool AppsFlyerSdk::IsNetworkReachable() {
    nlohmann::json script = Script();
    auto found = script.find("network_reachable");
    // Only a boolean false means no network; a missing key, or the text "false", still gives true.
    return found == script.end() || !found->is_boolean() || found->get<bool>();
}

void AppsFlyerSdk::Reset() {
    // Counted up rather than set to a fixed value, so that no delivery posted before an earlier
    // reset can match again. Clearing the callbacks alone would not stop such a delivery once
    // InitSdk has set new ones.
    ++State().generation;
    State().callbacks = {};
}

// Tests put this back between runs (ProcessState::ResetAll).
namespace {
const ::Engine::ProcessState::Join resetJoin{::Engine::ResetStage::Platform, "AppsFlyerSdk", &::Platform::AppsFlyer::AppsFlyerSdk::Reset};
}  // namespace

}  // namespace Platform::AppsFlyer
