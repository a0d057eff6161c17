/*
 * Finds which flat shapes a ray hits. Enabled colliders sit in one shared list, which Physics
 * walks. For each, Collider::Raycast meets the ray with the plane of constant z through the
 * object's position, then asks the shape's ContainsPlanar whether that point is inside. Physics
 * orders or picks the hits by distance.
 */
#include "engine/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"

namespace Engine {
namespace {

std::vector<Collider*>& Registry() {
    static std::vector<Collider*> colliders;
    return colliders;
}

}  // namespace

const std::vector<Collider*>& Collider::Active() { return Registry(); }

void Collider::OnEnable() { Registry().push_back(this); }

void Collider::OnDisable() { std::erase(Registry(), this); }

bool Collider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    if (std::fabs(ray.direction.z) < 1e-7f) return false;
    float planeZ = GetTransform().Position().z;
    // The direction has unit length, so t is a distance and compares directly with maxDistance.
    // From z = -10 towards a plane at z = 5 with direction z = 1, t is 15.
    float t = (planeZ - ray.origin.z) / ray.direction.z;
    if (t < 0.f || t > maxDistance) return false;
    Vector3 point = ray.GetPoint(t);
    if (!ContainsPlanar(point)) return false;
    hit = {const_cast<Collider*>(this), point, t};
    return true;
}

std::optional<Rect> Collider::ScreenRect() const {
    Camera* camera = Camera::Main();
    if (!camera) return std::nullopt;
    Rect b = Bounds();
    float z = GetTransform().Position().z;
    Vector3 a = camera->WorldToScreenPoint({b.x, b.y, z});
    Vector3 c = camera->WorldToScreenPoint({b.XMax(), b.YMax(), z});
    // The minimum and absolute values keep the rectangle's size positive when a turned camera
    // swaps the two corners.
    return Rect{std::min(a.x, c.x), std::min(a.y, c.y), std::fabs(c.x - a.x), std::fabs(c.y - a.y)};
}

Rect BoxCollider::Bounds() const {
    const Transform& t = GetTransform();
    Vector3 s = t.LossyScale();
    Vector3 center = t.TransformPoint({_center.x, _center.y, 0});
    float w = std::fabs(_size.x * s.x), h = std::fabs(_size.y * s.y);
    return {center.x - w / 2, center.y - h / 2, w, h};
}

bool BoxCollider::ContainsPlanar(Vector3 world) const {
    // Going to local space undoes position, rotation and scale, so the unscaled size can be
    // compared. The small margin counts points on the edge as inside despite rounding.
    Vector3 local = GetTransform().InverseTransformPoint(world);
    return std::fabs(local.x - _center.x) <= _size.x / 2 + 1e-5f && std::fabs(local.y - _center.y) <= _size.y / 2 + 1e-5f;
}

Rect CircleCollider::Bounds() const {
    const Transform& t = GetTransform();
    Vector3 s = t.LossyScale();
    Vector3 center = t.TransformPoint({_center.x, _center.y, 0});
    // The larger axis scale wins, so the shape stays a circle: radius 0.5 under scale (2, 3) gives
    // 1.5.
    float r = _radius * std::max(std::fabs(s.x), std::fabs(s.y));
    return {center.x - r, center.y - r, 2 * r, 2 * r};
}

bool CircleCollider::ContainsPlanar(Vector3 world) const {
    Rect b = Bounds();
    Vector2 c = b.Center();
    // Bounds is two radii wide, so half its width is the scaled radius again.
    float r = b.width / 2;
    float dx = world.x - c.x, dy = world.y - c.y;
    return dx * dx + dy * dy <= r * r + 1e-5f;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance) {
    std::vector<RaycastHit> hits;
    for (Collider* c : Collider::Active()) {
        RaycastHit hit;
        if (c->IsActiveAndEnabled() && c->Raycast(ray, maxDistance, hit)) hits.push_back(hit);
    }
    std::stable_sort(hits.begin(), hits.end(), [](auto& a, auto& b) { return a.distance < b.distance; });
    return hits;
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance) {
    std::optional<RaycastHit> best;
    for (Collider* c : Collider::Active()) {
        RaycastHit hit;
        // The strict comparison lets the first enabled collider win a tie, the same one RaycastAll
        // puts first.
        if (c->IsActiveAndEnabled() && c->Raycast(ray, maxDistance, hit) && (!best || hit.distance < best->distance))
            best = hit;
    }
    return best;
}

}  // namespace Engine
