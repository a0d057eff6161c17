/*
 * Switches a video button between its ready and waiting looks, using parts that SetParts keeps as
 * handles; each is checked before use, so a part that is absent is skipped.
 */
#include "meta/challenges/UIWidgetAdsAvailabilityChallenge.h"

#include <nlohmann/json.hpp>

namespace Woolvane {

// Replaces the earlier parts, texts included, but repaints nothing: the new ones take their look
// at the next DoSetAvailability.
void UIWidgetAdsAvailabilityChallenge::SetParts(const Parts& parts) {
    _button = parts.button;
    _texts.clear();
    for (Engine::Text* text : parts.texts) _texts.emplace_back(text);
    _adsIcon = parts.adsIcon;
    _goSpinner = parts.goSpinner;
    _inactiveColor = parts.inactiveColor;
}

void UIWidgetAdsAvailabilityChallenge::DoSetAvailability(bool status) {
    _isAvailable = status;
    if (Engine::Button* button = _button.Get()) button->SetInteractable(status);
    for (const auto& handle : _texts)
        if (Engine::Text* text = handle.Get()) text->SetColor(status ? Engine::Color::White() : _inactiveColor);
    if (Engine::GameObject* icon = _adsIcon.Get()) icon->SetActive(status);
    if (Engine::GameObject* spinner = _goSpinner.Get()) spinner->SetActive(!status);
}

void UIWidgetAdsAvailabilityChallenge::DumpFields(nlohmann::json& fields) const {
    UIWidgetAdsAvailability::DumpFields(fields);
    fields["IsAvailable"] = _isAvailable;
}

}  // namespace Woolvane
