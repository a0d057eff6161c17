#include <cstdio>

#include "engine/GameObject.h"
#include "engine/Runner.h"
#include "engine/Scene.h"
#include "framework/MessageTrace.h"

int main(int argc, char** argv) {
    Engine::GameSetup setup;
    bool traceFailed = false;
    setup.configure = [&](const Engine::RunOptions& options) {
        if (options.traceMessages && !Woolvane::MessageTrace::Open(*options.traceMessages)) traceFailed = true;
        Engine::SceneManager::Register("Main", [] { Engine::GameObject::Create("Main"); });
    };
    setup.shutdown = [] { Woolvane::MessageTrace::Close(); };
    int code = Engine::Runner::Main(argc, argv, setup);
    if (traceFailed) {
        std::fprintf(stderr, "woolvane: cannot write the message trace\n");
        return 2;
    }
    return code;
}
