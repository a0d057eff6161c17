#pragma once
// Scenes: the main scene, a second scene loaded on top of it and unloaded again,
// and the scene of objects kept alive across loads.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class GameObject;

class Scene {
public:
    const std::string& Name() const { return _name; }
    bool IsLoaded() const { return _loaded; }
    int RootCount() const { return static_cast<int>(_roots.size()); }
    std::vector<GameObject*> Roots() const;

private:
    friend class GameObject;
    friend class SceneManager;
    friend class World;
    explicit Scene(std::string name) : _name(std::move(name)) {}
    std::string _name;
    bool _loaded = true;
    std::vector<std::unique_ptr<GameObject>> _roots;
};

class SceneManager {
public:
    // A scene is built by a function that creates its root objects (they land in the scene
    // being loaded).
    using Builder = std::function<void()>;
    static void Register(std::string name, Builder builder);
    static bool IsRegistered(std::string_view name);
    // Forgets a scene's builder (a loaded scene stays); false when it was not registered.
    static bool Unregister(std::string_view name);

    // Replaces every loaded scene but the kept-alive one with this scene.
    static bool LoadScene(std::string_view name);
    // Loads a scene on top of the loaded ones; returns false for an unknown name.
    static bool LoadSceneAdditive(std::string_view name);
    // Destroys the objects of a loaded scene; returns false when it is not loaded.
    static bool UnloadScene(std::string_view name);

    // The scene new root objects go to.
    static Scene* ActiveScene();
    static void SetActiveScene(Scene* scene);
    static Scene* GetScene(std::string_view name);
    // Loaded scenes in load order, the kept-alive scene last (when it has objects).
    static std::vector<Scene*> LoadedScenes();
    static Scene* KeptAliveScene();
};

}  // namespace Engine
