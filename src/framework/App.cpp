#include "framework/App.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "framework/ILoadableAppService.h"
#include "framework/IUnLoadableAppService.h"
#include "framework/ServiceLocator.h"

namespace Woolvane {
namespace {

// Whether the object counts as active. While the tree is being destroyed the engine has
// already switched everything off, so the objects' own flags up to the root are read.
bool IsActive(const Engine::GameObject& object) {
    for (const Engine::GameObject* o = &object; o; o = o->Parent())
        if (!o->ActiveSelf()) return false;
    return true;
}

struct UnloadWalk {
    const std::vector<Engine::Handle<Engine::Component>>& loaded;
    std::vector<Engine::Handle<Engine::Component>> found;

    bool WasLoaded(const Engine::Component* c) const {
        return std::any_of(loaded.begin(), loaded.end(), [c](const auto& h) { return h.Get() == c; });
    }

    void Visit(const Engine::GameObject& object, bool active) {
        active = active && object.ActiveSelf();
        for (const auto& owned : object.Components()) {
            Engine::Component* c = owned.get();
            if (c->IsDestroyed() || !dynamic_cast<IUnLoadableAppService*>(c)) continue;
            if (active || WasLoaded(c)) found.emplace_back(c);
        }
        for (Engine::GameObject* child : object.Children()) Visit(*child, active);
    }
};

}  // namespace

void App::Awake() { ServiceLocator::Register<IAppService>(this); }

void App::Setup() {
    std::vector<Engine::Handle<Engine::Component>> services;
    for (ILoadableAppService* s : GetGameObject()->GetComponentsInChildren<ILoadableAppService>(false))
        services.emplace_back(dynamic_cast<Engine::Component*>(s));
    for (const auto& h : services) {
        Engine::Component* c = h.Get();
        if (!c) continue;  // destroyed by a service loaded before it
        _loaded.push_back(h);
        dynamic_cast<ILoadableAppService*>(c)->Load();
    }
}

void App::OnDestroy() {
    UnloadWalk walk{_loaded, {}};
    const Engine::GameObject* root = GetGameObject();
    walk.Visit(*root, root->Parent() ? IsActive(*root->Parent()) : true);
    for (const auto& h : walk.found) {
        Engine::Component* c = h.Get();
        if (!c) continue;
        try {
            dynamic_cast<IUnLoadableAppService*>(c)->UnLoad();
        } catch (...) {
            // One failing service must not leave the later ones registered with the bus.
            Engine::Log::CurrentException("App: UnLoad of " + c->TypeName());
        }
    }
    _loaded.clear();
    ServiceLocator::UnRegister<IAppService>();
}

}  // namespace Woolvane
