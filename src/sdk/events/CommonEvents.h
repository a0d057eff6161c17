#pragma once
// The game's level analytics (ICommonEvents): a level's start and end go to the SDK's level hub,
// which hands them to each started back end's level adapter. The hub is looked up in the SDK's
// container at the first call that finds it and then kept; while there is none the calls do
// nothing. Process-wide; the composition root registers Instance(). Main thread only.
#include <memory>
#include <string>

#include "framework/services/ICommonEvents.h"

namespace Tarvix {
class AnalyticsGameService;
}

namespace Woolvane {

class CommonEvents final : public ICommonEvents {
public:
    static CommonEvents& Instance();

    void NotifyLevelStart(int level, const std::string& levelId, const nlohmann::ordered_json& data) override;
    void NotifyLevelCompleted(int level, const std::string& levelId, bool completed,
                              const nlohmann::ordered_json& data) override;

    // Tests: forget the hub.
    void Reset() { _hub.reset(); }

private:
    std::shared_ptr<Tarvix::AnalyticsGameService> Hub();
    std::shared_ptr<Tarvix::AnalyticsGameService> _hub;
};

}  // namespace Woolvane
