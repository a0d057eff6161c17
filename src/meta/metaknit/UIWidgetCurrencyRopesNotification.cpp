/*
 * Switches a badge object by the saved rope count, once on enabling and again on each change until
 * disabling drops the subscription.
 */
#include "meta/metaknit/UIWidgetCurrencyRopesNotification.h"

#include <utility>

#include "framework/Saves.h"
#include "meta/metaknit/CurrencyRopesConfig.h"

namespace Woolvane {

bool UIWidgetCurrencyRopesNotification::IsBadgeShown(int ropes) {
    // Both counts become floats because integer division would give 0 below a full coil; with a
    // capacity of 120, 60 ropes show the badge and 59 do not.
    return static_cast<float>(ropes) / static_cast<float>(CurrencyRopesConfig::GetMaxRopesInCoil()) >= PercentToShowBadge;
}

void UIWidgetCurrencyRopesNotification::Show(int ropes) {
    if (Engine::GameObject* badge = _goBadge.Get()) badge->SetActive(IsBadgeShown(ropes));
}

void UIWidgetCurrencyRopesNotification::OnEnable() {
    Show(Saves::CurrencyRopes().Value());
    Engine::Handle<UIWidgetCurrencyRopesNotification> self(this);
    _subscription = Saves::CurrencyRopes().OnChanged().Subscribe([self](int32_t value) {
        if (UIWidgetCurrencyRopesNotification* widget = self.Get()) widget->Show(value);
    });
}

void UIWidgetCurrencyRopesNotification::OnDisable() {
    _subscription.Reset();
}

}  // namespace Woolvane
