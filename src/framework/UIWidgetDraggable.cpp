/*
 * Places a panel through two kinds of coordinates: dragging writes the transform's position from
 * the pointer, while saving and restoring use the anchored position. Each handler does nothing
 * while no panel is set.
 */
#include "framework/UIWidgetDraggable.h"

#include "engine/GameObject.h"
#include "engine/PreferenceStore.h"
#include "engine/Transform.h"

namespace Woolvane {

void UIWidgetDraggable::ResetPosition() {
    if (Engine::RectLayout* panel = _panel.Get())
        panel->SetAnchoredPosition({_defaultPosition.x, _defaultPosition.y});
}

void UIWidgetDraggable::OnEnable() {
    Engine::RectLayout* panel = _panel.Get();
    if (!panel) return;
    panel->GetGameObject()->SetAsFirstSibling();
    // The X key stands for the pair, since OnEndDrag writes both keys together.
    if (!Engine::PreferenceStore::HasKey(_prefsKeyPositionX)) {
        ResetPosition();
        return;
    }
    panel->SetAnchoredPosition(
        {Engine::PreferenceStore::GetFloat(_prefsKeyPositionX), Engine::PreferenceStore::GetFloat(_prefsKeyPositionY)});
}

void UIWidgetDraggable::OnDrag(Engine::PointerEventData& eventData) {
    Engine::RectLayout* panel = _panel.Get();
    if (!panel) return;
    Engine::Transform& transform = panel->GetTransform();
    // Keeps the current z, so a drag changes only x and y.
    transform.SetPosition({eventData.position.x, eventData.position.y, transform.Position().z});
}

void UIWidgetDraggable::OnEndDrag(Engine::PointerEventData& /*eventData*/) {
    Engine::RectLayout* panel = _panel.Get();
    if (!panel) return;
    // Reads back the anchored position that resulted from the drag, the same form OnEnable
    // restores.
    const Engine::Vector2 position = panel->AnchoredPosition();
    Engine::PreferenceStore::SetFloat(_prefsKeyPositionX, position.x);
    Engine::PreferenceStore::SetFloat(_prefsKeyPositionY, position.y);
}

}  // namespace Woolvane
