#pragma once
// On the challenge game panel's exit button: leaves the running challenge for the challenges
// panel.
#include "engine/Component.h"

namespace Woolvane {

class UIWidgetExitGameplayChallenge : public Engine::Component {
public:
    void OnClicked();
};

}  // namespace Woolvane
