/*
 * Starts a level from a button press and shows or hides a content object by the rope balance. A
 * press goes through the button's wrapper into AsyncOnClicked; OnClicked takes the same path
 * without awaiting the task. Separately, enabling ties UpdateView to the rope balance and
 * disabling ends that tie.
 */
#include "ui/menu/UIWidgetMetaKnitBeginGameplay.h"

#include <utility>

#include "framework/Saves.h"
#include "framework/ServiceLocator.h"
#include "framework/services/IAppFlow.h"
#include "framework/services/IMetaKnitService.h"
#include "kit/UIWidgetButtonWrapper.h"

namespace Woolvane {

namespace {

// The click's flow while the widget lives (the handle is the coroutine's own copy).
Engine::Task<void> AsyncBegin(Engine::Handle<UIWidgetMetaKnitBeginGameplay> widget) {
    if (UIWidgetMetaKnitBeginGameplay* alive = widget.Get()) co_await alive->AsyncOnClicked();
}

}  // namespace

void UIWidgetMetaKnitBeginGameplay::SetButton(UIWidgetButtonWrapper* button) {
    if (!button) return;
    const Engine::Handle<UIWidgetMetaKnitBeginGameplay> self(this);
    button->AddFlowOnClick([self] { return AsyncBegin(self); });
}

void UIWidgetMetaKnitBeginGameplay::OnClicked() { AsyncOnClicked(); }

// Not a coroutine itself: the mode is left during the call, and the flow's own task is handed
// back, so nothing here touches the widget after the return.
Engine::Task<void> UIWidgetMetaKnitBeginGameplay::AsyncOnClicked() {
    ServiceLocator::Resolve<IMetaKnitService>()->ExitMode(false);
    return ServiceLocator::Resolve<IAppFlow>()->AsyncBeginGameplay();
}

void UIWidgetMetaKnitBeginGameplay::UpdateView(int count) {
    if (Engine::GameObject* content = _content.Get()) content->SetActive(count <= 0);
}

void UIWidgetMetaKnitBeginGameplay::OnEnable() {
    // The present balance is applied directly, so the content is right before any change is
    // reported.
    UpdateView(Saves::CurrencyRopes().Value());
    Engine::Handle<UIWidgetMetaKnitBeginGameplay> self(this);
    _subscription = Saves::CurrencyRopes().OnChanged().Subscribe([self](int32_t value) {
        if (UIWidgetMetaKnitBeginGameplay* widget = self.Get()) widget->UpdateView(value);
    });
}

void UIWidgetMetaKnitBeginGameplay::OnDisable() { _subscription.Reset(); }

}  // namespace Woolvane
