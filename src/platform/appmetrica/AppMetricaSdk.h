#pragma once
// Stand-in for the AppMetrica SDK: activation, event reports and the flush of its event buffer,
// recorded in <data-dir>/sinks/appmetrica.jsonl. An event with properties (JSON text on the way
// in) is recorded as {"call": "reportEvent", "event": name, "params": {...}}. The api key given to
// activate is never recorded, only whether one was given. Not scriptable. Main thread only.
#include <string>

namespace Platform::AppMetrica {

class AppMetricaSdk {
public:
    static void Activate(const std::string& apiKey, bool logs);
    static void ReportEvent(const std::string& name);
    static void ReportEvent(const std::string& name, const std::string& propertiesJson);
    static void SendEventsBuffer();
};

}  // namespace Platform::AppMetrica
