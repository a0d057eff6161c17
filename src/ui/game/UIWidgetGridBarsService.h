#pragma once
// Tells the level grid how much of the screen the game screen's bars cover: two spots, one on
// the lower edge of the top bar and one on the upper edge of the bottom bar, measured on the
// screen as it is now (fractions of the screen height above the top spot and below the bottom
// spot). Registered under IUIWidgetGridBarsService while enabled.
#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/services/IUIWidgetGridBarsService.h"

namespace Woolvane {

class UIWidgetGridBarsService : public Engine::Component, public IUIWidgetGridBarsService {
public:
    float GetPercentFromScreenHeightBarTop() const override;
    float GetPercentFromScreenHeightBarBottom() const override;

    // Scene values: objects with a rect layout on a screen-space canvas.
    void SetSpots(Engine::GameObject* top, Engine::GameObject* bottom) {
        _trSpotTopBar = top;
        _trSpotBottomBar = bottom;
    }

    void OnEnable() override;
    void OnDisable() override;
    void DumpFields(nlohmann::json& fields) const override;

private:
    Engine::Handle<Engine::GameObject> _trSpotTopBar;
    Engine::Handle<Engine::GameObject> _trSpotBottomBar;
};

}  // namespace Woolvane
