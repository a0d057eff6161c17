/*
 * Winds a line of points once in Rebuild and then shows a leading share of it. The fill drives
 * everything that moves: Follow turns it into a point count, and the pivot methods derive spin,
 * wobble and size from it. Points are stored relative to the last point's turn, so ToWorld and
 * Draw must apply that turn again before the pivot's. The setters for winding, radius and colours
 * only store values; points and gradient take them up at the next Rebuild.
 */
#include "meta/metaknit/BallOfThread.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/Renderer.h"
#include "engine/Transform.h"

namespace Woolvane {

using Engine::Color;
using Engine::Quaternion;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// A fixed permutation for the gradient noise.
int Hash(int x, int y) {
    // Unsigned arithmetic wraps by definition, so large or negative cell numbers are fine here.
    // The result lies in 0..255 and is the same on every run, which keeps the ball's shape
    // repeatable.
    unsigned h = static_cast<unsigned>(x) * 374761393u + static_cast<unsigned>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<int>((h ^ (h >> 16)) & 255u);
}

// The low three bits pick one of eight directions; the result is the dot product of that direction
// with the offset from the cell's corner.
float Gradient(int hash, float x, float y) {
    switch (hash & 7) {
        case 0: return x + y;
        case 1: return -x + y;
        case 2: return x - y;
        case 3: return -x - y;
        case 4: return x;
        case 5: return -x;
        case 6: return y;
        default: return -y;
    }
}

float Fade(float t) { return t * t * t * (t * (t * 6.f - 15.f) + 10.f); }

}  // namespace

float BallOfThread::Noise(float x, float y) {
    // Floor, not a plain cast, keeps the fraction in 0..1 below zero too: -0.25 falls in cell -1
    // with fraction 0.75.
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(x0);
    const float fy = y - static_cast<float>(y0);
    const float u = Fade(fx);
    const float v = Fade(fy);
    const float n00 = Gradient(Hash(x0, y0), fx, fy);
    const float n10 = Gradient(Hash(x0 + 1, y0), fx - 1.f, fy);
    const float n01 = Gradient(Hash(x0, y0 + 1), fx, fy - 1.f);
    const float n11 = Gradient(Hash(x0 + 1, y0 + 1), fx - 1.f, fy - 1.f);
    const float nx0 = n00 + (n10 - n00) * u;
    const float nx1 = n01 + (n11 - n01) * u;
    // Moves the signed sum to be centred on 0.5. At whole coordinates the corner's offset is zero,
    // so the result there is exactly 0.5.
    return std::clamp(0.5f + 0.5f * (nx0 + (nx1 - nx0) * v) * 0.7071f, 0.f, 1.f);
}

void BallOfThread::Rebuild() {
    n = PointsCount;
    l = PointsCount;
    // A rebuild also resets the fill to the whole line.
    a = 1.f;
    float rad2 = rad;
    std::vector<Vector3> world(static_cast<size_t>(n));
    Quaternion turn;
    for (int i = 0; i < n; ++i) {
        const float fi = static_cast<float>(i);
        const Quaternion p1 = Quaternion::Euler({0.f, angl.x * fi + 20.f * Noise(fi * 0.1f, 0.f), 0.f});
        const Quaternion p2 = Quaternion::Euler({0.f, 0.f, angl.y * fi + 20.f * Noise(fi * 0.1f, 0.5f)});
        const Quaternion ball = Quaternion::Euler({angl.z * fi, 0.f, 0.f});
        // Accumulates before the power is taken. With the default values the base goes from 0.02
        // to about 0.05, and the distance from the centre from about 0.044 to 0.091.
        rad2 += delta / 100000.f;
        turn = p1 * p2 * ball;
        world[static_cast<size_t>(i)] = turn * Vector3(0.f, 0.f, std::pow(rad2, pow));
    }
    _ballFinal = turn;
    const Quaternion toBall = _ballFinal.Inverse();
    points.resize(world.size());
    // Undoing the last turn puts the last point on the +z axis of the ball's own frame. _ballFinal
    // and points belong together and must change together.
    for (size_t i = 0; i < world.size(); ++i) points[i] = toBall * world[i];

    std::vector<Engine::Gradient::ColorKey> keys;
    for (const ColorPart& part : ballColors) keys.push_back({part.color, part.length});
    // Parts may come in any order; the stepped gradient needs them by rising length. With parts
    // ending at 0.3 and 1, position 0.2 takes the first colour and 0.5 the second.
    std::sort(keys.begin(), keys.end(), [](const auto& x, const auto& y) { return x.time < y.time; });
    if (keys.empty()) keys.push_back({Color::White(), 1.f});
    gradient.SetKeys(keys, {{1.f, 0.f}});
    gradient.SetMode(Engine::Gradient::Mode::Fixed);
    // A value that differs from the fill makes Follow recount.
    aOld = -1.f;
    Follow();
    DrawingChanged();
}

Quaternion BallOfThread::PivotRotation() const { return Quaternion::Euler({0.f, a * 1280.f, 0.f}); }

Vector3 BallOfThread::PivotOffset() const {
    // Each axis stays within 0.015 of the centre; the different second coordinates keep the three
    // from moving alike.
    return Vector3(Noise(a * 50.f, 0.f) - 0.5f, Noise(a * 50.f, 0.3f) - 0.5f, Noise(a * 50.f, 0.6f) - 0.5f) * 0.03f;
}

// Runs from a tenth of full size when empty to full size. At half fill, exponent 1 gives 0.55 and
// 0.7 gives about 0.65. A negative fill counts as zero, since its power could be NaN.
float BallOfThread::PivotScale() const { return std::pow(std::max(a, 0.f), _scaleExponent) * 0.9f + 0.1f; }

void BallOfThread::Follow() {
    if (a == aOld) return;
    // A fill of 0.5 shows 1500 of 3000 points. Only the count is clamped; the pivot's turn uses
    // the fill as it is.
    l = static_cast<int>(std::nearbyint(std::clamp(a, 0.f, 1.f) * static_cast<float>(n)));
    aOld = a;
}

Vector3 BallOfThread::ToWorld(Vector3 ballLocal) const {
    const Vector3 pivot = PivotRotation() * (_ballFinal * ballLocal) * PivotScale() + PivotOffset();
    return GetTransform().TransformPoint(pivot);
}

Vector3 BallOfThread::EndPosition() const {
    if (points.empty() || l <= 0) return GetTransform().Position();
    return ToWorld(points[static_cast<size_t>(std::min(l, n) - 1)]);
}

void BallOfThread::Awake() { Rebuild(); }

void BallOfThread::Update() { Follow(); }

void BallOfThread::Draw(const Engine::DrawContext& context) {
    if (points.empty() || l <= 0) return;
    Follow();
    const int shown = std::min(l, n);
    const Vector2 center = context.ToScreen(GetTransform().TransformPoint(PivotOffset()));
    // The same growth formula as in Rebuild, taken at the last shown point, so the body matches
    // the strands around it.
    const float radius = context.ToPixels(std::pow(rad + delta * static_cast<float>(shown) / 100000.f, pow) *
                                          PivotScale() * GetTransform().LossyScale().x);
    Engine::Renderer& renderer = context.GetRenderer();
    const Color outer = gradient.Evaluate(static_cast<float>(shown - 1) / static_cast<float>(n - 1));
    // The ball's body under the strands, with a soft shadow below it.
    renderer.FillEllipse(center + Vector2(0.f, -radius * 0.9f), {radius * 1.05f, radius * 0.28f}, Color(0, 0, 0, 0.15f));
    renderer.FillCircle(center, radius * 0.98f, Color::Lerp(outer, Color::Black(), 0.32f));

    std::vector<Vector2> line;
    std::vector<Color> colors;
    line.reserve(static_cast<size_t>(shown));
    colors.reserve(static_cast<size_t>(shown));
    // The pivot's turn, scale and offset and the object's world transform, once for all points (as ToWorld does).
    const Quaternion pivotRotation = PivotRotation();
    const float pivotScale = PivotScale();
    const Vector3 pivotOffset = PivotOffset();
    const Engine::Matrix4x4 toWorld = GetTransform().LocalToWorldMatrix();
    const Quaternion turn = pivotRotation * _ballFinal;
    // The full line's radius, kept above zero because the shading divides by it.
    const float reach = std::max(1e-4f, std::pow(rad + delta * static_cast<float>(n) / 100000.f, pow));
    for (int i = 0; i < shown; ++i) {
        const Vector3 local = points[static_cast<size_t>(i)];
        const Vector3 pivot = pivotRotation * (_ballFinal * local) * pivotScale + pivotOffset;
        line.push_back(context.ToScreen(toWorld.MultiplyPoint(pivot)));
        const Color c = gradient.Evaluate(static_cast<float>(i) / static_cast<float>(n - 1));
        // The camera looks along +z: strands at the back of the ball fall into its shade.
        const float facing = std::clamp(0.5f - (turn * local).z / (2.f * reach), 0.f, 1.f);
        // A strand at depth -reach keeps its full colour; one at +reach is drawn 45% towards
        // black.
        colors.push_back(Color::Lerp(Color::Lerp(c, Color::Black(), 0.45f), c, facing));
    }
    Engine::StrokeStyle style;
    style.width = std::max(1.f, radius * 0.055f);
    renderer.DrawPolyline(line, style, colors);
    // A light on the ball's upper left.
    renderer.FillCircle(center + Vector2(-radius * 0.35f, radius * 0.38f), radius * 0.22f, Color::White().WithAlpha(0.16f));
}

std::optional<Engine::Rect> BallOfThread::WorldBounds() const {
    const Vector3 c = GetTransform().Position();
    // Takes the radius of the whole line, whatever share is shown.
    const float r = std::pow(rad + delta * static_cast<float>(n) / 100000.f, pow) * GetTransform().LossyScale().x;
    return Engine::Rect{c.x - r, c.y - r, 2.f * r, 2.f * r};
}

void BallOfThread::DumpFields(nlohmann::json& fields) const {
    fields["Fill"] = a;
    fields["ShownPoints"] = l;
    fields["Colors"] = ballColors.size();
}

}  // namespace Woolvane
