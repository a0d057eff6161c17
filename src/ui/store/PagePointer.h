#pragma once
// One dot of a page counter: its mark (_on) shows on the dot of the page in view.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace Woolvane {

class PagePointer : public Engine::Component {
public:
    void SetOn(Engine::GameObject* on) { _on = on; }
    void Enable() {
        if (Engine::GameObject* on = _on.Get()) on->SetActive(true);
    }
    void Disable() {
        if (Engine::GameObject* on = _on.Get()) on->SetActive(false);
    }
    bool IsActive() const {
        const Engine::GameObject* on = _on.Get();
        return on && on->ActiveSelf();
    }

private:
    Engine::Handle<Engine::GameObject> _on;
};

}  // namespace Woolvane
