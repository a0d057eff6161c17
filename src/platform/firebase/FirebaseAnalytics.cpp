/*
 * Writes analytics events and instance-id requests to the "firebase" sink. An event ends there,
 * while the id request also loads its script during the call and posts the answer to the main
 * thread. No generation is kept here, so a posted answer is not withdrawn by a reset.
 */
#include "platform/firebase/FirebaseAnalytics.h"

#include <nlohmann/json.hpp>

#include "engine/CallSink.h"
#include "engine/MainThread.h"
#include "platform/ScriptFile.h"

namespace Platform::Firebase {
namespace {

Engine::CallSink& Sink() {
    static Engine::CallSink sink("firebase");
    return sink;
}

}  // namespace

void FirebaseAnalytics::LogEvent(const std::string& name) { Sink().Record("Analytics.LogEvent", {{"event", name}}); }

void FirebaseAnalytics::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    // The visitor assigns the held type itself, so a long long 3 is written as 3 and a double 3 as
    // 3.0. A repeated name overwrites the earlier value.
    for (const Parameter& p : parameters) std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
    Sink().Record("Analytics.LogEvent", {{"event", name}, {"params", params}});
}

void FirebaseAnalytics::GetAnalyticsInstanceIdAsync(std::function<void(bool, const std::string&)> done) {
    Sink().Record("Analytics.GetAnalyticsInstanceIdAsync");
    nlohmann::json script = ScriptFile::Load(ScriptFileName);
    bool ok = true;
    std::string id = "stand-in-app-instance-id";
    if (auto found = script.find("app_instance_id"); found != script.end()) {
        if (found->is_string()) {
            id = found->get<std::string>();
        } else {
            // Any value that is not a text, null included, means failure with an empty id; an
            // empty text still counts as success.
            ok = false;
            id.clear();
        }
    }
    Engine::MainThread::Post([ok, id, done = std::move(done)] {
        if (done) done(ok, id);
    });
}

}  // namespace Platform::Firebase
