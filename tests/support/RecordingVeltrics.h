#pragma once
// A Veltrics service that only records what it is sent, bound in the SDK's container under
// IVeltricsService the way the real one binds itself.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/analytics/IAnalytics.h"
#include "sdk/core/ServiceLocator.h"
#include "sdk/core/Tarvix.h"

namespace Woolvane::Testing {

class RecordingVeltrics : public Tarvix::IVeltricsService {
public:
    struct Sent {
        std::string name;
        nlohmann::ordered_json params;
        bool force = false;
    };

    std::string ServiceName() const override { return "Veltrics"; }
    void SendEvent(std::string_view name, const Tarvix::AnalyticsProperties& properties, bool force) override {
        sent.push_back({std::string(name), properties, force});
    }

    // The names sent, in order.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Sent& s : sent) names.push_back(s.name);
        return names;
    }

    std::vector<Sent> sent;

    static std::shared_ptr<RecordingVeltrics> Bind() {
        auto service = std::make_shared<RecordingVeltrics>();
        Tarvix::Tarvix::ServiceLocator().Bind<Tarvix::IVeltricsService>().FromInstance(service);
        return service;
    }
};

}  // namespace Woolvane::Testing
