#pragma once
// The store's close button: the tab controller (when set) clears the new-skin flag of the tab
// in view, then the store's root is switched off. Without a root it does nothing.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace Woolvane {

class StoreTabController;

class CloseStoreButton : public Engine::Component {
public:
    void Setup(Engine::GameObject* store, StoreTabController* tabController);
    void OnClick();
    // Destroys the store's root.
    void Destroy();

private:
    Engine::Handle<Engine::GameObject> _store;
    Engine::Handle<StoreTabController> _tabController;
};

}  // namespace Woolvane
