/*
 * Fills in the target button in Awake if none was set, then holds one click subscription from
 * OnEnable to OnDisable. A button set while the widget is enabled is first listened to at the next
 * OnEnable.
 */
#include "kit/UIWidgetOnButtonClick.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"

namespace Woolvane {

void UIWidgetOnButtonClick::SetTargetButton(Engine::Button* button) { _targetButton = button; }

void UIWidgetOnButtonClick::Awake() {
    if (!_targetButton) _targetButton = GetGameObject()->GetComponent<Engine::Button>();
}

void UIWidgetOnButtonClick::OnEnable() {
    Engine::Button* button = _targetButton.Get();
    if (!button) return;
    // The handler captures a handle instead of this, so a click that arrives after the widget is
    // gone does nothing.
    Engine::Handle<UIWidgetOnButtonClick> self(this);
    _listener = button->OnClick().Subscribe([self] {
        if (UIWidgetOnButtonClick* widget = self.Get()) widget->OnButtonClick();
    });
}

void UIWidgetOnButtonClick::OnDisable() { _listener.Reset(); }

}  // namespace Woolvane
