#pragma once
// The settings popup's switch for the vibration switch: "VibrationSetting" 1 or 0 (the vibration manager reads it before every vibration).
#include "ui/menu/UIWidgetSettingsSwitchToggle.h"

namespace Woolvane {

class UIWidgetSettingsSwitchToggleVibro : public UIWidgetSettingsSwitchToggle {
protected:
    bool DoGetSettingsValue() const override;
    void DoSetSettingsValue(bool value) override;
};

}  // namespace Woolvane
