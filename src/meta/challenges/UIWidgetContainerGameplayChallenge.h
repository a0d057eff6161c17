#pragma once
// The challenge game panel's container, under IUIWidgetInput while enabled: its blocker holds
// back the panel's own buttons (exit and restart) while input is disabled, and nothing else, so
// that the level takes moves while earlier transfers still run. Enabling it opens input. The
// panel has no buttons to hide: ShowElements changes nothing.
#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/services/IUIWidgetInput.h"

namespace Woolvane {

class UIWidgetContainerGameplayChallenge : public Engine::Component, public IUIWidgetInput {
public:
    void SetGoBlocker(Engine::GameObject* blocker) { _goBlocker = blocker; }

    void EnableUIInput(bool value) override;
    void ShowElements(bool) override {}

    void OnEnable() override;
    void OnDisable() override;
    void DumpFields(nlohmann::json& fields) const override;

private:
    Engine::Handle<Engine::GameObject> _goBlocker;
};

}  // namespace Woolvane
