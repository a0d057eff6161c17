#pragma once
// A click vibration on a button: while enabled, every click of the button plays the kind's
// vibration through the vibration manager. The kinds: Easy, LightImpact, NormalImpact.
#include "engine/Component.h"
#include "engine/Object.h"
#include "framework/services/VibrationConfigType.h"

namespace Engine {
class Button;
}

namespace Woolvane {

class UIWidgetVibrateOnClick : public Engine::Component {
public:
    virtual VibrationConfigType GetVibrationConfigType() const = 0;

    void SetTargetButton(Engine::Button* button) { _targetButton = button; }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Handle<Engine::Button> _targetButton;
    int _listener = 0;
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
