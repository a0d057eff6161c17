#pragma once
// On a button that restarts the running level: a click asks the application flow to begin it
// again from its start.
#include "engine/Component.h"
#include "engine/Event.h"

namespace Woolvane {

class UIWidgetRestartGameplay : public Engine::Component {
public:
    void OnClickedRestart();
    // Listens to the button on the same object.
    void Awake() override;

private:
    Engine::Subscription _clickListener;
};

}  // namespace Woolvane
