#pragma once
// The world behind the object model: loaded scenes, the list of live components the
// frame loop calls, and the objects waiting to be freed at the end of the frame.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Component;
class GameObject;
class Scene;

class World {
public:
    // Frame phases, called by the frame loop.
    static void RunStarts();
    static void RunUpdate();
    static void RunLateUpdate();
    static void BroadcastFocus(bool hasFocus);
    static void BroadcastPause(bool paused);
    static void BroadcastQuit();
    // Frees what was destroyed during the frame.
    static void FreeDestroyed();

    // Destroys every scene and object and forgets registered scenes' state (tests, shutdown).
    static void Reset();

    static size_t LiveComponentCount();

    // Internal to the object model.
    static void Register(Component* component);
    static void Bury(std::unique_ptr<GameObject> object);
    static void Bury(std::unique_ptr<Component> component);
    static Scene* CreateScene(const std::string& name);
    static std::vector<std::unique_ptr<Scene>>& Scenes();
    static Scene*& Active();
    static Scene* KeptAlive();
    // Runs a lifecycle callback, logging what it throws.
    static void Call(Component* component, void (Component::*callback)(), const char* name);
    static void Awake(Component* component);
    static void Enable(Component* component);
    static void Disable(Component* component);
};

}  // namespace Engine
