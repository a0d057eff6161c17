/*
 * Reads and writes the stored vibration setting for the switch and reports each write to analytics
 * as on or off; a value other than 1 reads as off.
 */
#include "ui/menu/UIWidgetSettingsSwitchToggleVibro.h"

#include "framework/Saves.h"
#include "sdk/events/VeltricsEvents.h"

namespace Woolvane {

bool UIWidgetSettingsSwitchToggleVibro::DoGetSettingsValue() const { return Saves::VibrationSetting().Value() == 1; }

void UIWidgetSettingsSwitchToggleVibro::DoSetSettingsValue(bool value) {
    Saves::VibrationSetting().SetValue(value ? 1 : 0);
    VeltricsEvents::NotifyUISettingsAction(value ? UIScreensAnalyticsActions::Vibration_On
                                                 : UIScreensAnalyticsActions::Vibration_Off);
}

}  // namespace Woolvane
