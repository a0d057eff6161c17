#include "meta/dailybonus/UIWidgetAvailableDailyBonusNotification.h"

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "framework/ServiceLocator.h"
#include "framework/services/IDailyBonusesService.h"

namespace Woolvane {

void UIWidgetAvailableDailyBonusNotification::Update() {
    // The first frame only finds its feet: the daily bonus may load in that frame.
    if (!_isStarted) {
        _isStarted = true;
        return;
    }
    if (Engine::GameObject* indicator = _goIndicator.Get())
        indicator->SetActive(!ServiceLocator::Resolve<IDailyBonusesService>()->IsCurrentDayBonusClaimed());
}

void UIWidgetAvailableDailyBonusNotification::DumpFields(nlohmann::json& fields) const {
    if (const Engine::GameObject* indicator = _goIndicator.Get()) fields["IndicatorShown"] = indicator->ActiveSelf();
}

}  // namespace Woolvane
