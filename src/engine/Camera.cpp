/*
 * Converts between world, viewport and screen points for orthographic cameras and keeps the shared
 * list of enabled ones. Going out to the screen, Projection captures the mapping once and
 * ScreenProjection applies it. Coming back, a pixel becomes a viewport fraction, then a
 * camera-local point, then a world point through the transform. OnEnable and OnDisable maintain
 * the list that Main and AllCameras read.
 */
#include "engine/Camera.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Screen.h"

namespace Engine {

namespace {

// The enabled cameras on active objects, in the order they were enabled: asked for several
// times a frame, so kept rather than searched for.
std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

}  // namespace

void Camera::OnEnable() { EnabledCameras().push_back(this); }

void Camera::OnDisable() { std::erase(EnabledCameras(), this); }

Camera* Camera::Main() {
    for (Camera* c : EnabledCameras())
        if (c->GetGameObject()->Tag() == "MainCamera") return c;
    return nullptr;
}

std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> out = EnabledCameras();
    // Sorts a copy, so the enable order Main depends on stays as it is; equal depths keep that
    // order.
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->_depth < b->_depth; });
    return out;
}

Rect Camera::PixelRect() const {
    float w = static_cast<float>(Screen::Width()), h = static_cast<float>(Screen::Height());
    return {_viewport.x * w, _viewport.y * h, _viewport.width * w, _viewport.height * h};
}

float Camera::Aspect() const {
    Rect r = PixelRect();
    return r.height > 0 ? r.width / r.height : 1.f;
}

float Camera::PixelsPerUnit() const {
    // The floor keeps the division below from meeting zero. With a 960 pixel high viewport and
    // size 5 the result is 960 / 10 = 96.
    float size = _orthographicSize > Mathf::Epsilon ? _orthographicSize : Mathf::Epsilon;
    return PixelRect().height / (2.f * size);
}

ScreenProjection Camera::Projection() const {
    ScreenProjection p;
    p.worldToCamera = GetTransform().WorldToLocalMatrix();
    p.pixels = PixelRect();
    p.halfHeight = _orthographicSize > Mathf::Epsilon ? _orthographicSize : Mathf::Epsilon;
    p.halfWidth = p.halfHeight * (p.pixels.height > 0 ? p.pixels.width / p.pixels.height : 1.f);
    return p;
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    float size = _orthographicSize;
    float halfW = size * Aspect();
    // Viewport 0..1 becomes -1..1 about the centre: x = 0.75 gives 0.5, half way from the centre
    // to the right edge.
    Vector3 local{(v.x * 2.f - 1.f) * halfW, (v.y * 2.f - 1.f) * size, v.z};
    return GetTransform().TransformPoint(local);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    Rect r = PixelRect();
    float vx = r.width > 0 ? (screen.x - r.x) / r.width : 0.f;
    float vy = r.height > 0 ? (screen.y - r.y) / r.height : 0.f;
    return ViewportToWorldPoint({vx, vy, screen.z});
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    Vector3 origin = ScreenToWorldPoint({screen.x, screen.y, _near});
    // The direction does not depend on the screen point; only the origin moves, so rays of one
    // camera run parallel.
    Vector3 forward = (GetTransform().Rotation() * Vector3::Forward()).Normalized();
    return {origin, forward};
}

void Camera::DumpFields(nlohmann::json& fields) const {
    Vector3 p = GetTransform().Position();
    fields["orthographicSize"] = _orthographicSize;
    fields["position"] = {p.x, p.y, p.z};
    fields["farClipPlane"] = _far;
    fields["enabled"] = Enabled();
}

bool RaycastPlaneZ0(const Ray& ray, Vector3& hit, float& distance) {
    if (std::fabs(ray.direction.z) < 1e-7f) return false;
    float t = -ray.origin.z / ray.direction.z;
    // hit and distance are written only on success. From z = -10 with direction z = 1, t is 10.
    if (t < 0.f) return false;
    distance = t;
    hit = ray.GetPoint(t);
    return true;
}

}  // namespace Engine
