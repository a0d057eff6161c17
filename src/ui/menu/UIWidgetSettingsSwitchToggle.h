#pragma once
// A sliding on/off switch of the settings popup over a toggle: the knob slides to the right
// (on) or the left (off), "ON" and the on-colour fade in as "OFF" and the off-colour fade out.
// A change stores the setting (DoSetSettingsValue of the kind), then plays "PUSH_BUTTON" and a
// light vibration. When created it reads the stored setting and shows it at once.
//
// Set on the scene: the knob (its anchored position when created is the "off" spot; "on" is its
// mirror about the switch's centre), the toggle, the on and off images and texts.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Woolvane {

class UIWidgetSettingsSwitchToggle : public Engine::Component {
public:
    static constexpr float AnimationTime = 0.2f;

    struct Parts {
        Engine::RectLayout* handle = nullptr;
        Engine::Toggle* toggle = nullptr;
        Engine::Graphic* disabledImage = nullptr;
        Engine::Graphic* enabledImage = nullptr;
        Engine::Text* enabledText = nullptr;
        Engine::Text* disabledText = nullptr;
    };
    void SetParts(const Parts& parts);
    Engine::Toggle* GetToggle() const { return _toggle.Get(); }

    void DoToggleAnimations(bool isOn, float animationTime);
    void OnToggleValueChanged(bool isOn);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual bool DoGetSettingsValue() const = 0;
    virtual void DoSetSettingsValue(bool value) = 0;

private:
    void Setup();
    bool _isSetUp = false;
    Engine::Handle<Engine::RectLayout> _handle;
    Engine::Handle<Engine::Toggle> _toggle;
    Engine::Handle<Engine::Graphic> _disabledImage;
    Engine::Handle<Engine::Graphic> _enabledImage;
    Engine::Handle<Engine::Text> _enabledText;
    Engine::Handle<Engine::Text> _disabledText;
    Engine::Vector2 handlePos{};
    Engine::Subscription _valueChanged;
};

}  // namespace Woolvane
