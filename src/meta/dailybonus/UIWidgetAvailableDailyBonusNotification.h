#pragma once
// The badge on the main panel's daily-bonus button: its indicator shows while today's bonus is
// not claimed. It asks the daily bonus on every frame (from its second one on), so a claim or a
// new day shows at once.
#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Woolvane {

class UIWidgetAvailableDailyBonusNotification : public Engine::Component {
public:
    void SetGoIndicator(Engine::GameObject* indicator) { _goIndicator = indicator; }

    void Update() override;
    void DumpFields(nlohmann::json& fields) const override;

private:
    Engine::Handle<Engine::GameObject> _goIndicator;
    bool _isStarted = false;
};

}  // namespace Woolvane
