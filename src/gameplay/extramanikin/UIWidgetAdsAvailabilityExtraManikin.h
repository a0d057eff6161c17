#pragma once
// The rewarded-availability look of the extra manikin's whole button: while no advertisement is
// ready the button cannot be pressed, its texts take the inactive colour and a spinner stands in
// for the advertisement icon.
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/UIWidgetAdsAvailability.h"

namespace Woolvane {

class UIWidgetAdsAvailabilityExtraManikin : public UIWidgetAdsAvailability {
public:
    void DoSetAvailability(bool status) override;

    // Template values.
    void SetButton(Engine::Button* button) { _button = button; }
    void SetTexts(const std::vector<Engine::Text*>& texts) { _texts.assign(texts.begin(), texts.end()); }
    void SetColors(Engine::Color active, Engine::Color inactive) {
        _activeColorText = active;
        _inactiveColor = inactive;
    }
    void SetGoAdsIcon(Engine::GameObject* icon) { _goAdsIcon = icon; }
    void SetGoSpinner(Engine::GameObject* spinner) { _goSpinner = spinner; }

private:
    Engine::Handle<Engine::Button> _button;
    std::vector<Engine::Handle<Engine::Text>> _texts;
    Engine::Color _activeColorText = Engine::Color::White();
    Engine::Color _inactiveColor{0.75f, 0.75f, 0.75f, 1.f};
    Engine::Handle<Engine::GameObject> _goAdsIcon;
    Engine::Handle<Engine::GameObject> _goSpinner;
};

}  // namespace Woolvane
