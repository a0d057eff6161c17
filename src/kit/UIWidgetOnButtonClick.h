#pragma once
// The base of the small widgets that add something to every click of a button: while enabled it
// listens to the target button (the button on its own object unless one is set) and runs
// OnButtonClick at each click.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace Engine {
class Button;
}

namespace Woolvane {

class UIWidgetOnButtonClick : public Engine::Component {
public:
    void SetTargetButton(Engine::Button* button);
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void OnButtonClick() = 0;

private:
    Engine::Handle<Engine::Button> _targetButton;
    Engine::Subscription _listener;
};

}  // namespace Woolvane
