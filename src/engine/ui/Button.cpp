/*
 * Turns pointer callbacks into events: down and up raise theirs after Selectable's own handling,
 * while a click with button 0 goes through Press.
 */
#include "engine/ui/Button.h"

namespace Engine {

void Button::Press() {
    if (IsInteractable()) _onClick.Invoke();
}

void Button::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    _onDown.Invoke();
}

void Button::OnPointerUp(PointerEventData& eventData) {
    Selectable::OnPointerUp(eventData);
    _onUp.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == 0) Press();
}

}  // namespace Engine
