/*
 * Turns the pointer events of the button beside it into the start and end of knitting, which the
 * knitting service carries out.
 */
#include "meta/metaknit/UIWidgetMetaKnitCoil.h"

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "framework/ServiceLocator.h"
#include "meta/metaknit/MetaKnitService.h"

namespace Woolvane {

void UIWidgetMetaKnitCoil::Awake() {
    auto* button = GetGameObject()->GetComponent<Engine::Button>();
    // Without a button nothing is subscribed and the widget stays idle.
    if (!button) return;
    Engine::Handle<UIWidgetMetaKnitCoil> self(this);
    _pointerDown = button->OnPointerDownEvent().Subscribe([self] {
        if (UIWidgetMetaKnitCoil* widget = self.Get()) widget->OnPointerDown();
    });
    _pointerUp = button->OnPointerUpEvent().Subscribe([self] {
        if (UIWidgetMetaKnitCoil* widget = self.Get()) widget->OnPointerUp();
    });
}

void UIWidgetMetaKnitCoil::OnPointerDown() {
    // The service is looked up at each press, so a press while none is registered is ignored.
    if (auto* service = ServiceLocator::TryResolve<MetaKnitService>()) service->KnitStart();
}

void UIWidgetMetaKnitCoil::OnPointerUp() {
    if (auto* service = ServiceLocator::TryResolve<MetaKnitService>()) service->KnitEnd();
}

}  // namespace Woolvane
