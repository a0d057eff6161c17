#pragma once
// On a button that leaves the running level: a click asks the application flow to exit it (the
// level is kept to resume later).
#include "engine/Component.h"
#include "engine/Event.h"

namespace Woolvane {

class UIWidgetExitGameplay : public Engine::Component {
public:
    void OnClicked();
    // Listens to the button on the same object.
    void Awake() override;

private:
    Engine::Subscription _clickListener;
};

}  // namespace Woolvane
