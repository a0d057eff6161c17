/*
 * Closes or destroys the store it was given, holding store and tab controller by handle so that
 * one already gone is skipped.
 */
#include "ui/store/CloseStoreButton.h"

#include "ui/store/StoreTabController.h"

namespace Woolvane {

void CloseStoreButton::Setup(Engine::GameObject* store, StoreTabController* tabController) {
    _store = store;
    _tabController = tabController;
}

void CloseStoreButton::OnClick() {
    Engine::GameObject* store = _store.Get();
    if (!store) return;
    // Runs while the store's root is still switched on.
    if (StoreTabController* tabs = _tabController.Get()) tabs->StoreClosed();
    store->SetActive(false);
}

void CloseStoreButton::Destroy() {
    if (Engine::GameObject* store = _store.Get()) Engine::GameObject::Destroy(store);
}

}  // namespace Woolvane
