/*
 * Computes a rectangle from its parent's and writes the place of its pivot to the local x and y of
 * the Transform. Setters call Sync before they change a value, to take in a direct move of the
 * transform, and then Changed, which places this rect and those below it. Sizes are cached against
 * a counter shared by all rects and the hierarchy's version, so a read climbs to the parents only
 * after one of these has moved on. World and screen queries bring the chain of parents up to date
 * before they read the world matrix.
 */
#include "engine/ui/RectLayout.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Camera.h"
#include "engine/Changes.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"

namespace Engine {
namespace {

Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

nlohmann::json Json(Vector2 v) { return {v.x, v.y}; }

}  // namespace

RectLayout* RectLayout::Ensure(GameObject& object) {
    if (auto* rt = object.GetComponent<RectLayout>()) return rt;
    return object.AddComponent<RectLayout>();
}

void RectLayout::Awake() {
    // The first Sync takes the transform's present place as the anchored position, so adding the
    // component does not move the object.
    Sync();
    TouchChildren();
}

void RectLayout::OnDestroy() { TouchChildren(); }

void RectLayout::TouchChildren() const {
    if (GameObject* o = GetGameObject())
        for (int i = 0; i < o->ChildCount(); ++i) o->Child(i)->GetTransform().Touched();
}

RectLayout* RectLayout::ParentRect() const {
    GameObject* o = GetGameObject();
    return _parent.Get(o ? o->Parent() : nullptr);
}

// A child without a RectLayout is left out, so rects further below it are not reached by the
// layout walks that start here.
const std::vector<Handle<RectLayout>>& RectLayout::ChildLayouts() const {
    if (_childrenVersion != GameObject::HierarchyVersion()) {
        _children.clear();
        if (GameObject* o = GetGameObject())
            for (int i = 0; i < o->ChildCount(); ++i)
                if (auto* rt = o->Child(i)->GetComponent<RectLayout>()) _children.emplace_back(rt);
        _childrenVersion = GameObject::HierarchyVersion();
    }
    return _children;
}

Vector2 RectLayout::Size() const {
    // One counter serves all rects: a size change anywhere makes each of them compute again at its
    // next read, which also covers a change in a parent.
    if (_sizeEpoch == s_sizeEpoch && _sizeHierarchy == GameObject::HierarchyVersion()) return _size;
    RectLayout* parent = ParentRect();
    Vector2 parentSize = parent ? parent->Size() : Vector2{};
    // In an 800 x 600 parent, anchors (0, 0) to (1, 0.5) and delta (-20, 40) give 780 x 340.
    // Without a parent rect the size is the delta alone.
    _size = Mul(parentSize, _anchorMax - _anchorMin) + _sizeDelta;
    _sizeEpoch = s_sizeEpoch;
    _sizeHierarchy = GameObject::HierarchyVersion();
    return _size;
}

Rect RectLayout::GetRect() const {
    Vector2 size = Size();
    // A 200 x 100 rect with pivot (0.5, 1) starts at (-100, -100) and ends at y 0.
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

// The pivot also picks the point between the two anchors. In a 400 x 300 parent with a central
// pivot, anchors (0, 1) to (1, 1) and pivot (0.5, 1) give (0, 150), the middle of the top edge.
// Without a parent rect it is the origin.
Vector2 RectLayout::AnchorReference() const {
    RectLayout* parent = ParentRect();
    Rect p = parent ? parent->GetRect() : Rect{};
    Vector2 at = _anchorMin + Mul(_anchorMax - _anchorMin, _pivot);
    return {p.x + p.width * at.x, p.y + p.height * at.y};
}

Rect RectLayout::RectInParent() const {
    Vector2 size = Size();
    Vector2 pivotAt = AnchorReference() + AnchoredPosition();
    return {pivotAt.x - _pivot.x * size.x, pivotAt.y - _pivot.y * size.y, size.x, size.y};
}

// Settles which side has changed. A local x, y that differs from _written was set from outside and
// becomes the anchored position; otherwise the anchored position holds and the transform follows
// the anchor point.
void RectLayout::Sync() const {
    if (!GetGameObject()) return;
    Transform& t = GetTransform();
    Vector3 local = t.LocalPosition();
    Vector2 reference = AnchorReference();
    if (!_synced || local.XY() != _written) {
        // First use, or the transform was moved directly: that placement is the anchored position now.
        _anchoredPosition = local.XY() - reference;
        _written = local.XY();
        _synced = true;
        return;
    }
    Vector2 wanted = reference + _anchoredPosition;
    if (wanted != _written) {
        t.SetLocalPosition({wanted.x, wanted.y, local.z});
        _written = wanted;
    }
}

// The chain ends at the first parent object without a RectLayout. A world matrix depends on the
// places of the parents too, so syncing this rect alone could leave it out of date.
void RectLayout::SyncWithParents() const {
    std::vector<const RectLayout*> chain;
    for (const RectLayout* r = this; r; r = r->ParentRect()) chain.push_back(r);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->Sync();
}

void RectLayout::ApplyLayout() const {
    Sync();
    if (!GetGameObject()) return;
    // By index: placing a rect can change nothing of the hierarchy, so the list stays as it is.
    const std::vector<Handle<RectLayout>>& children = ChildLayouts();
    for (size_t i = 0; i < children.size(); ++i)
        if (RectLayout* rt = children[i].Get()) rt->ApplyLayout();
}

void RectLayout::ApplyMarkedLayout() const {
    if (!GetGameObject()) return;
    Transform& t = GetTransform();
    if (!t.ChangedForLayout() && !t.ChangedBelowForLayout()) return;
    Sync();
    const std::vector<Handle<RectLayout>>& children = ChildLayouts();
    for (size_t i = 0; i < children.size(); ++i)
        if (RectLayout* rt = children[i].Get()) rt->ApplyMarkedLayout();
    // Comes last, so a mark put on this transform by the placing above is cleared as well.
    t.ClearLayoutMarks();
}

void RectLayout::Changed(bool resized) {
    // The anchor point moved (or the size changed): place this rect and the ones below it again.
    Changes::Bump();
    // Must come before ApplyLayout: the rects below take their anchor points from this size and
    // would otherwise get the cached one.
    if (resized) ++s_sizeEpoch;
    // The layout wins over the transform here. The setters have already taken in a direct move
    // through Sync, so the anchored position is written without asking again.
    Vector2 wanted = AnchorReference() + _anchoredPosition;
    if (GetGameObject()) {
        Transform& t = GetTransform();
        Vector3 local = t.LocalPosition();
        if (wanted != local.XY()) t.SetLocalPosition({wanted.x, wanted.y, local.z});
        _written = wanted;
        _synced = true;
    }
    ApplyLayout();
}

Vector2 RectLayout::AnchoredPosition() const {
    Sync();
    return _anchoredPosition;
}

void RectLayout::SetAnchoredPosition(Vector2 v) {
    // Has to precede the comparison. If the transform was moved by 10 from an anchored position of
    // 0, setting 0 must move it back, and the old stored value would make the call look needless.
    Sync();
    if (v == _anchoredPosition) return;
    _anchoredPosition = v;
    Changed(false);  // the rects below keep their sizes
}

void RectLayout::SetAnchorMin(Vector2 v) {
    // Before the first Sync even an equal value goes on, so that the rect gets placed.
    if (v == _anchorMin && _synced) return;
    // A direct move is measured against the old anchors. After that the anchored position is kept,
    // so the rect itself shifts along with its anchor point.
    Sync();
    _anchorMin = v;
    Changed();
}

void RectLayout::SetAnchorMax(Vector2 v) {
    if (v == _anchorMax && _synced) return;
    Sync();
    _anchorMax = v;
    Changed();
}

void RectLayout::SetAnchors(Vector2 min, Vector2 max) {
    if (min == _anchorMin && max == _anchorMax && _synced) return;
    Sync();
    _anchorMin = min;
    _anchorMax = max;
    Changed();
}

void RectLayout::SetPivot(Vector2 v) {
    if (v == _pivot && _synced) return;
    Sync();
    _pivot = v;
    Changed();
}

void RectLayout::SetSizeDelta(Vector2 v) {
    if (v == _sizeDelta && _synced) return;
    Sync();
    _sizeDelta = v;
    Changed();
}

// With anchors on the parent's corners, the anchor point lies at this rect's own pivot fraction of
// the parent, so zero offsets cover the parent for any pivot.
void RectLayout::StretchToParent() {
    Sync();
    _anchorMin = {0, 0};
    _anchorMax = {1, 1};
    _sizeDelta = {0, 0};
    _anchoredPosition = {0, 0};
    Changed();
}

std::array<Vector3, 4> RectLayout::GetWorldCorners() const {
    SyncWithParents();
    Rect r = GetRect();
    Matrix4x4 m = GetTransform().LocalToWorldMatrix();
    return {m.MultiplyPoint({r.x, r.y, 0}), m.MultiplyPoint({r.x, r.YMax(), 0}),
            m.MultiplyPoint({r.XMax(), r.YMax(), 0}), m.MultiplyPoint({r.XMax(), r.y, 0})};
}

Canvas* RectLayout::GetCanvas() const { return _canvas.GetInParent(GetGameObject()); }

Canvas* RectLayout::RootCanvas() const {
    Canvas* c = GetCanvas();
    return c ? c->RootCanvas() : nullptr;
}

Vector2 RectLayout::WorldToScreen(Vector3 world, const Camera* camera) {
    if (!camera) return world.XY();
    return camera->WorldToScreenPoint(world).XY();
}

// Maps the origin and one unit step along each axis; the two differences are the columns of the
// mapping and the mapped origin is its offset.
Affine2D RectLayout::LocalToScreen(const Camera* camera) const {
    SyncWithParents();
    Matrix4x4 m = GetTransform().LocalToWorldMatrix();
    Vector2 origin = WorldToScreen(m.MultiplyPoint({0, 0, 0}), camera);
    Vector2 x = WorldToScreen(m.MultiplyPoint({1, 0, 0}), camera) - origin;
    Vector2 y = WorldToScreen(m.MultiplyPoint({0, 1, 0}), camera) - origin;
    return {x.x, x.y, y.x, y.y, origin.x, origin.y};
}

Rect RectLayout::ScreenBox(const Camera* camera) const {
    const Rect local = GetRect();
    const Affine2D toScreen = LocalToScreen(camera);
    const Vector2 a = toScreen.Apply({local.x, local.y});
    const Vector2 b = toScreen.Apply({local.XMax(), local.YMax()});
    // A mirrored rect swaps its corners: with a.x = 50 and b.x = -50 the box still starts at -50
    // and is 100 wide.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

bool RectLayout::ScreenPointToLocalPoint(Vector2 screen, const Camera* camera, Vector2& local) const {
    SyncWithParents();
    const Transform& t = GetTransform();
    Vector3 origin, direction;
    if (camera) {
        Ray ray = camera->ScreenPointToRay(screen);
        origin = ray.origin;
        direction = ray.direction;
    } else {
        origin = {screen.x, screen.y, 0.f};
        direction = {0.f, 0.f, 1.f};
    }
    Vector3 normal = t.Rotation() * Vector3::Forward();
    float facing = Vector3::Dot(direction, normal);
    // The line of sight runs along the plane, so there is no single hit and the division below
    // would blow up.
    if (std::fabs(facing) < 1e-6f) return false;
    float distance = Vector3::Dot(t.Position() - origin, normal) / facing;
    // Without a camera the line starts at z 0, and a rect at a negative z is still hit, so a
    // negative distance counts there.
    if (camera && distance < 0.f) return false;  // behind the camera
    Vector3 hit = origin + direction * distance;
    local = t.InverseTransformPoint(hit).XY();
    // local has been written even when this returns false, so callers should use it only on true.
    return std::isfinite(local.x) && std::isfinite(local.y);
}

bool RectLayout::ContainsScreenPoint(Vector2 screen, const Camera* camera) const {
    Vector2 local;
    return ScreenPointToLocalPoint(screen, camera, local) && GetRect().Contains(local);
}

std::optional<Rect> RectLayout::ScreenRect() const {
    GameObject* o = GetGameObject();
    if (!o || !o->ActiveInHierarchy()) return std::nullopt;
    Canvas* root = RootCanvas();
    if (!root) return std::nullopt;
    const Camera* camera = root->EventCamera();
    auto corners = GetWorldCorners();
    float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    // Taking all four corners gives a rotated rect its full bounding box, which two opposite
    // corners would not.
    for (const Vector3& c : corners) {
        Vector2 s = WorldToScreen(c, camera);
        minX = std::min(minX, s.x);
        minY = std::min(minY, s.y);
        maxX = std::max(maxX, s.x);
        maxY = std::max(maxY, s.y);
    }
    return Rect{minX, minY, maxX - minX, maxY - minY};
}

void RectLayout::DumpFields(nlohmann::json& fields) const {
    fields["anchorMin"] = Json(_anchorMin);
    fields["anchorMax"] = Json(_anchorMax);
    fields["pivot"] = Json(_pivot);
    // Read through the getter, so a direct move of the transform shows in the dump.
    fields["anchoredPosition"] = Json(AnchoredPosition());
    fields["sizeDelta"] = Json(_sizeDelta);
}

}  // namespace Engine
