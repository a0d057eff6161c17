/*
 * Keeps the open flag of a resizing strip and writes the vibration setting. Each method that sets
 * the flag ends in Resize, which animates the background toward the size the flag selects. The
 * vibration methods store 1 or 0 and recolour the glyph in the same call.
 */
#include "ui/menu/UIWidgetSettings.h"

#include <nlohmann/json.hpp>

#include "engine/Tween.h"
#include "framework/Saves.h"
#include "framework/ServiceLocator.h"
#include "framework/UIStyle.h"

namespace Woolvane {

void UIWidgetSettings::ToggleSettingsMenu() {
    _settingsMenuOpened = !_settingsMenuOpened;
    Resize();
}

void UIWidgetSettings::OpenSettingsMenu(bool value) {
    _settingsMenuOpened = value;
    Resize();
}

void UIWidgetSettings::CloseSettinsMenu() {
    if (_settingsMenuOpened) OpenSettingsMenu(false);
}

// A stored value other than 1 counts as off, so 0 and 2 would both turn into 1, and 1 turns into
// 0.
void UIWidgetSettings::ToggleVibration() { SetVibrationState(Saves::VibrationSetting().Value() != 1); }

void UIWidgetSettings::SetVibrationState(bool value) {
    Saves::VibrationSetting().SetValue(value ? 1 : 0);
    SetVibrationStatePicture(value);
}

void UIWidgetSettings::SetVibrationStatePicture(bool value) {
    if (KnitGlyphGraphic* picture = _vibroPicture.Get()) picture->SetColor(value ? UIStyle::Ink : UIStyle::Stitch);
}

void UIWidgetSettings::Resize() {
    Engine::RectLayout* background = _background.Get();
    if (!background) return;
    // The running resize is stopped first, or two tweens would write the size at once. The new one
    // reads its start through the getter, so a strip reversed halfway moves on from the size it
    // has reached.
    Engine::Tweens::Kill(background);
    Engine::Handle<Engine::RectLayout> target(background);
    Engine::Tweens::To([target] { return target ? target->SizeDelta() : Engine::Vector2{}; },
                       [target](Engine::Vector2 v) {
                           if (target) target->SetSizeDelta(v);
                       },
                       _settingsMenuOpened ? OpenedSize : ClosedSize, ResizeTime)
        .SetTarget(background)
        .SetLink(background->GetGameObject());
}

void UIWidgetSettings::OnEnable() {
    ServiceLocator::Register<UIWidgetSettings>(this);
    // Only the picture is set here; the stored setting is not written back.
    SetVibrationStatePicture(Saves::VibrationSetting().Value() == 1);
    _settingsMenuOpened = false;
    Resize();
}

void UIWidgetSettings::OnDisable() { ServiceLocator::UnRegister<UIWidgetSettings>(this); }

void UIWidgetSettings::DumpFields(nlohmann::json& fields) const { fields["settingsMenuOpened"] = _settingsMenuOpened; }

}  // namespace Woolvane
