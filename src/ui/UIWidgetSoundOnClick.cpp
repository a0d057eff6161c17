/*
 * Ties a sound to a button's clicks: Awake settles which button, OnEnable adds the listener and
 * OnDisable takes it off again.
 */
#include "ui/UIWidgetSoundOnClick.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/ServiceLocator.h"
#include "framework/services/ISoundService.h"

namespace Woolvane {

void UIWidgetSoundOnClick::Awake() {
    // A button set before Awake wins over the one on this object.
    if (!_targetButton) _targetButton = GetGameObject()->GetComponent<Engine::Button>();
}

void UIWidgetSoundOnClick::OnEnable() {
    Engine::Button* button = _targetButton.Get();
    if (!button) return;
    // Read once per enable and copied into the listener.
    const std::string key = SoundKey();
    _listener = button->OnClick().AddListener([key] { ServiceLocator::Resolve<ISoundService>()->PlayOneShot(key); });
}

void UIWidgetSoundOnClick::OnDisable() {
    if (Engine::Button* button = _targetButton.Get()) button->OnClick().RemoveListener(_listener);
    _listener = 0;
}

}  // namespace Woolvane
