#pragma once
// A 2D affine transform (x' = a*x + c*y + tx, y' = b*x + d*y + ty) for placing shapes on screen.
#include <span>

#include "engine/Math.h"

namespace Engine {

struct Affine2D {
    float a = 1.f, b = 0.f, c = 0.f, d = 1.f, tx = 0.f, ty = 0.f;

    static Affine2D Identity() { return {}; }
    static Affine2D Translation(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    // Counter-clockwise in the y-up screen convention.
    static Affine2D Rotation(float degrees);
    static Affine2D Scale(Vector2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    // Scale, then rotate, then translate.
    static Affine2D TRS(Vector2 t, float degrees, Vector2 s);
    // The x/y part of a 4x4 transform (z is dropped).
    static Affine2D FromMatrix(const Matrix4x4& m);

    Affine2D operator*(const Affine2D& o) const;  // this after o
    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    void Apply(std::span<Vector2> points) const;
    Affine2D Inverse() const;  // identity when singular
};

// Screen points from world points through a 4x4 matrix (e.g. view-projection-to-pixels), x and y kept.
void TransformPoints(const Matrix4x4& m, std::span<const Vector3> in, std::span<Vector2> out);

}  // namespace Engine
