#pragma once
// A scroll view: dragging over it moves its content rectangle (horizontally and/or vertically) by the
// pointer's movement in canvas units. Unrestricted lets the content go anywhere; Clamped keeps it
// covering the viewport (or, when smaller, inside it). No elasticity, no inertia: the content stops where
// the finger leaves it. Other components on the same object receive the same drag events (page snapping).
#include <optional>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

class RectLayout;

enum class MovementType { Unrestricted, Clamped };

class ScrollView : public Cloneable<ScrollView>, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    void Awake() override;
    void OnDisable() override { _dragging = false; }

    RectLayout* Content() const { return _content.Get(); }
    void SetContent(RectLayout* content) { _content = content; }
    // The visible window (its own rect when none is set).
    RectLayout* Viewport() const;
    void SetViewport(RectLayout* viewport) { _viewport = viewport; }
    bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool v) { _horizontal = v; }
    bool Vertical() const { return _vertical; }
    void SetVertical(bool v) { _vertical = v; }
    MovementType GetMovementType() const { return _movementType; }
    void SetMovementType(MovementType t) { _movementType = t; }

    // The content's anchored position.
    Vector2 ContentPosition() const;
    void SetContentPosition(Vector2 p);
    bool IsDragging() const { return _dragging; }

    // Raised with the content position whenever a drag or SetContentPosition moves it.
    UIEvent<Vector2>& OnValueChanged() { return _onValueChanged; }

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

    std::optional<Rect> ScreenRect() const override;
    void DumpFields(nlohmann::json& fields) const override;

private:
    bool LocalPointer(Vector2 screen, Vector2& local) const;
    Vector2 Clamp(Vector2 position) const;

    Handle<RectLayout> _content;
    Handle<RectLayout> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    MovementType _movementType = MovementType::Clamped;
    bool _dragging = false;
    Vector2 _pointerStartLocal;
    Vector2 _contentStart;
    UIEvent<Vector2> _onValueChanged;
};

}  // namespace Engine
