/*
 * Switches the star's lit picture and its button's interactability, each skipped when its part is
 * gone.
 */
#include "ui/menu/UIWidgetRateUsStar.h"

namespace Woolvane {

void UIWidgetRateUsStar::EnableStar(bool status) {
    if (Engine::GameObject* on = _goContentOn.Get()) on->SetActive(status);
}

void UIWidgetRateUsStar::SetInteractable(bool status) {
    if (Engine::Button* button = _button.Get()) button->SetInteractable(status);
}

}  // namespace Woolvane
