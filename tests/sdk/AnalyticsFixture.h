#pragma once
// The SDK started with its analytics module and every back end, and what the back ends' stand-ins
// recorded: the lines of <data-dir>/sinks/<vendor>.jsonl, and the events among them.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/SdkFixture.h"
#include "sdk/analytics/AnalyticsMediationAdsService.h"
#include "sdk/core/ServiceLocator.h"
#include "sdk/core/Tarvix.h"

class AnalyticsFixture : public SdkFixture {
protected:
    struct Event {
        std::string name;
        nlohmann::json params;
    };

    // Accepted privacy, the SDK built and started to its end.
    void StartAnalytics() {
        StoreAccepted();
        BuildSdk();
        StartSdk();
        ASSERT_TRUE(RunUntil([this] { return initialized == 1; }));
        RunFrames(2);  // answers posted for the next frame (identity, conversion data)
    }

    std::vector<nlohmann::json> Sink(const std::string& vendor) const {
        std::vector<nlohmann::json> lines;
        std::ifstream in(_dir / ("sinks/" + vendor + ".jsonl"));
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }

    // The events a back end's stand-in received, by the call that carries them.
    std::vector<Event> Events(const std::string& vendor) const {
        const std::string call = EventCall(vendor);
        std::vector<Event> events;
        for (const auto& line : Sink(vendor))
            if (line["call"] == call)
                events.push_back({line["event"], line.contains("params") ? line["params"] : nlohmann::json::object()});
        return events;
    }

    std::vector<std::string> EventNames(const std::string& vendor) const {
        std::vector<std::string> names;
        for (const auto& e : Events(vendor)) names.push_back(e.name);
        return names;
    }

    void ClearSinks() { std::filesystem::remove_all(_dir / "sinks"); }

    static std::string EventCall(const std::string& vendor) {
        if (vendor == "veltrics") return "logEvent";
        if (vendor == "appmetrica") return "reportEvent";
        if (vendor == "firebase") return "Analytics.LogEvent";
        return "sendEvent";  // appsflyer
    }

    static std::shared_ptr<Tarvix::AnalyticsMediationAdsService> AdsHub() {
        return Tarvix::Tarvix::ServiceLocator().Resolve<Tarvix::AnalyticsMediationAdsService>();
    }
};
