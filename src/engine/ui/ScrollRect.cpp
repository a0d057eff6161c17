/*
 * Turns pointer drags into movement of a content rectangle. OnBeginDrag records the pointer and
 * the content position, and OnDrag adds the whole movement since then to that recorded start.
 * Drags and direct calls both end in SetContentPosition, which limits, stores and announces the
 * position. LocalPointer supplies the coordinates for both ends of a drag, so they must be taken
 * in the same space to be subtracted.
 */
#include "engine/ui/ScrollRect.h"

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void ScrollRect::Awake() { RectTransform::Ensure(*GetGameObject()); }

RectTransform* ScrollRect::Viewport() const {
    // The viewport handle is tried on each call; when it yields nothing, the object's own
    // rectangle stands in.
    if (RectTransform* v = _viewport.Get()) return v;
    return GetGameObject() ? GetGameObject()->GetComponent<RectTransform>() : nullptr;
}

Vector2 ScrollRect::ContentPosition() const {
    RectTransform* c = _content.Get();
    return c ? c->AnchoredPosition() : Vector2{};
}

void ScrollRect::SetContentPosition(Vector2 p) {
    RectTransform* c = _content.Get();
    if (!c) return;
    if (_movementType == MovementType::Clamped) p = Clamp(p);
    // Compared after clamping, so pushing against an edge raises no event.
    if (p == c->AnchoredPosition()) return;
    // Stored before the event, so a listener that reads ContentPosition sees the new value.
    c->SetAnchoredPosition(p);
    _onValueChanged.Invoke(p);
}

// The pointer in the space the content moves in (its parent's, else the viewport's).
bool ScrollRect::LocalPointer(Vector2 screen, Vector2& local) const {
    RectTransform* c = _content.Get();
    RectTransform* space = c && c->ParentRect() ? c->ParentRect() : Viewport();
    if (!space) return false;
    Canvas* root = space->RootCanvas();
    return space->ScreenPointToLocalPoint(screen, root ? root->EventCamera() : nullptr, local);
}

// Content position kept so the content covers the viewport (or stays inside it when smaller). The
// viewport is taken to be the content's parent.
Vector2 ScrollRect::Clamp(Vector2 position) const {
    RectTransform* c = _content.Get();
    RectTransform* view = Viewport();
    if (!c || !view) return position;
    Rect content = c->RectInParent();
    // RectInParent describes the content where it is now; shifting it by the difference gives the
    // rectangle it would have at the proposed position.
    Vector2 shift = position - c->AnchoredPosition();
    content.x += shift.x;
    content.y += shift.y;
    Rect v = view->GetRect();
    auto axis = [](float lo, float size, float viewLo, float viewSize) {
        float hi = lo + size, viewHi = viewLo + viewSize;
        // Content at least as large as the view must leave no gap: in a view from 0 to 100,
        // content 300 long starting at 10 is moved by -10, and starting at -250 it ends at 50 and
        // is moved by 50.
        if (size >= viewSize) {
            if (lo > viewLo) return viewLo - lo;
            if (hi < viewHi) return viewHi - hi;
        } else {
            if (lo < viewLo) return viewLo - lo;
            if (hi > viewHi) return viewHi - hi;
        }
        return 0.f;
    };
    return {position.x + axis(content.x, content.width, v.x, v.width),
            position.y + axis(content.y, content.height, v.y, v.height)};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != 0 || !_content.Get() || !IsActiveAndEnabled()) return;
    // The press position is used, so movement between the press and the start of the drag counts
    // too.
    if (!LocalPointer(eventData.pressPosition, _pointerStartLocal)) return;
    _contentStart = ContentPosition();
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!_dragging || eventData.button != 0) return;
    Vector2 local;
    if (!LocalPointer(eventData.position, local)) return;
    Vector2 moved = local - _pointerStartLocal;
    Vector2 p = _contentStart;
    if (_horizontal) p.x += moved.x;
    if (_vertical) p.y += moved.y;
    SetContentPosition(p);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    // Releasing another button leaves the drag running.
    if (eventData.button == 0) _dragging = false;
}

std::optional<Rect> ScrollRect::ScreenRect() const {
    RectTransform* rt = GetGameObject() ? GetGameObject()->GetComponent<RectTransform>() : nullptr;
    return rt ? rt->ScreenRect() : std::nullopt;
}

void ScrollRect::DumpFields(nlohmann::json& fields) const {
    Vector2 p = ContentPosition();
    fields["contentPosition"] = {p.x, p.y};
    fields["horizontal"] = _horizontal;
    fields["vertical"] = _vertical;
    fields["dragging"] = _dragging;
}

}  // namespace Engine
