/*
 * Applies one ready flag to the button's press state, text colours, icon and spinner together,
 * skipping whichever part has no live object behind its handle.
 */
#include "gameplay/extramanikin/UIWidgetAdsAvailabilityExtraManikin.h"

namespace Woolvane {

void UIWidgetAdsAvailabilityExtraManikin::DoSetAvailability(bool status) {
    if (Engine::Button* button = _button.Get()) button->SetInteractable(status);
    for (const auto& handle : _texts) {
        if (Engine::Text* text = handle.Get()) text->SetColor(status ? _activeColorText : _inactiveColor);
    }
    if (Engine::GameObject* icon = _goAdsIcon.Get()) icon->SetActive(status);
    if (Engine::GameObject* spinner = _goSpinner.Get()) spinner->SetActive(!status);
}

}  // namespace Woolvane
