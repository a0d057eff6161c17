/*
 * Composes and inverts 2D affine transforms and maps points through them or through a 4x4 matrix.
 */
#include "engine/Affine2D.h"

#include <algorithm>

namespace Engine {

Affine2D Affine2D::Rotation(float degrees) {
    float r = degrees * Mathf::Deg2Rad;
    float cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
}

Affine2D Affine2D::TRS(Vector2 t, float degrees, Vector2 s) { return Translation(t) * Rotation(degrees) * Scale(s); }

Affine2D Affine2D::FromMatrix(const Matrix4x4& m) { return {m.m[0], m.m[1], m.m[4], m.m[5], m.m[12], m.m[13]}; }

Affine2D Affine2D::operator*(const Affine2D& o) const {
    // The translation of o passes through this transform's linear part before tx and ty are added,
    // so the order of the factors matters.
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

void Affine2D::Apply(std::span<Vector2> points) const {
    for (Vector2& p : points) p = Apply(p);
}

Affine2D Affine2D::Inverse() const {
    float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) return {};
    float id = 1.f / det;
    Affine2D r{d * id, -b * id, -c * id, a * id, 0, 0};
    // Undoes the translation in the inverted axes: a scale of 2 with tx = 6 gives r.a = 0.5 and
    // r.tx = -3.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

void TransformPoints(const Matrix4x4& m, std::span<const Vector3> in, std::span<Vector2> out) {
    // Surplus points in the longer span are left alone.
    size_t n = std::min(in.size(), out.size());
    for (size_t i = 0; i < n; ++i) out[i] = m.MultiplyPoint(in[i]).XY();
}

}  // namespace Engine
