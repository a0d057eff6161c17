#include "framework/UIWidgetDraggable.h"

#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Transform.h"

namespace Woolvane {

void UIWidgetDraggable::ResetPosition() {
    if (Engine::RectTransform* panel = _panel.Get())
        panel->SetAnchoredPosition({_defaultPosition.x, _defaultPosition.y});
}

void UIWidgetDraggable::OnEnable() {
    Engine::RectTransform* panel = _panel.Get();
    if (!panel) return;
    panel->GetGameObject()->SetAsFirstSibling();
    if (!Engine::PlayerPrefs::HasKey(_prefsKeyPositionX)) {
        ResetPosition();
        return;
    }
    panel->SetAnchoredPosition(
        {Engine::PlayerPrefs::GetFloat(_prefsKeyPositionX), Engine::PlayerPrefs::GetFloat(_prefsKeyPositionY)});
}

void UIWidgetDraggable::OnDrag(Engine::PointerEventData& eventData) {
    Engine::RectTransform* panel = _panel.Get();
    if (!panel) return;
    Engine::Transform& transform = panel->GetTransform();
    transform.SetPosition({eventData.position.x, eventData.position.y, transform.Position().z});
}

void UIWidgetDraggable::OnEndDrag(Engine::PointerEventData& /*eventData*/) {
    Engine::RectTransform* panel = _panel.Get();
    if (!panel) return;
    const Engine::Vector2 position = panel->AnchoredPosition();
    Engine::PlayerPrefs::SetFloat(_prefsKeyPositionX, position.x);
    Engine::PlayerPrefs::SetFloat(_prefsKeyPositionY, position.y);
}

}  // namespace Woolvane
