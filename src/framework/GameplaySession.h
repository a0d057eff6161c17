#pragma once
// The running level: a service component that owns the gameplay modules beneath it.
//
// Begin stores the level's context and, module by module in hierarchy order, switches on and
// begins each module that has no condition decorator or whose decorator accepts the context,
// and switches off the others. End ends the modules whose object is switched on. TryPause and
// TryResume reach every module, switched on or not, while a context is set.
//
// States: idle (no context) -> Begin -> running <-> paused (TryPause/TryResume) -> End ->
// ended (context still set) -> ClearSessionContext -> idle.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "framework/GameplayModule.h"
#include "framework/ILoadableAppService.h"
#include "framework/IService.h"
#include "framework/IUnLoadableAppService.h"
#include "framework/SessionContext.h"

namespace Woolvane {

class GameplaySession : public Engine::Component,
                        public virtual IService,
                        public ILoadableAppService,
                        public IUnLoadableAppService {
public:
    // Collects the modules on this object and its active descendants, in hierarchy order (the
    // list for the whole run), injects this session into them and registers the session.
    void Load() override;
    // Unregisters the session.
    void UnLoad() override;

    // Starts a session with this context. A module or decorator that throws stops the loop
    // there; nothing is caught.
    void Begin(std::shared_ptr<SessionContext> context);
    void End();
    // Do nothing without a context.
    void TryPause();
    void TryResume();
    void ClearSessionContext() { _sessionContext.reset(); }
    bool HasActiveSession() const { return _sessionContext != nullptr; }

    // The current context, or null.
    SessionContext* GetSessionContext() const { return _sessionContext.get(); }
    bool IsPaused() const { return _isPaused; }

    // The modules collected at load (destroyed ones read as absent).
    const std::vector<Engine::Handle<GameplayModule>>& GameplayModules() const { return _gameplayModules; }

private:
    std::vector<Engine::Handle<GameplayModule>> _gameplayModules;
    std::shared_ptr<SessionContext> _sessionContext;
    bool _isPaused = false;
};

}  // namespace Woolvane
