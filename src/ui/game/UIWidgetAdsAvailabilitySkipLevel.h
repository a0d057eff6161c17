#pragma once
// The rewarded-availability look of the skip-level button: while no video is ready the button
// cannot be pressed and a spinner stands in for the video icon. The button is set through its
// wrapper, so a wrapper that is locked (its action running) keeps the button as it is.
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/UIWidgetAdsAvailability.h"
#include "kit/UIWidgetButtonWrapper.h"

namespace Woolvane {

class UIWidgetAdsAvailabilitySkipLevel : public UIWidgetAdsAvailability {
public:
    void DoSetAvailability(bool status) override;

    // Scene values.
    void SetButton(UIWidgetButtonWrapper* button) { _button = button; }
    void SetGoSpinner(Engine::GameObject* spinner) { _goSpinner = spinner; }
    void SetGoAdsIcon(Engine::GameObject* icon) { _goAdsIcon = icon; }

private:
    Engine::Handle<UIWidgetButtonWrapper> _button;
    Engine::Handle<Engine::GameObject> _goSpinner;
    Engine::Handle<Engine::GameObject> _goAdsIcon;
};

}  // namespace Woolvane
