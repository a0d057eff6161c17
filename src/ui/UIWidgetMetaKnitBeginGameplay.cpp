/*
 * Starts the level on a click and keeps the offer in step with the rope count. OnEnable first
 * applies the current count, since changes made while disabled were missed, and then subscribes
 * until OnDisable.
 */
#include "ui/UIWidgetMetaKnitBeginGameplay.h"

#include <utility>

#include "framework/Saves.h"
#include "framework/ServiceLocator.h"
#include "framework/services/IAppFlow.h"
#include "framework/services/IMetaKnitService.h"

namespace Woolvane {

void UIWidgetMetaKnitBeginGameplay::OnClicked() {
    ServiceLocator::Resolve<IMetaKnitService>()->ExitMode(false);
    ServiceLocator::Resolve<IAppFlow>()->AsyncBeginGameplay();
}

void UIWidgetMetaKnitBeginGameplay::UpdateView(int count) {
    if (Engine::GameObject* content = _content.Get()) content->SetActive(count <= 0);
}

void UIWidgetMetaKnitBeginGameplay::OnEnable() {
    UpdateView(Saves::CurrencyRopes().Value());
    Engine::Handle<UIWidgetMetaKnitBeginGameplay> self(this);
    _subscription = Saves::CurrencyRopes().OnChanged().Add([self](int32_t value) {
        if (UIWidgetMetaKnitBeginGameplay* widget = self.Get()) widget->UpdateView(value);
    });
}

// Reads the subscription id and resets it to 0 in one step, so no old id is kept after removal.
void UIWidgetMetaKnitBeginGameplay::OnDisable() { Saves::CurrencyRopes().OnChanged().Remove(std::exchange(_subscription, 0)); }

}  // namespace Woolvane
