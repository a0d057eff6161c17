#include "engine/GameObject.h"
#include "engine/Runner.h"
#include "engine/Scene.h"

int main(int argc, char** argv) {
    Engine::GameSetup setup;
    setup.configure = [](const Engine::RunOptions&) {
        Engine::SceneManager::Register("Main", [] { Engine::GameObject::Create("Main"); });
    };
    return Engine::Runner::Main(argc, argv, setup);
}
