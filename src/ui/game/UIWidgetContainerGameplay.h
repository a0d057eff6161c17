#pragma once
// The game panel's container: it blocks every touch on the screen interface while a transfer
// animates or the level is over (a full-screen blocker object, which the input module lets
// presses on the level through, so the manikins stay live) and shows or hides the level buttons
// (restart, undo, store and exit, all alike). Registered under IUIWidgetInput while enabled; enabling it opens
// input. The game panel's record (UIGameplayContainerData) decides whether the buttons show;
// other records and none change nothing.
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/IDataConsumer.h"
#include "framework/services/IUIWidgetInput.h"

namespace Woolvane {

class UIWidgetContainerGameplay : public Engine::Component, public IUIWidgetInput, public IDataConsumer {
public:
    void EnableUIInput(bool value) override;
    void ShowElements(bool value) override;
    void SetData(const std::shared_ptr<IDataProvider>& data) override;

    // Scene values; a button left unset is skipped.
    void SetGoButtonRestart(Engine::GameObject* object) { _goButtonRestart = object; }
    void SetGoButtonRollback(Engine::GameObject* object) { _goButtonRollback = object; }
    void SetGoButtonStore(Engine::GameObject* object) { _goButtonStore = object; }
    void SetGoButtonExit(Engine::GameObject* object) { _goButtonExit = object; }
    void SetGoBlocker(Engine::GameObject* object) { _goBlocker = object; }

    void OnEnable() override;
    void OnDisable() override;
    void DumpFields(nlohmann::json& fields) const override;

private:
    Engine::Handle<Engine::GameObject> _goButtonRestart;
    Engine::Handle<Engine::GameObject> _goButtonRollback;
    Engine::Handle<Engine::GameObject> _goButtonStore;
    Engine::Handle<Engine::GameObject> _goButtonExit;
    Engine::Handle<Engine::GameObject> _goBlocker;
};

}  // namespace Woolvane
