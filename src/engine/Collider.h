#pragma once
// Colliders for picking: flat shapes in their object's x-y plane, hit by rays from cameras.
#include <optional>
#include <vector>

#include "engine/Camera.h"
#include "engine/Component.h"

namespace Engine {

class Collider;

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    float distance = 0.f;
};

class Collider : public Component {
public:
    // World-space bounds in the x-y plane.
    virtual Rect Bounds() const = 0;
    // True when the ray meets the shape within maxDistance.
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const;

    void OnEnable() override;
    void OnDisable() override;
    std::optional<Rect> ScreenRect() const override;

    // Enabled colliders on active objects.
    static const std::vector<Collider*>& Active();

protected:
    // The world point lies in the collider's plane; is it inside the shape?
    virtual bool ContainsPlanar(Vector3 world) const = 0;
};

class BoxCollider : public Cloneable<BoxCollider, Collider> {
public:
    Vector2 Center() const { return _center; }
    void SetCenter(Vector2 c) { _center = c; }
    Vector2 Size() const { return _size; }
    void SetSize(Vector2 s) { _size = s; }
    Rect Bounds() const override;

protected:
    bool ContainsPlanar(Vector3 world) const override;

private:
    Vector2 _center{};
    Vector2 _size{1, 1};
};

class CircleCollider : public Cloneable<CircleCollider, Collider> {
public:
    Vector2 Center() const { return _center; }
    void SetCenter(Vector2 c) { _center = c; }
    float Radius() const { return _radius; }
    void SetRadius(float r) { _radius = r; }
    Rect Bounds() const override;

protected:
    bool ContainsPlanar(Vector3 world) const override;

private:
    Vector2 _center{};
    float _radius = 0.5f;
};

class Physics {
public:
    // The nearest hit along the ray among enabled colliders on active objects.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance);
    // Every hit, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance);
};

}  // namespace Engine
