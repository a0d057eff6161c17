/*
 * Applies one ready flag to a store button's whole look in a single pass. Setup stores the parts
 * as handles and has to come before the first DoSetAvailability, which otherwise finds nothing to
 * change; a null part is skipped, so buttons with fewer parts use the same code.
 */
#include "ui/store/UIWidgetAdsAvailabilityStore.h"

namespace Woolvane {

void UIWidgetAdsAvailabilityStore::Setup(const Parts& parts) {
    _button = parts.button;
    _fxGloss = parts.fxGloss;
    _textBig = parts.textBig;
    _textAdditional = parts.textAdditional;
    _currencyIconActive = parts.currencyIconActive;
    _currencyIconInactive = parts.currencyIconInactive;
    _adsIcon = parts.adsIcon;
    _goSpinner = parts.goSpinner;
    _inactiveColor = parts.inactiveColor;
}

void UIWidgetAdsAvailabilityStore::DoSetAvailability(bool status) {
    if (Engine::Button* button = _button.Get()) button->SetInteractable(status);
    const Engine::Color textColor = status ? Engine::Color{1.f, 1.f, 1.f, 1.f} : _inactiveColor;
    if (Engine::Text* text = _textBig.Get()) text->SetColor(textColor);
    if (Engine::UIImage* icon = _adsIcon.Get()) icon->GetGameObject()->SetActive(status);
    if (Engine::Text* text = _textAdditional.Get()) text->SetColor(textColor);
    if (Engine::GameObject* icon = _currencyIconActive.Get()) icon->SetActive(status);
    // The inverse of the active icon, so exactly one of the pair is switched on when both are set.
    if (Engine::GameObject* icon = _currencyIconInactive.Get()) icon->SetActive(!status);
    if (Engine::GameObject* gloss = _fxGloss.Get()) gloss->SetActive(status);
    if (Engine::GameObject* spinner = _goSpinner.Get()) spinner->SetActive(!status);
}

}  // namespace Woolvane
