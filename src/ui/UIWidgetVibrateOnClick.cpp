/*
 * Ties a vibration to a button's clicks: Awake settles which button, OnEnable adds the listener
 * and OnDisable takes it off again.
 */
#include "ui/UIWidgetVibrateOnClick.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/ServiceLocator.h"
#include "framework/services/IVibrationManager.h"

namespace Woolvane {

void UIWidgetVibrateOnClick::Awake() {
    // A button set before Awake wins over the one on this object.
    if (!_targetButton) _targetButton = GetGameObject()->GetComponent<Engine::Button>();
}

void UIWidgetVibrateOnClick::OnEnable() {
    Engine::Button* button = _targetButton.Get();
    if (!button) return;
    // Read once per enable; the listener keeps its own copy of the kind.
    const VibrationConfigType type = GetVibrationConfigType();
    _listener = button->OnClick().AddListener([type] { ServiceLocator::Resolve<IVibrationManager>()->Vibrate(type); });
}

void UIWidgetVibrateOnClick::OnDisable() {
    if (Engine::Button* button = _targetButton.Get()) button->OnClick().RemoveListener(_listener);
    _listener = 0;
}

}  // namespace Woolvane
