#include <cstdio>

#include "app/GameRoot.h"
#include "engine/Runner.h"
#include "framework/MessageTrace.h"
#include "sdk/anr/AnrChecker.h"
#if WOOLVANE_DEVTOOLS
#include "devtools/DevTools.h"
#endif

int main(int argc, char** argv) {
    Engine::GameSetup setup;
#if WOOLVANE_DEVTOOLS
    Woolvane::DevTools::Setup(setup);
#endif
    setup.configure = [](const Engine::RunOptions& options) {
        if (options.traceMessages && !Woolvane::MessageTrace::Open(*options.traceMessages)) {
            std::fprintf(stderr, "woolvane: cannot write the message trace to %s\n", options.traceMessages->c_str());
            return false;
        }
        // Only the game's own window run may be ended by the watchdog: headless runs and the
        // tests (which build scenes in their own process) never set a kill.
        if (!options.headless) Tarvix::AnrChecker::SetKill(&Tarvix::AnrChecker::KillProcess);
        Woolvane::GameRoot::RegisterMainScene();
#if WOOLVANE_DEVTOOLS
        Woolvane::DevTools::RegisterScenes();
#endif
        return true;
    };
    setup.shutdown = [] { Woolvane::MessageTrace::Close(); };
    return Engine::Runner::Main(argc, argv, setup);
}
