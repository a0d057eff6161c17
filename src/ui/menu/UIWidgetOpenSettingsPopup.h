#pragma once
// On the menu's settings button: a click shows the settings popup (which is registered while its
// panel stands).
#include "engine/Component.h"

namespace Woolvane {

class UIWidgetOpenSettingsPopup : public Engine::Component {
public:
    void OnClicked();
};

}  // namespace Woolvane
