#pragma once
// One star of the rate-us popup: a tap raises EventClicked with the star's index (0 the first);
// lit, its filled star shows.
#include <cstdint>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"

namespace Woolvane {

class UIWidgetRateUsStar : public Engine::Component {
public:
    Engine::Event<int32_t> EventClicked;

    void SetParts(Engine::Button* button, Engine::GameObject* contentOn) {
        _button = button;
        _goContentOn = contentOn;
    }
    int32_t Index() const { return _index; }
    bool IsLit() const { return _goContentOn && _goContentOn->ActiveSelf(); }
    bool IsInteractable() const { return _button && _button->Interactable(); }

    void OnClicked() { EventClicked.Invoke(_index); }
    void Setup(int32_t index) { _index = index; }
    void EnableStar(bool status);
    void SetInteractable(bool status);

private:
    Engine::Handle<Engine::Button> _button;
    Engine::Handle<Engine::GameObject> _goContentOn;
    int32_t _index = 0;
};

}  // namespace Woolvane
