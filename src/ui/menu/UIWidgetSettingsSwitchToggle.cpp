/*
 * Runs a two-state switch whose stored value is read and written by a derived class. Setup takes
 * effect once, from whichever of OnEnable or Start first finds the toggle in place, and shows the
 * stored value without animation. From then on a change of the toggle animates the look, stores
 * the value and gives sound and vibration feedback. Changes are heard only between enable and
 * disable.
 */
#include "ui/menu/UIWidgetSettingsSwitchToggle.h"

#include "engine/Ease.h"
#include "engine/Tween.h"
#include "framework/ServiceLocator.h"
#include "framework/services/ISoundService.h"
#include "framework/services/IVibrationManager.h"
#include "meta/sound/SoundKeys.h"

namespace Woolvane {
namespace {

// Earlier tweens of the graphic are killed first, so a quick flip back does not leave two fades
// writing the same alpha. With zero seconds or less the alpha is set at once; otherwise the fade
// starts from the alpha reached so far.
void FadeTo(Engine::Graphic* graphic, float alpha, float seconds) {
    if (!graphic) return;
    Engine::Tweens::Kill(graphic);
    if (seconds <= 0.f) {
        graphic->SetColor(graphic->GetColor().WithAlpha(alpha));
        return;
    }
    Engine::Handle<Engine::Graphic> target(graphic);
    Engine::Tweens::To([target] { return target ? target->GetColor().a : 0.f; },
                       [target](float a) {
                           if (target) target->SetColor(target->GetColor().WithAlpha(a));
                       },
                       alpha, seconds)
        .SetTarget(graphic)
        .SetLink(graphic->GetGameObject());
}

}  // namespace

void UIWidgetSettingsSwitchToggle::SetParts(const Parts& parts) {
    _handle = parts.handle;
    _toggle = parts.toggle;
    _disabledImage = parts.disabledImage;
    _enabledImage = parts.enabledImage;
    _enabledText = parts.enabledText;
    _disabledText = parts.disabledText;
}

void UIWidgetSettingsSwitchToggle::Setup() {
    // Once, and only with the parts in place.
    if (_isSetUp || !_toggle) return;
    _isSetUp = true;
    // Must be read before DoToggleAnimations moves the handle: read afterwards with the switch on,
    // the mirrored spot would be taken for the off one.
    if (Engine::RectLayout* handle = _handle.Get()) handlePos = handle->AnchoredPosition();
    const bool value = DoGetSettingsValue();
    // Set without notifying, so that showing the stored value is not taken for a press, which
    // would store it again and play the feedback.
    if (Engine::Toggle* toggle = _toggle.Get()) toggle->SetIsOnWithoutNotify(value);
    DoToggleAnimations(value, 0.f);
}

void UIWidgetSettingsSwitchToggle::Start() { Setup(); }

void UIWidgetSettingsSwitchToggle::OnEnable() {
    Setup();
    if (Engine::Toggle* toggle = _toggle.Get()) {
        Engine::Handle<UIWidgetSettingsSwitchToggle> self(this);
        _valueChanged = toggle->OnValueChanged().Subscribe([self](bool isOn) {
            if (UIWidgetSettingsSwitchToggle* widget = self.Get()) widget->OnToggleValueChanged(isOn);
        });
    }
}

void UIWidgetSettingsSwitchToggle::OnDisable() {
    _valueChanged.Reset();
}

void UIWidgetSettingsSwitchToggle::DoToggleAnimations(bool isOn, float animationTime) {
    if (Engine::RectLayout* handle = _handle.Get()) {
        // With handlePos (-30, 0), on goes to (30, 0) and off back to (-30, 0). Both coordinates
        // are negated, so a y other than 0 would flip too.
        const Engine::Vector2 to = isOn ? handlePos * -1.f : handlePos;
        // Killed for an immediate move as well, or a slide still running would carry the handle
        // away from the spot just set.
        Engine::Tweens::Kill(handle);
        if (animationTime <= 0.f) {
            handle->SetAnchoredPosition(to);
        } else {
            Engine::Handle<Engine::RectLayout> target(handle);
            Engine::Tweens::To([target] { return target ? target->AnchoredPosition() : Engine::Vector2{}; },
                               [target](Engine::Vector2 v) {
                                   if (target) target->SetAnchoredPosition(v);
                               },
                               to, animationTime)
                .SetEase(Engine::Ease::InOutBack)
                .SetTarget(handle)
                .SetLink(handle->GetGameObject());
        }
    }
    FadeTo(_disabledImage.Get(), isOn ? 0.f : 1.f, animationTime);
    FadeTo(_disabledText.Get(), isOn ? 0.f : 1.f, animationTime);
    FadeTo(_enabledImage.Get(), isOn ? 1.f : 0.f, animationTime);
    FadeTo(_enabledText.Get(), isOn ? 1.f : 0.f, animationTime);
}

void UIWidgetSettingsSwitchToggle::OnToggleValueChanged(bool isOn) {
    DoToggleAnimations(isOn, AnimationTime);
    // Stored before the feedback, so that the sound and vibration follow the new value: switching
    // the sound off mutes the service before the click is requested.
    DoSetSettingsValue(isOn);
    ServiceLocator::Resolve<ISoundService>()->PlayOneShot(SoundKeys::PUSH_BUTTON);
    ServiceLocator::Resolve<IVibrationManager>()->Vibrate(VibrationConfigType::Easy);
}

}  // namespace Woolvane
