#pragma once
// One part of the running level's behaviour, on its own object beneath the GameplaySession.
// The session switches a module's object on and begins it when the module runs for the
// session, ends it when the session ends, and pauses and resumes every module, switched on
// or not. A module starts its work in DoBegin (services, message handlers, timed routines)
// and undoes it in DoEnd.
#include "engine/Component.h"
#include "engine/Object.h"

namespace Woolvane {

class GameplaySession;

class GameplayModule : public Engine::Component {
public:
    // Stores the owning session.
    void Inject(GameplaySession* gameplaySession);

    void Begin() { DoBegin(); }
    void End() { DoEnd(); }
    void Pause() { DoPause(); }
    void Resume() { DoResume(); }

protected:
    friend class GameplaySession;

    virtual void DoBegin() {}
    virtual void DoEnd() {}
    virtual void DoPause() {}
    virtual void DoResume() {}

    // The owning session (absent before Inject or once the session is destroyed).
    Engine::Handle<GameplaySession> _gameplaySession;
};

}  // namespace Woolvane
