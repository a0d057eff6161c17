/*
 * Moves the content rectangle under a drag and reports each change of position. A drag is kept as
 * two fixed starting points, the pointer's and the content's, and each drag event computes the
 * position from them anew. SetContentPosition is the common way in for drags and callers, and
 * applies Clamp before it compares and stores. Clamp works on rectangles in the parent's space,
 * yet returns an anchored position.
 */
#include "engine/ui/ScrollView.h"

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"

namespace Engine {

void ScrollView::Awake() { RectLayout::Ensure(*GetGameObject()); }

RectLayout* ScrollView::Viewport() const {
    // Falls back to the rectangle on the same object when the handle yields none; without an
    // object the result is null.
    if (RectLayout* v = _viewport.Get()) return v;
    return GetGameObject() ? GetGameObject()->GetComponent<RectLayout>() : nullptr;
}

Vector2 ScrollView::ContentPosition() const {
    RectLayout* c = _content.Get();
    return c ? c->AnchoredPosition() : Vector2{};
}

void ScrollView::SetContentPosition(Vector2 p) {
    RectLayout* c = _content.Get();
    if (!c) return;
    if (_movementType == MovementType::Clamped) p = Clamp(p);
    // A position that clamping brings back to the current one ends here, without an event.
    if (p == c->AnchoredPosition()) return;
    c->SetAnchoredPosition(p);
    _onValueChanged.Invoke(p);
}

// The pointer in the space the content moves in (its parent's, else the viewport's).
bool ScrollView::LocalPointer(Vector2 screen, Vector2& local) const {
    RectLayout* c = _content.Get();
    RectLayout* space = c && c->ParentRect() ? c->ParentRect() : Viewport();
    if (!space) return false;
    Canvas* root = space->RootCanvas();
    return space->ScreenPointToLocalPoint(screen, root ? root->EventCamera() : nullptr, local);
}

// Content position kept so the content covers the viewport (or stays inside it when smaller). The
// viewport is taken to be the content's parent.
Vector2 ScrollView::Clamp(Vector2 position) const {
    RectLayout* c = _content.Get();
    RectLayout* view = Viewport();
    if (!c || !view) return position;
    Rect content = c->RectInParent();
    // The anchored position is not the rectangle's edge, but both move by the same amount, so the
    // difference can be applied to the rectangle.
    Vector2 shift = position - c->AnchoredPosition();
    content.x += shift.x;
    content.y += shift.y;
    Rect v = view->GetRect();
    auto axis = [](float lo, float size, float viewLo, float viewSize) {
        float hi = lo + size, viewHi = viewLo + viewSize;
        if (size >= viewSize) {
            if (lo > viewLo) return viewLo - lo;
            if (hi < viewHi) return viewHi - hi;
        } else {
            // Content smaller than the view is kept inside it: in a view from 0 to 100, content 40
            // long starting at 80 would end at 120 and is moved by -20.
            if (lo < viewLo) return viewLo - lo;
            if (hi > viewHi) return viewHi - hi;
        }
        return 0.f;
    };
    return {position.x + axis(content.x, content.width, v.x, v.width),
            position.y + axis(content.y, content.height, v.y, v.height)};
}

void ScrollView::OnBeginDrag(PointerEventData& eventData) {
    // Only button 0 drags, and _dragging stays off when a condition fails, which makes OnDrag
    // ignore the events that follow.
    if (eventData.button != 0 || !_content.Get() || !IsActiveAndEnabled()) return;
    if (!LocalPointer(eventData.pressPosition, _pointerStartLocal)) return;
    _contentStart = ContentPosition();
    _dragging = true;
}

void ScrollView::OnDrag(PointerEventData& eventData) {
    if (!_dragging || eventData.button != 0) return;
    Vector2 local;
    if (!LocalPointer(eventData.position, local)) return;
    Vector2 moved = local - _pointerStartLocal;
    // Measured from the start, not from the last event: if the content can move 50 and the pointer
    // goes 80, it waits at 50 until the pointer is back within 50.
    Vector2 p = _contentStart;
    if (_horizontal) p.x += moved.x;
    if (_vertical) p.y += moved.y;
    SetContentPosition(p);
}

void ScrollView::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button == 0) _dragging = false;
}

std::optional<Rect> ScrollView::ScreenRect() const {
    RectLayout* rt = GetGameObject() ? GetGameObject()->GetComponent<RectLayout>() : nullptr;
    return rt ? rt->ScreenRect() : std::nullopt;
}

void ScrollView::DumpFields(nlohmann::json& fields) const {
    Vector2 p = ContentPosition();
    fields["contentPosition"] = {p.x, p.y};
    fields["horizontal"] = _horizontal;
    fields["vertical"] = _vertical;
    fields["dragging"] = _dragging;
}

}  // namespace Engine
