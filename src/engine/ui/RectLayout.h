#pragma once
// Layout rectangle of a screen-interface object. Anchors (fractions of the parent's rectangle), a pivot
// (fraction of its own rectangle), an anchored position (pivot relative to the anchor point) and a size
// delta (size beyond the anchors' span) give the rectangle in the parent's space, as on every UI screen.
//
// Relation to Transform: the object's Transform stays the one source of world placement. The rect
// transform writes the transform's local x and y (the pivot's place in the parent's space, whose origin
// is the parent's pivot) whenever a value changes or the parent's rectangle changes, keeping local z,
// rotation and scale as they are. So world positions, tweens of positions and picking keep working.
// Moving the transform directly is also fine: the next read (or the canvases' layout pass) takes the new local
// x, y as the anchored position relative to the current anchor point.
//
// A rect layout keeps its parent's layout and the layouts of its children (found again only after the
// hierarchy changes) and its size (computed again only after a size, anchor or hierarchy change). A change of
// its size, anchors or pivot places the rects below it at once; the canvases' layout pass (Canvas::
// UpdateCanvases) visits only the rects whose transforms were marked since it last ran (moved, re-parented,
// switched on or off), so a frame in which nothing moved costs it nothing.
//
// Units are canvas units: pixels divided by the canvas scale factor (see ScreenScaler).
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Affine2D.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace Engine {

class Camera;
class Canvas;
class GameObject;

class RectLayout : public Cloneable<RectLayout> {
public:
    // The object's rect layout, added when it has none.
    static RectLayout* Ensure(GameObject& object);

    void Awake() override;
    void OnDestroy() override;

    Vector2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 v);
    Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 v);
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 v);
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 v);
    // Anchors stretched over the whole parent, no offsets: the common full-screen panel.
    void StretchToParent();

    // Size in canvas units: the parent's size times the anchors' span, plus the size delta.
    Vector2 Size() const;
    // The rectangle in its own local space (the pivot at the origin).
    Rect GetRect() const;
    // The rectangle in the parent's local space (origin at the parent's pivot).
    Rect RectInParent() const;
    // Corners in world space, in the order bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    // The rect layout of the parent object, or null.
    RectLayout* ParentRect() const;

    // The nearest canvas among this object and its parents, and the root canvas above it.
    Canvas* GetCanvas() const;
    Canvas* RootCanvas() const;

    // Screen point (pixels, origin bottom left) to a point of the rectangle's local space, seen through
    // camera (null: a screen-space overlay, where world units are pixels). False when the point's line of
    // sight misses the rectangle's plane.
    bool ScreenPointToLocalPoint(Vector2 screen, const Camera* camera, Vector2& local) const;
    bool ContainsScreenPoint(Vector2 screen, const Camera* camera) const;
    // Bounding box on screen, through the root canvas's camera; none when not on an active canvas.
    std::optional<Rect> ScreenRect() const override;
    // World point to screen pixels through the canvas's camera (null: overlay, world is pixels).
    static Vector2 WorldToScreen(Vector3 world, const Camera* camera);
    // The mapping of the rectangle's local space to screen pixels through camera (x and y; an
    // orthographic view keeps it affine).
    Affine2D LocalToScreen(const Camera* camera) const;
    // The rectangle in screen pixels as it is drawn through camera (an upright canvas keeps it a
    // rectangle).
    Rect ScreenBox(const Camera* camera) const;

    // Brings the transform's local position up to date for this object and every rect below it.
    void ApplyLayout() const;
    // The same for the rects below it whose transforms were marked since the last pass (see Transform), and
    // clears the marks.
    void ApplyMarkedLayout() const;
    // The rect layouts of the children, in sibling order.
    const std::vector<Handle<RectLayout>>& ChildLayouts() const;

    void DumpFields(nlohmann::json& fields) const override;

private:
    // Makes the transform's local x, y agree with the layout (see the header comment).
    void Sync() const;
    void SyncWithParents() const;
    Vector2 AnchorReference() const;
    // The anchor point moved (resized: the size may have changed too).
    void Changed(bool resized = true);
    // Children of the object are placed against another rect now (this one came or went).
    void TouchChildren() const;

    mutable CachedComponent<RectLayout> _parent;
    mutable CachedComponent<Canvas> _canvas;
    mutable std::vector<Handle<RectLayout>> _children;
    mutable std::uint64_t _childrenVersion = 0;
    mutable Vector2 _size{};
    mutable std::uint64_t _sizeEpoch = 0;      // s_sizeEpoch when _size was computed
    mutable std::uint64_t _sizeHierarchy = 0;  // and the hierarchy's version
    static inline std::uint64_t s_sizeEpoch = 1;  // counts the changes of any rect's size inputs

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100.f, 100.f};
    mutable Vector2 _anchoredPosition{};
    mutable Vector2 _written{};  // the local x, y last written to the transform
    mutable bool _synced = false;
};

}  // namespace Engine
