#pragma once
// On a button that begins the current level: a click asks the application flow to begin it,
// without waiting for the level to stand.
#include "engine/Component.h"

namespace Woolvane {

class UIWidgetBeginGameplay : public Engine::Component {
public:
    void OnClickedBegin();
    // Listens to the button on the same object.
    void Awake() override;
};

}  // namespace Woolvane
