#pragma once
// On the menu's knitting button: a click enters the knitting mode.
#include "engine/Component.h"

namespace Woolvane {

class UIWidgetEnterMetaKnit : public Engine::Component {
public:
    void OnClicked();
};

}  // namespace Woolvane
