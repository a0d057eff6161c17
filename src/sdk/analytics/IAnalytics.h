#pragma once
// One analytics back end as the hubs and the game reach it: its name, and sending one event with
// its properties (an ordered JSON object whose values are integers, numbers, texts or booleans;
// the order is kept by the back ends that serialise it). `force` sends past the back end's own
// gate. The Veltrics back end binds itself in the SDK's container also under IVeltricsService,
// which is what the game's screen and feature events and the audio-ad analytics look up; while
// none is bound their events are dropped.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Tarvix {

using AnalyticsProperties = nlohmann::ordered_json;

class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    virtual std::string ServiceName() const = 0;
    virtual void SendEvent(std::string_view name, const AnalyticsProperties& properties, bool force = false) = 0;
};

class IVeltricsService : public virtual IAnalytics {};

}  // namespace Tarvix
