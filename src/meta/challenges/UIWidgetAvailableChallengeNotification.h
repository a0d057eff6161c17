#pragma once
// The badge on the main panel's challenges button: shown, and whenever the main progress
// changes, its indicator shows while a challenge has unlocked since the challenges panel was
// last opened (ChallengesService::HasAvailableNotSeenLevels).
#include <optional>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace Woolvane {

class UIWidgetAvailableChallengeNotification : public Engine::Component {
public:
    void SetGoIndicator(Engine::GameObject* indicator) { _goIndicator = indicator; }
    void UpdateView();

    void OnEnable() override;
    void OnDisable() override;
    void DumpFields(nlohmann::json& fields) const override;

private:
    Engine::Handle<Engine::GameObject> _goIndicator;
    Engine::Subscription _progressSubscription;
};

}  // namespace Woolvane
