/*
 * Opens the store from a button click, looking up the store root at the first click that needs it
 * and keeping it for later ones.
 */
#include "ui/store/UIWidgetOpenStore.h"

#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "kit/UIWidgetButtonWrapper.h"
#include "ui/store/StoreTemplate.h"

namespace Woolvane {

void UIWidgetOpenStore::OnClicked() {
    if (!_storeRoot) _storeRoot = StoreTemplate::StoreRoot();
    Engine::GameObject* root = _storeRoot.Get();
    if (!root) {
        Engine::Log::Warning("Store: there is no store screen to open");
        return;
    }
    root->SetActive(true);
}

void UIWidgetOpenStore::Awake() {
    // A handle instead of this, so a click after the widget is destroyed does nothing.
    const Engine::Handle<UIWidgetOpenStore> self(this);
    _clickListener = UIWidgetButtonWrapper::ListenOnClick(GetGameObject()->GetComponent<Engine::Button>(), [self] {
        if (self) self->OnClicked();
    });
}

}  // namespace Woolvane
