#pragma once
// Stand-in for Firebase Analytics: logged events, recorded in <data-dir>/sinks/firebase.jsonl as
// {"call": "Analytics.LogEvent", "event": name, "params": {...}} (integers, floating-point numbers
// and texts as Firebase's typed parameters keep them), and the app instance id.
//
// Scripted by <data-dir>/platform/firebase-analytics.json, key "app_instance_id": the id the
// asynchronous request answers on the next frame (default "stand-in-app-instance-id"), or false
// for a request that fails. Main thread only.
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Platform::Firebase {

struct Parameter {
    std::string name;
    std::variant<long long, double, std::string> value;
};

class FirebaseAnalytics {
public:
    static constexpr std::string_view ScriptFileName = "platform/firebase-analytics.json";

    static void LogEvent(const std::string& name);
    static void LogEvent(const std::string& name, const std::vector<Parameter>& parameters);
    // done(ok, id) on the main thread, on the next frame.
    static void GetAnalyticsInstanceIdAsync(std::function<void(bool ok, const std::string& id)> done);
};

}  // namespace Platform::Firebase
