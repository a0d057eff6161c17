/*
 * Keeps a table of scene builders by name and turns a name into a loaded scene by running its
 * builder. Both load calls go through Build, which makes the new scene active before the builder
 * runs. The list of loaded scenes and the active pointer live in World, so a Scene pointer held by
 * a caller dies when that scene is unloaded or replaced.
 */
#include "engine/Scene.h"

#include <algorithm>
#include <map>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace Engine {
namespace {

// Built on first call, so Register also works from static initialisers in other files. The
// transparent std::less<> lets find and count take a string_view without making a string.
std::map<std::string, SceneManager::Builder, std::less<>>& Builders() {
    static std::map<std::string, SceneManager::Builder, std::less<>> builders;
    return builders;
}

// Walks the copy that Roots() returns, because destroying a root detaches it from the scene's own
// list.
void DestroyRoots(Scene* scene) {
    for (GameObject* root : scene->Roots()) GameObject::Destroy(root);
}

bool Build(std::string_view name, bool additive) {
    auto it = Builders().find(name);
    if (it == Builders().end()) {
        Log::Error("Scene '" + std::string(name) + "' is not registered");
        return false;
    }
    Scene* previous = World::Active();
    Scene* scene = World::CreateScene(std::string(name));
    // Must come before the builder runs: ActiveScene() is where new root objects go.
    World::Active() = scene;
    try {
        it->second();
    } catch (...) {
        // A builder that throws is only logged. The scene stays loaded with whatever was created
        // before the throw, and the result is still true.
        Log::CurrentException("loading scene " + std::string(name));
    }
    // With no previous scene, an additive load leaves the new one active.
    if (additive && previous) World::Active() = previous;
    return true;
}

}  // namespace

std::vector<GameObject*> Scene::Roots() const {
    std::vector<GameObject*> out;
    out.reserve(_roots.size());
    for (auto& r : _roots) out.push_back(r.get());
    return out;
}

// Registering a name again replaces its builder.
void SceneManager::Register(std::string name, Builder builder) { Builders()[std::move(name)] = std::move(builder); }
bool SceneManager::IsRegistered(std::string_view name) { return Builders().count(name) > 0; }
bool SceneManager::Unregister(std::string_view name) {
    auto it = Builders().find(name);
    if (it == Builders().end()) return false;
    Builders().erase(it);
    return true;
}

bool SceneManager::LoadScene(std::string_view name) {
    // Checked before anything is destroyed, so an unknown name leaves the loaded scenes as they
    // were.
    if (!IsRegistered(name)) {
        Log::Error("Scene '" + std::string(name) + "' is not registered");
        return false;
    }
    auto& scenes = World::Scenes();
    for (auto& scene : scenes) {
        DestroyRoots(scene.get());
        scene->_loaded = false;
    }
    World::FreeDestroyed();
    scenes.clear();
    // The old pointer refers to a scene just freed; Build reads it next.
    World::Active() = nullptr;
    return Build(name, false);
}

bool SceneManager::LoadSceneAdditive(std::string_view name) { return Build(name, true); }

bool SceneManager::UnloadScene(std::string_view name) {
    auto& scenes = World::Scenes();
    // With two loaded scenes of the same name, the first in the list goes.
    auto it = std::find_if(scenes.begin(), scenes.end(), [&](auto& s) { return s->_name == name; });
    if (it == scenes.end()) return false;
    Scene* scene = it->get();
    DestroyRoots(scene);
    scene->_loaded = false;
    // The roots were detached and wait in the world's list to be freed, so the scene can go now.
    if (World::Active() == scene) World::Active() = nullptr;
    scenes.erase(it);
    // When the active scene was the one removed, the first remaining scene takes over.
    if (!World::Active() && !scenes.empty()) World::Active() = scenes.front().get();
    return true;
}

Scene* SceneManager::ActiveScene() {
    // A reference into World, so the fallback chosen here stays active for later calls.
    Scene*& active = World::Active();
    if (!active) {
        auto& scenes = World::Scenes();
        active = scenes.empty() ? World::CreateScene("Main") : scenes.front().get();
    }
    return active;
}

void SceneManager::SetActiveScene(Scene* scene) {
    if (scene) World::Active() = scene;
}

Scene* SceneManager::GetScene(std::string_view name) {
    for (auto& s : World::Scenes())
        if (s->_name == name) return s.get();
    if (name == "DontDestroyOnLoad") return World::KeptAlive();
    return nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenes() {
    std::vector<Scene*> out;
    for (auto& s : World::Scenes()) out.push_back(s.get());
    Scene* kept = World::KeptAlive();
    if (kept->RootCount() > 0) out.push_back(kept);
    return out;
}

Scene* SceneManager::KeptAliveScene() { return World::KeptAlive(); }

}  // namespace Engine
