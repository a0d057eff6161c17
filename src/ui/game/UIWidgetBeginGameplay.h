#pragma once
// On a button that begins the current level: a click asks the application flow to begin it,
// without waiting for the level to stand.
#include "engine/Component.h"
#include "engine/Event.h"

namespace Woolvane {

class UIWidgetBeginGameplay : public Engine::Component {
public:
    void OnClickedBegin();
    // Listens to the button on the same object.
    void Awake() override;

private:
    Engine::Subscription _clickListener;
};

}  // namespace Woolvane
