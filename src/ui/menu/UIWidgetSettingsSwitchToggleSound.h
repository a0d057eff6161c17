#pragma once
// The settings popup's switch for the sound switch: "SoundSetting" 1 or 0, and every sound source muted while it is 0.
#include "ui/menu/UIWidgetSettingsSwitchToggle.h"

namespace Woolvane {

class UIWidgetSettingsSwitchToggleSound : public UIWidgetSettingsSwitchToggle {
protected:
    bool DoGetSettingsValue() const override;
    void DoSetSettingsValue(bool value) override;
};

}  // namespace Woolvane
