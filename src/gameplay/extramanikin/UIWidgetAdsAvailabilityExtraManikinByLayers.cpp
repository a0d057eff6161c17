/*
 * Turns one ready flag into the per-layer button's look, skipping parts that are not set.
 */
#include "gameplay/extramanikin/UIWidgetAdsAvailabilityExtraManikinByLayers.h"

namespace Woolvane {

void UIWidgetAdsAvailabilityExtraManikinByLayers::DoSetAvailability(bool status) {
    if (Engine::Button* button = _button.Get()) button->SetInteractable(status);
    if (Engine::GameObject* icon = _goAdsIcon.Get()) icon->SetActive(status);
    if (Engine::GameObject* spinner = _goSpinner.Get()) spinner->SetActive(!status);
    // The keyword sits on the material itself, so whatever draws with this same material object
    // greys too.
    if (_materialUIBlackWhite) {
        if (status) _materialUIBlackWhite->DisableKeyword(KeywordBlackWhite);
        else _materialUIBlackWhite->EnableKeyword(KeywordBlackWhite);
    }
}

}  // namespace Woolvane
