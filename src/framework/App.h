#pragma once
// The application object: the root of the scene's service components. It registers itself
// under IAppService when created; Setup loads the service components beneath it and its
// destruction unloads them, both in hierarchy order.
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "framework/IAppService.h"

namespace Woolvane {

class App : public Engine::Component, public IAppService {
public:
    // Calls Load on every ILoadableAppService on this object and its descendants that are
    // active at this moment: the object first, then each child's subtree in sibling order;
    // components on one object in their order. Calling it twice loads everything twice.
    void Setup() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The services Setup loaded, so that tear-down also reaches those whose object was
    // switched off since (their handlers would otherwise outlive them).
    std::vector<Engine::Handle<Engine::Component>> _loaded;
};

}  // namespace Woolvane
