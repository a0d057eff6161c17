/*
 * Turns a band's few measures into points for drawing. HalfWidthAt is the one profile that the
 * knots, the slices and the sides all read, so they agree on where the edge lies. SliceOutline
 * walks round the clipped shape, marks which corners belong to the band itself and passes them to
 * RoundCorners. Nothing is cached: each call computes its points anew from the current fields.
 */
#include "kit/KnitBand.h"

#include <algorithm>
#include <cmath>

namespace Woolvane {

using Engine::Vector2;
using Engine::Vector3;

namespace {

constexpr int SideSamples = 5;
constexpr int CornerSegments = 4;

struct Corner {
    Vector2 point;
    bool round;
};

// Replaces every corner marked round by a quadratic curve through its neighbours' directions.
std::vector<Vector2> RoundCorners(const std::vector<Corner>& corners, float radius) {
    std::vector<Vector2> out;
    const size_t n = corners.size();
    out.reserve(n + CornerSegments * 4);
    for (size_t i = 0; i < n; ++i) {
        const Corner& c = corners[i];
        // A corner left sharp gives one point; a rounded one gives CornerSegments + 1, that is 5.
        if (!c.round || radius <= 0.f) {
            out.push_back(c.point);
            continue;
        }
        // The modulo closes the ring: the first corner's neighbour before it is the last one.
        Vector2 a = corners[(i + n - 1) % n].point;
        Vector2 b = corners[(i + 1) % n].point;
        Vector2 toA = a - c.point;
        Vector2 toB = b - c.point;
        float la = toA.Magnitude();
        float lb = toB.Magnitude();
        // A neighbour on the same spot gives no direction, and dividing by its length would fail.
        if (la < 1e-6f || lb < 1e-6f) {
            out.push_back(c.point);
            continue;
        }
        // Each curve takes at most half of an edge, so two rounded neighbours cannot overlap. On a
        // default band the first side sample is about 0.05 away, so the 0.04 radius shrinks to
        // about 0.025 along the side.
        Vector2 p1 = c.point + toA * (std::min(radius, la * 0.5f) / la);
        Vector2 p2 = c.point + toB * (std::min(radius, lb * 0.5f) / lb);
        for (int s = 0; s <= CornerSegments; ++s) {
            float t = static_cast<float>(s) / CornerSegments;
            float u = 1.f - t;
            out.push_back(p1 * (u * u) + c.point * (2.f * u * t) + p2 * (t * t));
        }
    }
    return out;
}

}  // namespace

// Heights outside the band take the value of the nearer end, and a band of no height uses the
// bottom width. The sine is 0 at both ends and 1 in the middle, so bulge leaves the end widths
// alone.
float KnitBand::HalfWidthAt(float y) const {
    float h = Height();
    float t = h > 0.f ? Engine::Mathf::Clamp01((y - bottomY) / h) : 0.f;
    return Engine::Mathf::LerpUnclamped(bottomHalfWidth, topHalfWidth, t) + bulge * std::sin(t * Engine::Mathf::Pi);
}

std::vector<Vector3> KnitBand::MakeKnots() const {
    std::vector<Vector3> knots;
    if (rows <= 0 || stitchWidth <= 0.f) return knots;
    float rowHeight = RowHeight();
    for (int r = 0; r < rows; ++r) {
        float y = bottomY + rowHeight * (static_cast<float>(r) + 0.5f);
        float span = 2.f * HalfWidthAt(y) * 0.94f;
        // The count is rounded and the cell then stretched to fit. The default bottom row has a
        // span of about 0.777, giving 9 stitches of about 0.086 instead of the wanted 0.085. A
        // narrow row still gets 3.
        int count = std::max(3, static_cast<int>(std::lround(span / stitchWidth)));
        float cell = span / static_cast<float>(count);
        for (int i = 0; i < count; ++i) {
            int column = (r % 2 == 0) ? i : count - 1 - i;
            knots.push_back({-span * 0.5f + cell * (static_cast<float>(column) + 0.5f), y, 0.f});
        }
    }
    return knots;
}

std::vector<Vector2> KnitBand::SliceOutline(float y0, float y1, float xa, float xb) const {
    y0 = std::max(y0, bottomY);
    y1 = std::min(y1, topY);
    if (y1 <= y0) return {};
    auto left = [&](float y) { return std::max(xa, -HalfWidthAt(y)); };
    auto right = [&](float y) { return std::min(xb, HalfWidthAt(y)); };
    // Given up only when the x limits leave nothing at both the lower and the upper edge.
    if (right(y0) <= left(y0) && right(y1) <= left(y1)) return {};

    const float eps = 1e-4f;
    bool roundBottom = std::fabs(y0 - bottomY) < eps;
    bool roundTop = std::fabs(y1 - topY) < eps;
    // A corner is rounded only where the x limit lies outside the band at both heights; a cut made
    // by xa or xb stays sharp, so neighbouring slices meet without a notch.
    bool leftFree = xa <= -HalfWidthAt(y0) && xa <= -HalfWidthAt(y1);
    bool rightFree = xb >= HalfWidthAt(y0) && xb >= HalfWidthAt(y1);

    std::vector<Corner> corners;
    corners.push_back({{left(y0), y0}, roundBottom && leftFree});
    corners.push_back({{right(y0), y0}, roundBottom && rightFree});
    for (int s = 1; s < SideSamples; ++s) {
        float y = y0 + (y1 - y0) * static_cast<float>(s) / SideSamples;
        corners.push_back({{right(y), y}, false});
    }
    corners.push_back({{right(y1), y1}, roundTop && rightFree});
    corners.push_back({{left(y1), y1}, roundTop && leftFree});
    for (int s = SideSamples - 1; s >= 1; --s) {
        float y = y0 + (y1 - y0) * static_cast<float>(s) / SideSamples;
        corners.push_back({{left(y), y}, false});
    }
    float radius = std::min(cornerRadius, (y1 - y0) * 0.5f);
    return RoundCorners(corners, radius);
}

std::vector<Vector2> KnitBand::Side(float sign, int samples) const {
    std::vector<Vector2> points;
    samples = std::max(1, samples);
    // Keeps the side's ends off the rounded corners: a default band runs from 0.024 to 0.226
    // instead of 0 to 0.25.
    float inset = std::min(cornerRadius, Height() * 0.5f) * 0.6f;
    for (int s = 0; s <= samples; ++s) {
        float y = bottomY + inset + (Height() - 2.f * inset) * static_cast<float>(s) / static_cast<float>(samples);
        points.push_back({sign * HalfWidthAt(y), y});
    }
    return points;
}

}  // namespace Woolvane
