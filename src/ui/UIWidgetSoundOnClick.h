#pragma once
// A click sound on a button: while enabled, every click of the button plays the kind's sound
// once through the sound service. The kinds: FLIPING, PUSH_BUTTON, SHOP_ITEMS_SELECT, SWOOSH.
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class Button;
}

namespace Woolvane {

class UIWidgetSoundOnClick : public Engine::Component {
public:
    virtual std::string SoundKey() const = 0;

    void SetTargetButton(Engine::Button* button) { _targetButton = button; }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Handle<Engine::Button> _targetButton;
    int _listener = 0;
};

class UIWidgetSoundOnClickFliping final : public UIWidgetSoundOnClick {
public:
    std::string SoundKey() const override { return "FLIPING"; }
};

class UIWidgetSoundOnClickPushButton final : public UIWidgetSoundOnClick {
public:
    std::string SoundKey() const override { return "PUSH_BUTTON"; }
};

class UIWidgetSoundOnClickShopItemsSelect final : public UIWidgetSoundOnClick {
public:
    std::string SoundKey() const override { return "SHOP_ITEMS_SELECT"; }
};

class UIWidgetSoundOnClickSwoosh final : public UIWidgetSoundOnClick {
public:
    std::string SoundKey() const override { return "SWOOSH"; }
};

}  // namespace Woolvane
