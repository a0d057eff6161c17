/*
 * Shows or hides an indicator for available challenge levels not yet seen, refreshed on enabling
 * and, until disabled, whenever the completed-level save changes.
 */
#include "meta/challenges/UIWidgetAvailableChallengeNotification.h"

#include <nlohmann/json.hpp>

#include "framework/Saves.h"
#include "framework/ServiceLocator.h"
#include "meta/challenges/ChallengesService.h"

namespace Woolvane {

void UIWidgetAvailableChallengeNotification::UpdateView() {
    const auto* service = ServiceLocator::TryResolve<ChallengesService>();
    // With no challenges service registered the indicator is hidden.
    if (Engine::GameObject* indicator = _goIndicator.Get())
        indicator->SetActive(service && service->HasAvailableNotSeenLevels());
}

void UIWidgetAvailableChallengeNotification::OnEnable() {
    // Refreshes first, since changes made while the widget was disabled were not heard.
    UpdateView();
    // The callback holds a handle, not a bare this, and does nothing once the widget is gone.
    const Engine::Handle<UIWidgetAvailableChallengeNotification> self(this);
    _progressSubscription = Saves::LevelComplete().OnChanged().Subscribe([self](int32_t) {
        if (self) self->UpdateView();
    });
}

void UIWidgetAvailableChallengeNotification::OnDisable() {
    _progressSubscription.Reset();
}

void UIWidgetAvailableChallengeNotification::DumpFields(nlohmann::json& fields) const {
    fields["IndicatorShown"] = _goIndicator && _goIndicator->ActiveSelf();
}

}  // namespace Woolvane
