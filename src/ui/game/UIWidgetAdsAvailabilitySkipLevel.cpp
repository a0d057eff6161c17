/*
 * Turns one availability flag into opposite states for icon and spinner, and skips any of its
 * three handles that is empty.
 */
#include "ui/game/UIWidgetAdsAvailabilitySkipLevel.h"

namespace Woolvane {

void UIWidgetAdsAvailabilitySkipLevel::DoSetAvailability(bool status) {
    if (Engine::GameObject* icon = _goAdsIcon.Get()) icon->SetActive(status);
    if (Engine::GameObject* spinner = _goSpinner.Get()) spinner->SetActive(!status);
    if (UIWidgetButtonWrapper* button = _button.Get()) button->SetInteractable(status, false);
}

}  // namespace Woolvane
