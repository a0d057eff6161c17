#pragma once
// The popups that stand over every panel, on a canvas of their own drawn after the panels: the
// counted loading overlay, the pause popup of time-limited levels, the rate-us popup and the
// no-internet popup. Each keeps its content hidden until it is shown.
//
//   Popups/LoadingPopup/Content/{Backdrop, Default/Spinner}
//   Popups/PausePopup/Content/{Backdrop, SafeArea/Card/{Icon, Title, ContinueButton}}
//   Popups/RateUsPopup/Content/{Backdrop, SafeArea/Card/{Title, Text, Stars/Star_0..4, RateButton,
//     CloseButton}}
//   Popups/NoInternetPopup/Content/{Backdrop, SafeArea/Card/{Icon, Title, Text, RetryButton}}
#include "engine/GameObject.h"

namespace Woolvane {

class PopupsTemplate {
public:
    static constexpr const char* ObjectName = "Popups";
    // Over the panels and their tutorial hand, under the privacy window and the consent form.
    static constexpr int SortingOrder = 100;
    static Engine::GameObject* Build(Engine::GameObject* parent);
};

}  // namespace Woolvane
