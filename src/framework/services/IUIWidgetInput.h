#pragma once
// The gameplay screen's container that can block all screen input and show or hide the level
// buttons. Whichever game-panel container is enabled registers itself under this type; gameplay
// code tests IsRegistered before resolving it.
#include "framework/IService.h"

namespace Woolvane {

class IUIWidgetInput : public virtual IService {
public:
    // False blocks every touch on the screen interface (not the level's own presses); true opens
    // it again.
    virtual void EnableUIInput(bool value) = 0;
    // Shows or hides the restart, undo, store and exit buttons.
    virtual void ShowElements(bool value) = 0;
};

}  // namespace Woolvane
