/*
 * Applies one availability flag to the icon, spinner and button independently, so a missing part
 * does not stop the others.
 */
#include "ui/UIWidgetAdsAvailabilitySkipLevel.h"

namespace Woolvane {

void UIWidgetAdsAvailabilitySkipLevel::DoSetAvailability(bool status) {
    if (Engine::GameObject* icon = _goAdsIcon.Get()) icon->SetActive(status);
    if (Engine::GameObject* spinner = _goSpinner.Get()) spinner->SetActive(!status);
    if (Engine::Button* button = _button.Get()) button->SetInteractable(status);
}

}  // namespace Woolvane
