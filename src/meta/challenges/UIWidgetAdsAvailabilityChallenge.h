#pragma once
// The rewarded-availability look of the challenge screens' video buttons: while a video is
// ready the button takes presses, its texts are white and the video mark shows; while none is,
// the button takes none, its texts take the inactive colour and a spinner (when there is one)
// stands in the mark's place.
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/UIWidgetAdsAvailability.h"

namespace Woolvane {

class UIWidgetAdsAvailabilityChallenge : public UIWidgetAdsAvailability {
public:
    struct Parts {
        Engine::Button* button = nullptr;
        std::vector<Engine::Text*> texts;
        Engine::GameObject* adsIcon = nullptr;
        Engine::GameObject* goSpinner = nullptr;  // optional
        Engine::Color inactiveColor{1.f, 1.f, 1.f, 0.55f};
    };
    void SetParts(const Parts& parts);

    void DoSetAvailability(bool status) override;
    bool IsAvailable() const { return _isAvailable; }
    void DumpFields(nlohmann::json& fields) const override;

private:
    Engine::Handle<Engine::Button> _button;
    std::vector<Engine::Handle<Engine::Text>> _texts;
    Engine::Handle<Engine::GameObject> _adsIcon;
    Engine::Handle<Engine::GameObject> _goSpinner;
    Engine::Color _inactiveColor{1.f, 1.f, 1.f, 0.55f};
    bool _isAvailable = false;
};

}  // namespace Woolvane
