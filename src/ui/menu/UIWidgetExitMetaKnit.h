#pragma once
// On the knitting screen's back button: a click leaves the knitting mode for the main panel.
#include "engine/Component.h"

namespace Woolvane {

class UIWidgetExitMetaKnit : public Engine::Component {
public:
    void OnClicked();
};

}  // namespace Woolvane
