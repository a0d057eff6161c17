#pragma once
// The outline of one knitted band of a manikin's body in the band's local space: a slice of the
// body between two heights whose half width runs from the bottom value to the top value with
// an optional bulge in the middle, and the rows of stitches knitted into it.
#include <vector>

#include "engine/Math.h"

namespace Woolvane {

struct KnitBand {
    float bottomY = 0.f;
    float topY = 0.25f;
    float bottomHalfWidth = 0.42f;
    float topHalfWidth = 0.38f;
    // Extra half width at mid height (a rounder belly); negative pinches the band.
    float bulge = 0.f;
    // Radius of the band's corners.
    float cornerRadius = 0.04f;
    // Rows of stitches from bottom to top and the wanted stitch width.
    int rows = 3;
    float stitchWidth = 0.085f;

    float Height() const { return topY - bottomY; }
    float RowHeight() const { return rows > 0 ? Height() / static_cast<float>(rows) : Height(); }
    float HalfWidthAt(float y) const;

    // Knot positions in knitting order: row by row from the bottom, the rows alternating in
    // direction (left to right, then right to left), each knot at the middle of its stitch.
    std::vector<Engine::Vector3> MakeKnots() const;

    // The closed outline of the part of the band between heights y0 and y1 and between x
    // limits xa and xb (clipped to the band's sides), counter-clockwise, with rounded corners
    // where the slice meets the band's own corners.
    std::vector<Engine::Vector2> SliceOutline(float y0, float y1, float xa, float xb) const;
    // The whole band.
    std::vector<Engine::Vector2> Outline() const { return SliceOutline(bottomY, topY, -1e6f, 1e6f); }
    // One side of the band from bottom to top (sign -1: left, +1: right).
    std::vector<Engine::Vector2> Side(float sign, int samples = 6) const;
};

}  // namespace Woolvane
