#pragma once
// A click vibration on a button: while enabled, every click of the button plays the kind's
// vibration through the vibration manager. The kinds: Easy, LightImpact, NormalImpact.
#include "kit/UIWidgetOnButtonClick.h"
#include "framework/services/VibrationConfigType.h"

namespace Woolvane {

class UIWidgetVibrateOnClick : public UIWidgetOnButtonClick {
public:
    virtual VibrationConfigType GetVibrationConfigType() const = 0;

protected:
    void OnButtonClick() override;
};

class UIWidgetVibrateOnClickEasy final : public UIWidgetVibrateOnClick {
public:
    VibrationConfigType GetVibrationConfigType() const override { return VibrationConfigType::Easy; }
};

class UIWidgetVibrateOnClickLightImpact final : public UIWidgetVibrateOnClick {
public:
    VibrationConfigType GetVibrationConfigType() const override { return VibrationConfigType::LightImpact; }
};

class UIWidgetVibrateOnClickNormalImpact final : public UIWidgetVibrateOnClick {
public:
    VibrationConfigType GetVibrationConfigType() const override { return VibrationConfigType::NormalImpact; }
};

}  // namespace Woolvane
