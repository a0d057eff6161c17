/*
 * Checks the 2D affine transform against points worked out by hand and against the full matrix
 * path, comparing x and y within 1e-4.
 */
#include <gtest/gtest.h>

#include "engine/Affine2D.h"

using namespace Engine;

namespace {

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

TEST(Affine2DTest, ScalesThenRotatesThenMovesAndInverts) {
    Affine2D m = Affine2D::TRS({10, 20}, 90.f, {2, 3});
    // (1, 1) -> scaled (2, 3) -> turned a quarter counter-clockwise (-3, 2) -> moved (7, 22)
    ExpectNear(m.Apply(Vector2{1, 1}), {7, 22});
    // A direction takes the scale and the turn but not the move: (1, 0) becomes (2, 0), then (0,
    // 2), with no (10, 20) added.
    ExpectNear(m.ApplyVector(Vector2{1, 0}), {0, 2});
    ExpectNear(m.Inverse().Apply(m.Apply(Vector2{-4.5f, 8})), {-4.5f, 8});
    // The right factor applies first: (1, 1) is doubled, then moved to (7, 2). Swapped factors
    // would give (12, 2).
    ExpectNear((Affine2D::Translation({5, 0}) * Affine2D::Scale({2, 2})).Apply(Vector2{1, 1}), {7, 2});
    Affine2D singular = Affine2D::Scale({0, 1});
    ExpectNear(singular.Inverse().Apply(Vector2{3, 4}), {3, 4});  // identity rather than infinities
}

TEST(Affine2DTest, MatchesTheXYPartOfAMatrix) {
    Matrix4x4 trs = Matrix4x4::TRS({3, -2, 7}, Quaternion::Euler({0, 0, 30}), {2, 2, 1});
    Affine2D flat = Affine2D::FromMatrix(trs);
    const Vector3 points[] = {{1, 0, 0}, {0, 5, 0}, {-2, 3, 0}};
    Vector2 out[3];
    TransformPoints(trs, points, out);
    for (int i = 0; i < 3; ++i) ExpectNear(flat.Apply(points[i].XY()), out[i]);
}

}  // namespace
