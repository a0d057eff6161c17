/*
 * Runs one polling routine per enabled period; OnEnable keeps its handle so that OnDisable can
 * stop it.
 */
#include "framework/UIWidgetAdsAvailability.h"

#include <nlohmann/json.hpp>

#include "framework/ServiceLocator.h"
#include "framework/services/IVideoAdsService.h"

namespace Woolvane {

void UIWidgetAdsAvailability::OnEnable() { _checkRoutine = StartRoutine(CoCheckAvailability()); }

void UIWidgetAdsAvailability::OnDisable() {
    StopRoutine(_checkRoutine);
    _checkRoutine = {};
}

Engine::Routine UIWidgetAdsAvailability::CoCheckAvailability() {
    while (_adsPlacement.empty()) co_await Engine::NextFrame{};
    while (true) {
        // Service and placement are both read anew on each pass, so a changed placement or newly
        // registered service counts from the next poll.
        DoSetAvailability(ServiceLocator::Resolve<IVideoAdsService>()->IsRewardedAdAvailable(_adsPlacement));
        co_await Engine::WaitForSeconds{CheckDelayInSec};
    }
}

void UIWidgetAdsAvailability::DumpFields(nlohmann::json& fields) const {
    fields["adsPlacement"] = _adsPlacement;
    fields["enabled"] = Enabled();
}

}  // namespace Woolvane
