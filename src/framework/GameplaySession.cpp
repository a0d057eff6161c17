/*
 * Runs the gameplay modules through a session: Load collects them, Begin chooses which ones run,
 * and the later calls walk the same list. The choice is kept only in each object's active switch,
 * which End reads back. Handles are resolved on every pass, so modules destroyed meanwhile are
 * skipped.
 */
#include "framework/GameplaySession.h"

#include <utility>

#include "engine/GameObject.h"
#include "framework/ContextConditionModuleDecorator.h"
#include "framework/ServiceLocator.h"

namespace Woolvane {

void GameplaySession::Load() {
    // Keeps a repeated Load from listing modules twice.
    _gameplayModules.clear();
    for (GameplayModule* module : GetGameObject()->GetComponentsInChildren<GameplayModule>(false))
        _gameplayModules.emplace_back(module);
    for (const auto& module : _gameplayModules) module->Inject(this);
    ServiceLocator::Register<GameplaySession>(this);
}

void GameplaySession::UnLoad() { ServiceLocator::UnRegister<GameplaySession>(); }

void GameplaySession::Begin(std::shared_ptr<SessionContext> context) {
    _sessionContext = std::move(context);
    _isPaused = false;
    for (const auto& handle : _gameplayModules) {
        GameplayModule* module = handle.Get();
        // The context is tested for each module because a module's DoBegin may clear it; the
        // remaining modules are then left untouched.
        if (!module || !_sessionContext) continue;
        Engine::GameObject* object = module->GetGameObject();
        auto* decorator = object->GetComponent<ContextConditionModuleDecorator>();
        if (!decorator || decorator->IsConditionMet(*_sessionContext)) {
            // Switched on first, so DoBegin runs with the module's object already active.
            object->SetActive(true);
            module->DoBegin();
        } else {
            object->SetActive(false);
        }
    }
}

void GameplaySession::End() {
    for (const auto& handle : _gameplayModules) {
        GameplayModule* module = handle.Get();
        if (module && module->GetGameObject()->ActiveSelf()) module->DoEnd();
    }
}

void GameplaySession::TryPause() {
    if (!_sessionContext) return;
    for (const auto& handle : _gameplayModules)
        if (GameplayModule* module = handle.Get()) module->DoPause();
    // Set after the loop, so a module asking IsPaused inside DoPause still sees the previous
    // state.
    _isPaused = true;
}

void GameplaySession::TryResume() {
    if (!_sessionContext) return;
    for (const auto& handle : _gameplayModules)
        if (GameplayModule* module = handle.Get()) module->DoResume();
    _isPaused = false;
}

}  // namespace Woolvane
