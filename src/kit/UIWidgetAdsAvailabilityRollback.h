#pragma once
// The rewarded-availability look of the undo button once the undo stock is empty: while no
// video is ready the button cannot be pressed, a spinner stands in for the video icon and the
// badge takes its inactive colour. The button is set through its wrapper, so a wrapper that its
// screen has locked (the undo button while it has undo moves, a button whose action is running)
// keeps the button as it is.
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/Graphic.h"
#include "framework/UIWidgetAdsAvailability.h"
#include "kit/UIWidgetButtonWrapper.h"

namespace Woolvane {

class UIWidgetAdsAvailabilityRollback : public UIWidgetAdsAvailability {
public:
    void DoSetAvailability(bool status) override;

    // Scene values.
    void SetButton(UIWidgetButtonWrapper* button) { _button = button; }
    void SetGoIcon(Engine::GameObject* icon) { _goIcon = icon; }
    void SetGoSpinner(Engine::GameObject* spinner) { _goSpinner = spinner; }
    void SetUnderlay(Engine::Graphic* underlay, Engine::Color active, Engine::Color inactive) {
        _underlay = underlay;
        _underlayActive = active;
        _underlayInactive = inactive;
    }

private:
    Engine::Handle<UIWidgetButtonWrapper> _button;
    Engine::Handle<Engine::GameObject> _goIcon;
    Engine::Handle<Engine::GameObject> _goSpinner;
    Engine::Handle<Engine::Graphic> _underlay;
    Engine::Color _underlayActive = Engine::Color::White();
    Engine::Color _underlayInactive{0.75f, 0.75f, 0.75f, 1.f};
};

}  // namespace Woolvane
