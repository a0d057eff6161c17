/*
 * Turns each SDK call into one record on a shared sink, created at first use, and keeps no other
 * state, so the calls do not depend on an earlier Activate.
 */
#include "platform/appmetrica/AppMetricaSdk.h"

#include "engine/CallSink.h"

namespace Platform::AppMetrica {
namespace {

Engine::CallSink& Sink() {
    static Engine::CallSink sink("appmetrica");
    return sink;
}

}  // namespace

void AppMetricaSdk::Activate(const std::string& apiKey, bool logs) {
    Sink().Record("activate", {{"api_key_set", !apiKey.empty()}, {"logs", logs}});
}

void AppMetricaSdk::ReportEvent(const std::string& name) { Sink().Record("reportEvent", {{"event", name}}); }

void AppMetricaSdk::ReportEvent(const std::string& name, const std::string& propertiesJson) {
    // The last argument turns parse exceptions off, so bad text gives a discarded value. For
    // example {"level":3} is recorded as an object under "params", while level=3 is kept as plain
    // text under "params_text". The ordered type keeps the keys in the caller's order.
    nlohmann::ordered_json params = nlohmann::ordered_json::parse(propertiesJson, nullptr, false);
    if (params.is_discarded()) {
        Sink().Record("reportEvent", {{"event", name}, {"params_text", propertiesJson}});
        return;
    }
    Sink().Record("reportEvent", {{"event", name}, {"params", params}});
}

void AppMetricaSdk::SendEventsBuffer() { Sink().Record("sendEventsBuffer"); }

}  // namespace Platform::AppMetrica
