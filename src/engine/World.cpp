/*
 * Keeps the process-wide lists behind the object model and drives component callbacks from them. A
 * component enters both the behaviour list and the start list when it is registered; RunStarts
 * takes it out of the second, and the update passes then walk the first. Destroyed objects and
 * components are handed to Bury and stay allocated until FreeDestroyed, so the raw pointers in the
 * lists can still be read for the rest of the frame. Callbacks run inside a catch-all, so one that
 * throws is logged and the pass goes on with the next component.
 */
#include "engine/World.h"
#include "engine/ProcessState.h"

#include <algorithm>
#include <map>
#include <string>

#include "engine/Changes.h"
#include "engine/GameObject.h"
#include "engine/Graphics.h"
#include "engine/RenderComponent.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace Engine {
namespace {

struct WorldState {
    std::vector<std::unique_ptr<Scene>> scenes;  // load order
    Scene* active = nullptr;
    std::unique_ptr<Scene> keptAlive;
    std::vector<Component*> behaviours;   // woken components, in order of waking
    // Components whose Start has not run yet; one that is not enabled waits here across frames.
    std::vector<Component*> pendingStart;
    // Bury moves ownership here, and FreeDestroyed ends it.
    std::vector<std::unique_ptr<GameObject>> deadObjects;
    std::vector<std::unique_ptr<Component>> deadComponents;
};

WorldState& W() {
    static WorldState w;
    return w;
}

}  // namespace

// The name is used only for the log entry, as in "Type.Update". The exception ends here, so
// callers cannot tell that the callback failed.
void World::Call(Component* c, void (Component::*callback)(), const char* name) {
    try {
        (c->*callback)();
    } catch (...) {
        Log::CurrentException(c->TypeName() + "." + name);
    }
}

// The flag keeps a component from entering the lists twice, which would give it two updates a
// frame.
void World::Register(Component* c) {
    if (c->_registered) return;
    c->_registered = true;
    W().behaviours.push_back(c);
    W().pendingStart.push_back(c);
}

// The flag is set before the callback, so a nested call returns at once and an Awake that throws
// is not tried again. Registering first places the component ahead of any that its own Awake
// wakes.
void World::Awake(Component* c) {
    if (c->_awoken || c->_destroying) return;
    c->_awoken = true;
    Register(c);
    Call(c, &Component::Awake, "Awake");
}

void World::Enable(Component* c) {
    if (c->_enableCalled || c->_destroying) return;
    c->_enableCalled = true;
    Changes::Bump();
    // Components that draw are known to Graphics before their OnEnable runs, and leave it again
    // before OnDisable.
    if (auto* drawn = dynamic_cast<RenderComponent*>(c)) Graphics::Register(drawn);
    Call(c, &Component::OnEnable, "OnEnable");
}

void World::Disable(Component* c) {
    // Unlike Enable, this does not test _destroying, so a component being destroyed still gets the
    // OnDisable that matches its OnEnable.
    if (!c->_enableCalled) return;
    c->_enableCalled = false;
    Changes::Bump();
    if (auto* drawn = dynamic_cast<RenderComponent*>(c)) Graphics::Unregister(drawn);
    Call(c, &Component::OnDisable, "OnDisable");
}

void World::RunStarts() {
    auto& pending = W().pendingStart;
    // Starts may add components that must start this frame too: walk by index.
    for (size_t i = 0; i < pending.size(); ++i) {
        Component* c = pending[i];
        if (c->_destroying || c->_started) {
            // Handled entries are only nulled here, because erasing inside the loop would shift
            // the indexes; the erase after the loop removes them together.
            pending[i] = nullptr;
            continue;
        }
        if (!c->_enableCalled) continue;  // starts once it is first enabled
        // Set before the call, so a Start that throws counts as started and the component goes on
        // to receive updates.
        c->_started = true;
        pending[i] = nullptr;
        Call(c, &Component::Start, "Start");
    }
    std::erase(pending, nullptr);
}

void World::RunUpdate() {
    auto& list = W().behaviours;
    // The count is taken once, so components woken during this pass wait for the next one. Walking
    // by index also stays valid when an addition makes the vector reallocate.
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (c->_started && c->_enableCalled && !c->_destroying) Call(c, &Component::Update, "Update");
    }
}

void World::RunLateUpdate() {
    auto& list = W().behaviours;
    // A separate pass over the same list: a component's LateUpdate comes after the whole RunUpdate
    // pass if the frame loop calls the two in that order. Additions during the pass wait here too.
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (c->_started && c->_enableCalled && !c->_destroying) Call(c, &Component::LateUpdate, "LateUpdate");
    }
}

namespace {

// Calls every woken component (only the active and enabled ones unless told otherwise),
// logging what a callback throws.
template <class F>
void Broadcast(const char* name, bool activeOnly, F&& call) {
    auto& list = W().behaviours;
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        // Tested just before each call, so a component that an earlier callback destroyed or
        // disabled is skipped.
        if (c->IsDestroyed() || (activeOnly && !c->IsActiveAndEnabled())) continue;
        try {
            call(c);
        } catch (...) {
            Log::CurrentException(c->TypeName() + "." + name);
        }
    }
}

}  // namespace

void World::BroadcastFocus(bool hasFocus) {
    Broadcast("OnApplicationFocus", true, [&](Component* c) { c->OnApplicationFocus(hasFocus); });
}

void World::BroadcastPause(bool paused) {
    Broadcast("OnApplicationPause", true, [&](Component* c) { c->OnApplicationPause(paused); });
}

void World::BroadcastQuit() {
    // Passing false lets disabled and inactive components hear about the quit as well; destroyed
    // ones are still left out.
    Broadcast("OnApplicationQuit", false, [](Component* c) { c->OnApplicationQuit(); });
}

void World::FreeDestroyed() {
    WorldState& w = W();
    if (w.deadObjects.empty() && w.deadComponents.empty()) return;
    // The lists hold plain pointers, so the entries of destroyed components must go before the
    // memory they point to is freed.
    std::erase_if(w.behaviours, [](Component* c) { return c->_destroying; });
    std::erase_if(w.pendingStart, [](Component* c) { return c->_destroying; });
    // Freeing may run destructors that destroy more; loop until nothing is left.
    while (!w.deadObjects.empty() || !w.deadComponents.empty()) {
        // The locals own this round's dead and free them at the end of the loop body, components
        // before objects. A destructor that calls Bury then adds to the emptied member vectors,
        // not to the ones being destroyed, and the loop condition picks that up.
        auto objects = std::move(w.deadObjects);
        auto components = std::move(w.deadComponents);
        w.deadObjects.clear();
        w.deadComponents.clear();
    }
}

void World::Bury(std::unique_ptr<GameObject> object) { W().deadObjects.push_back(std::move(object)); }
void World::Bury(std::unique_ptr<Component> component) { W().deadComponents.push_back(std::move(component)); }

Scene* World::CreateScene(const std::string& name) {
    auto scene = std::unique_ptr<Scene>(new Scene(name));
    // The pointer stays valid when the vector grows, since only the owning unique_ptr moves. The
    // new scene is not made active here.
    Scene* raw = scene.get();
    W().scenes.push_back(std::move(scene));
    return raw;
}

std::vector<std::unique_ptr<Scene>>& World::Scenes() { return W().scenes; }
// Returned by reference, so callers can assign the active scene through it.
Scene*& World::Active() { return W().active; }

// Made on first use and kept outside Scenes(), so code that walks the loaded scenes does not meet
// it.
Scene* World::KeptAlive() {
    auto& kept = W().keptAlive;
    if (!kept) kept = std::unique_ptr<Scene>(new Scene("DontDestroyOnLoad"));
    return kept.get();
}

// Counts disabled components too, but not destroyed ones still waiting to be freed: five entries
// with two of them being destroyed give 3.
size_t World::LiveComponentCount() {
    size_t n = 0;
    for (Component* c : W().behaviours)
        if (!c->_destroying) ++n;
    return n;
}

void World::Reset() {
    WorldState& w = W();
    auto destroyAll = [](Scene* scene) {
        for (GameObject* root : scene->Roots()) GameObject::Destroy(root);
    };
    for (auto& scene : w.scenes) destroyAll(scene.get());
    if (w.keptAlive) destroyAll(w.keptAlive.get());
    // Objects are freed while their scenes still exist; only then are the scenes themselves
    // dropped.
    FreeDestroyed();
    w.scenes.clear();
    w.keptAlive.reset();
    w.active = nullptr;
    w.behaviours.clear();
    w.pendingStart.clear();
}

// Tests put this back between runs (ProcessState::ResetAll).
namespace {
const ::Engine::ProcessState::Join resetJoin{::Engine::ResetStage::Objects, "World", &::Engine::World::Reset};
}  // namespace

}  // namespace Engine
