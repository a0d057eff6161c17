/*
 * Forwards level starts and ends to the SDK's level hub, looked up in the service container.
 */
#include "sdk/events/CommonEvents.h"
#include "engine/ProcessState.h"

#include "sdk/analytics/AnalyticsGameService.h"
#include "sdk/core/ServiceLocator.h"
#include "sdk/core/Tarvix.h"

namespace Woolvane {

CommonEvents& CommonEvents::Instance() {
    static CommonEvents instance;
    return instance;
}

std::shared_ptr<Tarvix::AnalyticsGameService> CommonEvents::Hub() {
    // A failed lookup leaves _hub empty, so the next call asks the container again. A found hub is
    // kept until Reset, even if the container is replaced meanwhile.
    if (!_hub) _hub = Tarvix::Tarvix::ServiceLocator().Resolve<Tarvix::AnalyticsGameService>();
    return _hub;
}

void CommonEvents::NotifyLevelStart(int level, const std::string& levelId, const nlohmann::ordered_json& data) {
    // The local shared_ptr keeps the hub alive for the whole call.
    if (auto hub = Hub()) hub->NotifyLevelStart(level, levelId, data);
}

void CommonEvents::NotifyLevelCompleted(int level, const std::string& levelId, bool completed,
                                        const nlohmann::ordered_json& data) {
    if (auto hub = Hub()) hub->NotifyLevelCompleted(level, levelId, completed, data);
}

// Tests put this back between runs (ProcessState::ResetAll).
namespace {
const ::Engine::ProcessState::Join resetJoin{::Engine::ResetStage::SdkCore, "CommonEvents", [] { ::Woolvane::CommonEvents::Instance().Reset(); }};
}  // namespace

}  // namespace Woolvane
