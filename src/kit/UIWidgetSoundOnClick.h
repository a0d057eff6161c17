#pragma once
// A click sound on a button: while enabled, every click of the button plays the kind's sound
// once through the sound service. The kinds: FLIPING, PUSH_BUTTON, SHOP_ITEMS_SELECT, SWOOSH.
#include <string>

#include "kit/UIWidgetOnButtonClick.h"

namespace Woolvane {

class UIWidgetSoundOnClick : public UIWidgetOnButtonClick {
public:
    virtual std::string SoundKey() const = 0;

protected:
    void OnButtonClick() override;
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
