/*
 * Tracks whether a widget is held by button 0 and decides, from its own flag, its component state
 * and the canvas groups, whether it may react.
 */
#include "engine/ui/Selectable.h"

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectLayout.h"

namespace Engine {

void Selectable::Awake() { RectLayout::Ensure(*GetGameObject()); }

bool Selectable::IsInteractable() const {
    // Worked out on each call, so nothing needs to tell the widget when a canvas group changes.
    return _interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(*GetGameObject());
}

RectLayout* Selectable::GetRectLayout() const {
    return GetGameObject() ? GetGameObject()->GetComponent<RectLayout>() : nullptr;
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button == 0 && IsInteractable()) _pressed = true;
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    // No IsInteractable check here: a widget switched off while held must still lose its pressed
    // state.
    if (eventData.button == 0) _pressed = false;
}

std::optional<Rect> Selectable::ScreenRect() const {
    RectLayout* rt = GetRectLayout();
    return rt ? rt->ScreenRect() : std::nullopt;
}

void Selectable::DumpFields(nlohmann::json& fields) const {
    fields["interactable"] = _interactable;
    fields["isInteractable"] = IsInteractable();
}

}  // namespace Engine
