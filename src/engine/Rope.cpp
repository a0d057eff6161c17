/*
 * Simulates a rope as a chain of points and draws it as a thick polyline with slanted light
 * strokes. LateUpdate passes the frame time to Simulate, which lays the chain straight if it is
 * not placed yet and then runs Step in fixed slices, carrying the remainder to the next frame.
 * Step moves the points and pulls stretched neighbours together; Draw and WorldBounds only read
 * the result. Whatever alters the picture has to call DrawingChanged.
 */
#include "engine/Rope.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/Renderer.h"
#include "engine/Time.h"

namespace Engine {
namespace {

constexpr float kStep = 1.f / 60.f;
// More passes make the rope stiffer: one pass passes a pull along the chain only partly, so a
// loaded rope would look elastic with few of them.
constexpr int kIterations = 24;

}  // namespace

void Rope::SetLength(float length) {
    _length = std::max(0.01f, length);
    DrawingChanged();
}

void Rope::SetSegmentCount(int count) {
    count = std::clamp(count, 2, 128);
    // A chain of count segments has count + 1 points. They are all zero until the next Simulate or
    // ClearState places them, which clearing _placed asks for.
    _points.assign(static_cast<size_t>(count) + 1, Vector3{});
    _previous = _points;
    _placed = false;
    DrawingChanged();
}

// Without a start object the rope hangs from its own transform.
Vector3 Rope::StartPoint() const { return _start ? _start->GetTransform().Position() : GetTransform().Position(); }

Vector3 Rope::EndPoint() const {
    if (_end) return _end->GetTransform().Position();
    // A loose end has no target, so this point, one rope length straight below the start, serves
    // only to lay the rope out.
    return StartPoint() + Vector3{0, -_length, 0};
}

void Rope::ClearState() {
    Vector3 a = StartPoint(), b = EndPoint();
    const size_t n = _points.size();
    for (size_t i = 0; i < n; ++i) _points[i] = Vector3::LerpUnclamped(a, b, static_cast<float>(i) / static_cast<float>(n - 1));
    // Equal current and previous positions mean zero velocity, as Step derives speed from their
    // difference.
    _previous = _points;
    _carry = 0.f;
    _placed = true;
    DrawingChanged();
}

void Rope::Awake() { ClearState(); }

void Rope::Step(float dt) {
    const size_t n = _points.size();
    // Verlet integration under gravity with damping.
    for (size_t i = 0; i < n; ++i) {
        Vector3 velocity = (_points[i] - _previous[i]) * _damping;
        _previous[i] = _points[i];
        // The velocity is a distance per step, so gravity enters as g * dt * dt: 9 at 1/60 s adds
        // 0.0025 units per step.
        _points[i] += velocity + Vector3{0, -_gravity * dt * dt, 0};
    }
    const float segment = _length / static_cast<float>(n - 1);
    const bool pinnedEnd = static_cast<bool>(_end);
    // The ends do not move during a step: their world positions are read once.
    const Vector3 start = StartPoint();
    const Vector3 end = pinnedEnd ? EndPoint() : Vector3{};
    for (int k = 0; k < kIterations; ++k) {
        _points.front() = start;
        if (pinnedEnd) _points.back() = end;
        for (size_t i = 0; i + 1 < n; ++i) {
            Vector3 d = _points[i + 1] - _points[i];
            float len = d.Magnitude();
            if (len < 1e-6f) continue;
            // A rope only pulls: points closer than a segment stay where they are.
            if (len <= segment) continue;
            // The excess over the segment length, along d. With segment 0.0625 and a distance of
            // 0.0825 it is 0.02 long: two free points move 0.01 each, while beside a pinned end
            // the free one takes all 0.02.
            Vector3 correction = d * ((len - segment) / len);
            bool fixedA = i == 0, fixedB = pinnedEnd && i + 1 == n - 1;
            if (fixedA && fixedB) continue;
            if (fixedA) _points[i + 1] -= correction;
            else if (fixedB) _points[i] += correction;
            else {
                _points[i] += correction * 0.5f;
                _points[i + 1] -= correction * 0.5f;
            }
        }
    }
    _points.front() = start;
    if (pinnedEnd) _points.back() = end;
}

void Rope::Simulate(float seconds) {
    if (!_placed) ClearState();
    _carry += seconds;
    // Fixed steps keep the rope's motion the same at any frame rate.
    while (_carry >= kStep) {
        Step(kStep);
        _carry -= kStep;
    }
}

// A long stall (a paused debugger) is cut short rather than replayed.
void Rope::LateUpdate() {
    // Kept for the comparison below: at 120 frames per second every other frame may bring no step,
    // and then no redraw is asked for.
    _drawn = _points;
    Simulate(std::min(Time::DeltaTime(), 8 * kStep));
    if (_points != _drawn) DrawingChanged();
}

void Rope::Draw(const DrawContext& context) {
    const size_t n = _points.size();
    if (n < 2) return;
    Renderer& r = context.GetRenderer();
    Color base = _color * (SharedMaterial() ? SharedMaterial()->MainColor() : Color::White());
    if (base.a <= 0.f) return;
    _screen.resize(n);
    for (size_t i = 0; i < n; ++i) _screen[i] = context.ToScreen(_points[i]);

    // The stroke is at least 2 pixels wide, so a distant rope stays visible. The darker one below
    // it is 2 pixels wider and shows as a 1 pixel rim on each side.
    float width = std::max(2.f, context.ToPixels(_width));
    StrokeStyle style;
    style.width = width + 2.f;
    Color edge{base.r * 0.55f, base.g * 0.55f, base.b * 0.55f, base.a};
    r.DrawPolyline(_screen, style, edge);
    style.width = width;
    r.DrawPolyline(_screen, style, base);

    // The twist of the yarn: short slanted light strokes at even steps along the rope.
    Color light{std::min(1.f, base.r * 0.6f + 0.4f), std::min(1.f, base.g * 0.6f + 0.4f),
                std::min(1.f, base.b * 0.6f + 0.4f), base.a * 0.8f};
    // At least 0.9 of the width, so that strokes do not merge when zoomed out; being above zero,
    // it also lets the loop below end.
    float spacing = std::max(width * 0.9f, context.ToPixels(1.f / _textureScale));
    // Both next and walked are pixels from the rope's start and run on across joints. With 10
    // pixel segments and spacing 6, strokes fall at 3, 9 and 15, the last one 5 pixels into the
    // second segment.
    float next = spacing * 0.5f;
    float walked = 0.f;
    for (size_t i = 0; i + 1 < n; ++i) {
        Vector2 a = _screen[i], b = _screen[i + 1];
        float len = Vector2::Distance(a, b);
        // Too short to give a direction; dividing by its length could yield NaN.
        if (len < 1e-3f) continue;
        Vector2 dir = (b - a) / len;
        Vector2 normal{-dir.y, dir.x};
        while (next <= walked + len) {
            Vector2 at = a + dir * (next - walked);
            Vector2 from = at + normal * (width * 0.38f) - dir * (width * 0.22f);
            Vector2 to = at - normal * (width * 0.38f) + dir * (width * 0.22f);
            r.DrawLine(from, to, std::max(1.f, width * 0.16f), light);
            next += spacing;
        }
        walked += len;
    }
}

std::optional<Rect> Rope::WorldBounds() const {
    if (_points.empty()) return std::nullopt;
    float x0 = _points[0].x, y0 = _points[0].y, x1 = x0, y1 = y0;
    for (const Vector3& p : _points) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

void Rope::DumpFields(nlohmann::json& fields) const {
    fields["length"] = _length;
    fields["segments"] = SegmentCount();
}

}  // namespace Engine
