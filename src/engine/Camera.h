#pragma once
// Orthographic cameras: world <-> screen <-> viewport conversion and rays through screen points.
// A camera looks along its transform's forward (+z) with +y up; world units map to pixels by
// the orthographic size (half the view height in world units).
#include <vector>

#include "engine/Changes.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace Engine {

struct Ray {
    Vector3 origin;
    Vector3 direction;  // unit length
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// A camera's world-to-screen mapping as it stands, to map many points without working it out for each.
struct ScreenProjection {
    Matrix4x4 worldToCamera;
    float halfWidth = 1.f, halfHeight = 1.f;  // of the view, in world units
    Rect pixels;                              // the viewport

    Vector3 WorldToViewport(Vector3 world) const {
        Vector3 local = worldToCamera.MultiplyPoint(world);
        return {(local.x / halfWidth + 1.f) * 0.5f, (local.y / halfHeight + 1.f) * 0.5f, local.z};
    }
    Vector3 WorldToScreen(Vector3 world) const {
        Vector3 v = WorldToViewport(world);
        return {pixels.x + v.x * pixels.width, pixels.y + v.y * pixels.height, v.z};
    }
};

class Camera : public Cloneable<Camera> {
public:
    // The enabled camera tagged "MainCamera" (the first enabled), or null.
    static Camera* Main();
    // Enabled cameras on active objects, by depth then the order they were enabled in.
    static std::vector<Camera*> AllCameras();

    void OnEnable() override;
    void OnDisable() override;

    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) {
        _orthographicSize = size;
        Changes::Bump();
    }
    float NearClipPlane() const { return _near; }
    void SetNearClipPlane(float v) {
        _near = v;
        Changes::Bump();
    }
    float FarClipPlane() const { return _far; }
    void SetFarClipPlane(float v) {
        _far = v;
        Changes::Bump();
    }
    float Depth() const { return _depth; }
    void SetDepth(float d) {
        _depth = d;
        Changes::Bump();
    }
    Color BackgroundColor() const { return _background; }
    void SetBackgroundColor(Color c) {
        _background = c;
        Changes::Bump();
    }
    bool ClearsBackground() const { return _clears; }
    void SetClearsBackground(bool clears) {
        _clears = clears;
        Changes::Bump();
    }
    // Layers this camera draws (bit per GameObject layer).
    unsigned CullingMask() const { return _cullingMask; }
    void SetCullingMask(unsigned mask) {
        _cullingMask = mask;
        Changes::Bump();
    }
    bool SeesLayer(int layer) const { return layer >= 0 && layer < 32 && (_cullingMask >> layer) & 1u; }
    // Normalised viewport rectangle within the screen (default the whole screen).
    Rect ViewportRect() const { return _viewport; }
    void SetViewportRect(Rect r) {
        _viewport = r;
        Changes::Bump();
    }

    // Pixel rectangle of the viewport and its aspect (width / height).
    Rect PixelRect() const;
    float Aspect() const;

    // Screen points are pixels with origin bottom left; z of a screen point is the distance
    // in front of the camera.
    Vector3 WorldToScreenPoint(Vector3 world) const { return Projection().WorldToScreen(world); }
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const { return Projection().WorldToViewport(world); }
    ScreenProjection Projection() const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    // A ray from the near plane through the screen point, along the camera's forward.
    Ray ScreenPointToRay(Vector2 screen) const;
    // Pixels per world unit.
    float PixelsPerUnit() const;

    void DumpFields(nlohmann::json& fields) const override;

private:
    float _orthographicSize = 5.f;
    float _near = 0.3f;
    float _far = 1000.f;
    float _depth = 0.f;
    Color _background{0.f, 0.f, 0.f, 1.f};
    bool _clears = true;
    unsigned _cullingMask = 0xFFFFFFFFu;
    Rect _viewport{0, 0, 1, 1};
};

// Where a ray meets the plane z = 0; false when it runs parallel to it or points away.
bool RaycastPlaneZ0(const Ray& ray, Vector3& hit, float& distance);

}  // namespace Engine
