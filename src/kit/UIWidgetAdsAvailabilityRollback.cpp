/*
 * Applies one availability flag to whichever of the four parts are set, each reached through a
 * handle so that a missing or destroyed one is skipped.
 */
#include "kit/UIWidgetAdsAvailabilityRollback.h"

namespace Woolvane {

void UIWidgetAdsAvailabilityRollback::DoSetAvailability(bool status) {
    if (Engine::GameObject* icon = _goIcon.Get()) icon->SetActive(status);
    if (Engine::GameObject* spinner = _goSpinner.Get()) spinner->SetActive(!status);
    if (Engine::Graphic* underlay = _underlay.Get()) underlay->SetColor(status ? _underlayActive : _underlayInactive);
    if (UIWidgetButtonWrapper* button = _button.Get()) button->SetInteractable(status, false);
}

}  // namespace Woolvane
