#pragma once
// On the store button: a click switches the store's root object on (the store screen announces
// its own opening). Without a root set, the store screen that the game built is taken; when
// there is none, a click only says so on the log.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace Woolvane {

class UIWidgetOpenStore : public Engine::Component {
public:
    void SetStoreRoot(Engine::GameObject* root) { _storeRoot = root; }
    void OnClicked();
    // Listens to the button on the same object.
    void Awake() override;

private:
    Engine::Handle<Engine::GameObject> _storeRoot;
    Engine::Subscription _clickListener;
};

}  // namespace Woolvane
