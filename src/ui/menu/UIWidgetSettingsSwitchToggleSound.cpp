/*
 * Reads and writes the stored sound setting for the switch, muting or unmuting the sound service
 * right after the write; a value other than 1 reads as off.
 */
#include "ui/menu/UIWidgetSettingsSwitchToggleSound.h"

#include "framework/Saves.h"
#include "framework/ServiceLocator.h"
#include "framework/services/ISoundService.h"

namespace Woolvane {

bool UIWidgetSettingsSwitchToggleSound::DoGetSettingsValue() const { return Saves::SoundSetting().Value() == 1; }

void UIWidgetSettingsSwitchToggleSound::DoSetSettingsValue(bool value) {
    Saves::SoundSetting().SetValue(value ? 1 : 0);
    ServiceLocator::Resolve<ISoundService>()->Mute(!value);
}

}  // namespace Woolvane
