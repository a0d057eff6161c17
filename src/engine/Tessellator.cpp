/*
 * Builds triangles by appending to one vertex list and one index list, so shapes pile up until
 * Clear empties both. Fill cleans an outline, splits it by a sweep when convex or by ear clipping
 * otherwise, then adds the fringe as a second ring of vertices. Stroke turns a line into pairs of
 * left and right offsets, pushed by caps and joins in order of travel, and EmitRibbon stitches
 * neighbouring pairs together. The scratch members are overwritten from call to call, so one
 * instance can't serve two calls at once.
 */
#include "engine/Tessellator.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
Vector2 Normalize(Vector2 v) {
    float m = v.Magnitude();
    return m > 1e-12f ? v / m : Vector2{};
}
Vector2 Rotate(Vector2 v, float radians) {
    float c = std::cos(radians), s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
bool Near(Vector2 a, Vector2 b) { return std::fabs(a.x - b.x) < 1e-4f && std::fabs(a.y - b.y) < 1e-4f; }
bool Finite(Vector2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Miter offset for two unit normals meeting at a corner: reaches distance 1 from both edges.
Vector2 Miter(Vector2 na, Vector2 nb, float limit) {
    // Dividing the sum by 1 + the cosine of the angle makes the result's projection on each normal
    // 1: (0, 1) and (1, 0) give (1, 1), while two equal normals give that normal back.
    Vector2 s = na + nb;
    float denom = 1.f + Dot(na, nb);
    if (denom < 1e-4f) return na;  // a full turn back: no sensible miter
    Vector2 m = s / denom;
    float len = m.Magnitude();
    if (len > limit) m = m * (limit / len);
    return m;
}

// Is p inside triangle abc (counter-clockwise), edges included?
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(b - a, p - a) >= 0.f && Cross(c - b, p - b) >= 0.f && Cross(a - c, p - c) >= 0.f;
}

}  // namespace

void Tessellator::Clear() {
    _vertices.clear();
    _indices.clear();
}

int Tessellator::CircleSegments(float radius) {
    // Written as a negated test so that NaN takes this exit too, along with zero and negative
    // radii.
    if (!(radius > 0.f)) return 8;
    // Keep the chord's distance from the true circle under a quarter pixel.
    float step = 2.f * std::acos(std::max(-1.f, 1.f - 0.25f / std::max(radius, 0.5f)));
    // A radius of 100 gives a step of about 0.1415 radians, and 2 pi over that is 44.4, so 45
    // segments.
    int n = static_cast<int>(std::ceil(2.f * Mathf::Pi / std::max(step, 1e-3f)));
    return std::clamp(n, 8, 256);
}

void Tessellator::AppendArc(std::vector<Vector2>& out, Vector2 center, Vector2 radii, float a0, float a1,
                            int segments) {
    segments = std::max(segments, 1);
    for (int i = 0; i <= segments; ++i) {
        float a = a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(segments);
        out.push_back({center.x + std::cos(a) * radii.x, center.y + std::sin(a) * radii.y});
    }
}

// Shoelace sum: positive for counter-clockwise outlines, negative for clockwise ones. The square
// (0,0), (1,0), (1,1), (0,1) adds 0 + 1 + 1 + 0, half of which is 1.
float Tessellator::SignedArea(std::span<const Vector2> p) {
    float area = 0.f;
    for (size_t i = 0, n = p.size(); i < n; ++i) area += Cross(p[i], p[i + 1 == n ? 0 : i + 1]);
    return area * 0.5f;
}

bool Tessellator::IsConvex(std::span<const Vector2> p) {
    size_t n = p.size();
    if (n < 3) return false;
    int sign = 0;
    for (size_t i = 0; i < n; ++i) {
        size_t j = i + 1 == n ? 0 : i + 1, k = j + 1 == n ? 0 : j + 1;
        float c = Cross(p[j] - p[i], p[k] - p[j]);
        if (std::fabs(c) < 1e-9f) continue;
        int s = c > 0.f ? 1 : -1;
        if (sign == 0) sign = s;
        else if (s != sign) return false;
    }
    return true;
}

// Clips one corner at a time from v, the remaining corners as indices into p, until two are left,
// which makes n - 2 triangles. Results are appended, so the caller clears indices when it wants
// only these.
bool Tessellator::Triangulate(std::span<const Vector2> p, std::vector<int>& indices) {
    int n = static_cast<int>(p.size());
    if (n < 3) return false;
    std::vector<int> v(n);
    // Work on a counter-clockwise order.
    if (SignedArea(p) >= 0.f) for (int i = 0; i < n; ++i) v[i] = i;
    else for (int i = 0; i < n; ++i) v[i] = n - 1 - i;

    // Counts down failed tries: after two laps without an ear the next corner is cut regardless,
    // so the loop ends.
    int guard = 2 * n;
    for (int i = 0; v.size() > 2;) {
        int count = static_cast<int>(v.size());
        i %= count;
        int ip = (i + count - 1) % count, in = (i + 1) % count;
        Vector2 a = p[v[ip]], b = p[v[i]], c = p[v[in]];
        bool ear = Cross(b - a, c - b) > 0.f;
        for (int k = 0; ear && k < count; ++k) {
            if (k == ip || k == i || k == in) continue;
            Vector2 q = p[v[k]];
            if (Near(q, a) || Near(q, b) || Near(q, c)) continue;
            if (InTriangle(q, a, b, c)) ear = false;
        }
        if (ear || guard <= 0) {
            // A degenerate outline (collinear points, self-touching) runs out of ears: cut anyway so we end.
            indices.insert(indices.end(), {v[ip], v[i], v[in]});
            // Erasing moves the next corner into slot i, so i stays put; the modulo above wraps it
            // if the last one went.
            v.erase(v.begin() + i);
            guard = 2 * static_cast<int>(v.size());
        } else {
            --guard;
            ++i;
        }
    }
    return true;
}

void Tessellator::Mesh(std::span<const Vertex> vertices, std::span<const int> indices) {
    int base = static_cast<int>(_vertices.size());
    int n = static_cast<int>(vertices.size());
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    for (int i : indices)
        if (i >= 0 && i < n) _indices.push_back(base + i);
        else _indices.push_back(base);  // a bad index collapses its triangle instead of reading out of range
}

void Tessellator::Fill(std::span<const Vector2> outline, Color color) {
    _scratchVertices.resize(outline.size());
    for (size_t i = 0; i < outline.size(); ++i) _scratchVertices[i] = {outline[i], color, {}};
    std::vector<Vertex> copy;
    copy.swap(_scratchVertices);
    Fill(copy);
    copy.swap(_scratchVertices);
}

void Tessellator::Fill(std::span<const Vertex> outline) {
    // Drop repeated points (including a closing copy of the first), they have no edge direction.
    _scratchPoints.clear();
    // Source index of each kept point, in step with _scratchPoints, so colour and texture
    // coordinates can be fetched from the outline later.
    std::vector<int>& keep = _keep;
    keep.clear();
    for (size_t i = 0; i < outline.size(); ++i) {
        Vector2 p = outline[i].position;
        if (!Finite(p)) return;
        if (!_scratchPoints.empty() && Near(p, _scratchPoints.back())) continue;
        _scratchPoints.push_back(p);
        keep.push_back(static_cast<int>(i));
    }
    while (_scratchPoints.size() > 1 && Near(_scratchPoints.front(), _scratchPoints.back())) {
        _scratchPoints.pop_back();
        keep.pop_back();
    }
    int n = static_cast<int>(_scratchPoints.size());
    if (n < 3) return;
    float area = SignedArea(_scratchPoints);
    if (std::fabs(area) < 1e-6f) return;

    _scratchIndices.clear();
    if (IsConvex(_scratchPoints)) {
        // Sweep from the lowest point up both sides: triangles become flat bands instead of the tall slivers of a
        // fan, which keeps the software back end's per-row work down.
        const std::vector<Vector2>& q = _scratchPoints;
        int bottom = 0;
        for (int i = 1; i < n; ++i)
            if (q[i].y < q[bottom].y || (q[i].y == q[bottom].y && q[i].x < q[bottom].x)) bottom = i;
        // a and b move away from the bottom point in opposite directions. The first of the n - 1
        // steps has a == b and yields no triangle, leaving n - 2. These triangles run against the
        // outline's order, whereas an ear from Triangulate is counter-clockwise, so output winding
        // varies.
        _scratchIndices.resize(3 * static_cast<size_t>(n - 2));
        int* out = _scratchIndices.data();
        int a = bottom, b = bottom;
        for (int remaining = n - 1; remaining > 0; --remaining) {
            int na = a + 1 == n ? 0 : a + 1, nb = b == 0 ? n - 1 : b - 1;
            bool advanceA = q[na].y <= q[nb].y;
            int next = advanceA ? na : nb;
            if (a != b) *out++ = a, *out++ = b, *out++ = next;
            if (advanceA) a = na;
            else b = nb;
        }
        _scratchIndices.resize(static_cast<size_t>(out - _scratchIndices.data()));
    } else {
        Triangulate(_scratchPoints, _scratchIndices);
    }

    int base = static_cast<int>(_vertices.size());
    if (_fringe <= 0.f) {
        for (int k : keep) _vertices.push_back(outline[k]);
        for (int i : _scratchIndices) _indices.push_back(base + i);
        return;
    }

    // Outward unit normals of the edges. Each edge's inner ring is inset by half the fringe and its transparent
    // outer ring outset by the other half, except for edges along whole pixel rows or columns: those are exact
    // already and get neither inset nor fringe (their pixels would be all in or all out anyway).
    float orientation = area > 0.f ? 1.f : -1.f;
    float half = _fringe * 0.5f;
    _normals.resize(n);
    _insets.resize(n);
    for (int i = 0; i < n; ++i) {
        Vector2 a = _scratchPoints[i], b = _scratchPoints[(i + 1) % n];
        Vector2 d = Normalize(b - a);
        // (d.y, -d.x) is to the right of travel, which is outside for a counter-clockwise outline:
        // an edge going (1, 0) gets (0, -1). The factor flips it for the other winding.
        _normals[i] = Vector2{d.y, -d.x} * orientation;
        bool onPixelEdge = (a.x == b.x && a.x == std::floor(a.x)) || (a.y == b.y && a.y == std::floor(a.y));
        _insets[i] = onPixelEdge ? 0.f : half;
    }
    // The point at distance da from the previous edge's line and db from the next one's (along their normals).
    auto offset = [&](int i, float sign) {
        int prev = i == 0 ? n - 1 : i - 1;
        Vector2 na = _normals[prev], nb = _normals[i];
        float da = _insets[prev] * sign, db = _insets[i] * sign;
        // Solves r·na = da and r·nb = db by Cramer's rule. With na (0, -1), nb (1, 0) and both
        // distances 0.5, det is 1 and r is (0.5, -0.5); if the second edge is on the pixel grid,
        // db is 0 and the corner moves only along na.
        float det = Cross(na, nb);
        Vector2 r;
        // Here det is too small to divide by. For two like normals na + nb is about twice the
        // normal, so the factor 0.25 gives the mean of the two distances.
        if (std::fabs(det) < 1e-4f) r = (na + nb) * ((da + db) * 0.25f);  // nearly straight on
        else r = {(da * nb.y - na.y * db) / det, (na.x * db - da * nb.x) / det};
        // A needle-sharp corner would otherwise shoot far out; with a fringe of 1 it moves 2
        // pixels at most.
        float limit = 4.f * half;
        float len = r.Magnitude();
        if (len > limit) r = r * (limit / len);
        return r;
    };
    // Inner and outer vertices alternate, 2i and 2i + 1, which the index code below counts on. The
    // resize comes first because it may move the storage that ring points into.
    _vertices.resize(static_cast<size_t>(base) + 2 * static_cast<size_t>(n));
    Vertex* ring = _vertices.data() + base;
    for (int i = 0; i < n; ++i) {
        Vertex& inner = ring[2 * i];
        Vertex& outer = ring[2 * i + 1];
        inner = outline[keep[i]];
        outer = inner;
        Vector2 reach = offset(i, 1.f);  // the inward offset is its exact negative
        inner.position = _scratchPoints[i] - reach;
        outer.position = _scratchPoints[i] + reach;
        outer.color.a = 0.f;
    }
    size_t first = _indices.size();
    _indices.resize(first + _scratchIndices.size() + 6 * static_cast<size_t>(n));
    int* out = _indices.data() + first;
    for (int i : _scratchIndices) *out++ = base + 2 * i;
    for (int i = 0; i < n; ++i) {
        if (_insets[i] == 0.f) continue;
        int j = i + 1 == n ? 0 : i + 1;
        int ii = base + 2 * i, io = ii + 1, ji = base + 2 * j, jo = ji + 1;
        for (int k : {ii, io, jo, ii, jo, ji}) *out++ = k;
    }
    _indices.resize(static_cast<size_t>(out - _indices.data()));
}

void Tessellator::Stroke(std::span<const Vector2> points, std::span<const Color> colors, const StrokeStyle& style) {
    if (points.empty() || colors.empty() || !(style.width > 0.f)) return;
    bool perPoint = colors.size() >= points.size();
    _scratchPoints.clear();
    _scratchColors.clear();
    for (size_t i = 0; i < points.size(); ++i) {
        if (!Finite(points[i])) return;
        if (!_scratchPoints.empty() && Near(points[i], _scratchPoints.back())) continue;
        _scratchPoints.push_back(points[i]);
        _scratchColors.push_back(perPoint ? colors[i] : colors[0]);
    }
    bool closed = style.closed;
    if (closed) {
        while (_scratchPoints.size() > 1 && Near(_scratchPoints.front(), _scratchPoints.back())) {
            _scratchPoints.pop_back();
            _scratchColors.pop_back();
        }
        if (_scratchPoints.size() < 3) closed = false;
    }
    const std::vector<Vector2>& p = _scratchPoints;
    int n = static_cast<int>(p.size());
    if (n < 2) return;

    // The solid core reaches halfWidth; the fringe adds _fringe beyond. Lines thinner than the fringe keep no
    // core and fade their alpha instead.
    float halfWidth = std::max(style.width * 0.5f - _fringe * 0.5f, 0.f);
    // Width 3 with fringe 1 gives a core of 1 and a reach of 2 per side. Width 0.4 has no core, so
    // alpha drops to 0.4 while the faded strip stays a full fringe wide on each side.
    float alphaScale = (_fringe > 0.f && style.width < _fringe) ? style.width / _fringe : 1.f;
    float reach = halfWidth + _fringe;
    if (_fringe <= 0.f) halfWidth = reach = style.width * 0.5f;
    int circle = CircleSegments(reach);
    float arcStep = 2.f * Mathf::Pi / static_cast<float>(circle);

    int segments = closed ? n : n - 1;
    _normals.resize(segments);
    std::vector<float>& lengths = _lengths;
    lengths.resize(segments);
    for (int i = 0; i < segments; ++i) {
        Vector2 d = p[(i + 1) % n] - p[i];
        lengths[i] = d.Magnitude();
        // The length can't be zero: neighbouring points that are Near each other were dropped
        // above, the closing pair included.
        d = d / lengths[i];
        _normals[i] = {-d.y, d.x};  // left of the direction of travel
    }

    _ribbon.clear();
    // Offsets go in order of travel, since EmitRibbon links each pair to the one pushed after it.
    auto add = [&](int i, Vector2 left, Vector2 right, float alpha = 1.f, Vector2 shift = {}) {
        _ribbon.push_back({p[i] + shift, left, right, _scratchColors[i], alpha});
    };
    auto cap = [&](int i, Vector2 normal, bool start) {
        Vector2 dir{normal.y, -normal.x};  // direction of travel
        if (style.cap == LineCap::Round) {
            // A start cap grows from the tip, where both sides meet, to full width at phi = 90
            // degrees; an end cap runs the same angles backwards, so that the pairs stay in order
            // of travel.
            int quarter = std::max(2, circle / 4);
            for (int k = 0; k <= quarter; ++k) {
                float t = static_cast<float>(start ? k : quarter - k) / static_cast<float>(quarter);
                float phi = t * Mathf::Pi * 0.5f;
                Vector2 along = dir * (start ? -std::cos(phi) : std::cos(phi));
                add(i, along + normal * std::sin(phi), along - normal * std::sin(phi));
            }
        } else {
            // A transparent pair one fringe beyond the end smooths the square edge.
            Vector2 shift = dir * (start ? -_fringe : _fringe);
            // The transparent pair has to be the outermost: last at the end of the line, first at
            // its start.
            if (!start) add(i, normal, -normal);
            if (_fringe > 0.f) add(i, normal, -normal, 0.f, shift);
            if (start) add(i, normal, -normal);
        }
    };
    auto join = [&](int i, int a, int b) {
        Vector2 na = _normals[a], nb = _normals[b];
        Vector2 m = Miter(na, nb, 1e4f);
        float turn = std::atan2(Cross(na, nb), Dot(na, nb));
        // The inner corner must not run past the neighbouring segments.
        Vector2 inner = m;
        float innerLen = inner.Magnitude() * reach;
        float room = std::min(lengths[a], lengths[b]);
        // With an inner offset of 14 and a shorter segment of 8, the corner is pulled back to 8.
        if (innerLen > room && innerLen > 0.f) inner = inner * (room / innerLen);
        float side = turn > 0.f ? -1.f : 1.f;  // +1: the outside of the bend is on the left
        bool tight = std::fabs(turn) < arcStep;
        // A bend smaller than one arc step is too slight for the join style to matter and takes
        // one pair. Otherwise a miter is 1 / cos(turn / 2) long: 1.41 for a right angle, within
        // the default limit of 4.
        if (tight || (style.join == LineJoin::Miter && m.Magnitude() <= style.miterLimit)) {
            if (side > 0.f) add(i, m, -inner);
            else add(i, inner, -m);
            return;
        }
        Vector2 start = na * side;
        // A bevel is one step, from the first segment's normal to the second's. A round join of 90
        // degrees with 18 segments per circle has steps of 20, so 4.5 rounds up to 5. Repeating
        // the inner corner in each pair makes the strip a fan.
        int steps = style.join == LineJoin::Round ? std::max(1, static_cast<int>(std::ceil(std::fabs(turn) / arcStep)))
                                                  : 1;
        for (int k = 0; k <= steps; ++k) {
            Vector2 outer = Rotate(start, turn * static_cast<float>(k) / static_cast<float>(steps));
            if (side > 0.f) add(i, outer, -inner);
            else add(i, inner, outer);
        }
    };

    if (closed) {
        for (int i = 0; i < n; ++i) join(i, (i + n - 1) % n, i);
    } else {
        cap(0, _normals[0], true);
        for (int i = 1; i < n - 1; ++i) join(i, i - 1, i);
        cap(n - 1, _normals[n - 2], false);
    }
    EmitRibbon(closed, halfWidth, alphaScale);
}

// Each pair becomes core left, core right and, with a fringe, outer left and outer right; the
// offsets a + 2 and a + 3 below rely on that order.
void Tessellator::EmitRibbon(bool closed, float halfWidth, float alphaScale) {
    int count = static_cast<int>(_ribbon.size());
    if (count < 2) return;
    bool fringe = _fringe > 0.f;
    int per = fringe ? 4 : 2;
    int base = static_cast<int>(_vertices.size());
    float outer = halfWidth + _fringe;
    _vertices.resize(static_cast<size_t>(base) + static_cast<size_t>(per) * static_cast<size_t>(count));
    Vertex* v = _vertices.data() + base;
    for (const RibbonPair& r : _ribbon) {
        Color core = r.color;
        core.a *= alphaScale * r.alpha;
        *v++ = {r.center + r.left * halfWidth, core, {}};
        *v++ = {r.center + r.right * halfWidth, core, {}};
        if (fringe) {
            Color clear = r.color.WithAlpha(0.f);
            *v++ = {r.center + r.left * outer, clear, {}};
            *v++ = {r.center + r.right * outer, clear, {}};
        }
    }
    int links = closed ? count : count - 1;
    size_t first = _indices.size();
    // One quad of 6 indices per link, or three with a fringe: core, left strip and right strip.
    _indices.resize(first + static_cast<size_t>(links) * (fringe ? 18 : 6));
    int* out = _indices.data() + first;
    for (int j = 0; j < links; ++j) {
        int a = base + per * j, b = base + per * (j + 1 == count ? 0 : j + 1);
        int la = a, ra = a + 1, lb = b, rb = b + 1;
        for (int k : {la, ra, rb, la, rb, lb}) *out++ = k;
        if (fringe) {
            int ola = a + 2, ora = a + 3, olb = b + 2, orb = b + 3;
            for (int k : {ola, la, lb, ola, lb, olb, ra, ora, orb, ra, orb, rb}) *out++ = k;
        }
    }
}

}  // namespace Engine
