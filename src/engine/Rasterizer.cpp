#include "engine/Rasterizer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {

namespace {

inline std::uint32_t Div255(std::uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// Div255 on two 16-bit lanes at once (values up to 255 * 255 in bits 0..15 and 16..31).
inline std::uint32_t Div255Lanes(std::uint32_t x) {
    x += 0x00800080u;
    return ((x + ((x >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}

inline std::uint32_t Pack(std::uint32_t a, std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return (a << 24) | (r << 16) | (g << 8) | b;
}

// Straight-alpha "over": the rgb of src with coverage a onto dst (dst alpha becomes a + da * (1 - a)).
inline std::uint32_t Over(std::uint32_t dst, std::uint32_t src, std::uint32_t a) {
    std::uint32_t ia = 255 - a;
    std::uint32_t s = src | 0xFF000000u;
    std::uint32_t rb = Div255Lanes((s & 0xFF00FFu) * a + (dst & 0xFF00FFu) * ia);
    std::uint32_t ag = Div255Lanes(((s >> 8) & 0xFF00FFu) * a + ((dst >> 8) & 0xFF00FFu) * ia);
    return rb | (ag << 8);
}

inline void Put(std::uint32_t& dst, std::uint32_t rgb, std::uint32_t a) {
    if (a >= 255) dst = rgb | 0xFF000000u;
    else if (a != 0) dst = Over(dst, rgb, a);
}

// Mix of two ARGB pixels, f in 0..256 towards q; two channels per multiply.
inline std::uint32_t Mix(std::uint32_t p, std::uint32_t q, std::uint32_t f) {
    std::uint32_t g = 256 - f;
    std::uint32_t rb = (((p & 0xFF00FFu) * g + (q & 0xFF00FFu) * f) >> 8) & 0xFF00FFu;
    std::uint32_t ag = (((p >> 8) & 0xFF00FFu) * g + ((q >> 8) & 0xFF00FFu) * f) & 0xFF00FF00u;
    return rb | ag;
}

// ceil(v) clamped into [lo, hi] (lo >= 0); NaN gives lo. Cheaper than std::ceil on baseline x86-64.
inline int CeilIndex(float v, int lo, int hi) {
    if (!(v > static_cast<float>(lo))) return lo;
    if (v >= static_cast<float>(hi)) return hi;
    int i = static_cast<int>(v);
    return i + (static_cast<float>(i) < v ? 1 : 0);
}

struct Edge {
    float x0, y0, slope;
    float X(float y) const { return x0 + (y - y0) * slope; }
};

// Endpoints in a fixed order, so both triangles that share an edge compute the same crossing.
Edge MakeEdge(const RasterVertex& p, const RasterVertex& q) {
    const RasterVertex* a = &p;
    const RasterVertex* b = &q;
    if (b->y < a->y || (b->y == a->y && b->x < a->x)) std::swap(a, b);
    float dy = b->y - a->y;
    return {a->x, a->y, dy != 0.f ? (b->x - a->x) / dy : 0.f};
}

inline std::uint32_t Byte(float v) { return static_cast<std::uint32_t>(std::clamp(v, 0.f, 255.f) + 0.5f); }

inline int Fixed(float v) { return static_cast<int>(std::clamp(v, -30000.f, 30000.f) * 65536.f); }

// Colour values are bounded (0..255 and their gradients), so they convert without clamping.
inline int FixedColor(float v) { return static_cast<int>(v * 65536.f); }

inline std::uint32_t Channel(int fixed) { return static_cast<std::uint32_t>(std::clamp(fixed >> 16, 0, 255)); }

inline bool Finite(const RasterVertex& v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// A linear attribute over the triangle: value = base + dx * (x - x0) + dy * (y - y0).
struct Plane {
    float base = 0.f, dx = 0.f, dy = 0.f, x0 = 0.f, y0 = 0.f;
    float At(float x, float y) const { return base + dx * (x - x0) + dy * (y - y0); }
};

struct Triangle {
    const RasterVertex* v0;
    const RasterVertex* v1;
    const RasterVertex* v2;
    float dx1, dy1, dx2, dy2, invDet;
    Plane PlaneOf(float RasterVertex::*field) const {
        float a0 = v0->*field, d1 = v1->*field - a0, d2 = v2->*field - a0;
        return {a0, (d1 * dy2 - d2 * dy1) * invDet, (d2 * dx1 - d1 * dx2) * invDet, v0->x, v0->y};
    }
};

// Vertex colour across a span: constant or interpolated (16.16 fixed, rounding offset included).
struct ColorSetup {
    Plane r, g, b, a;
    std::uint32_t flatRgb = 0, flatA = 0;
};

enum Tint { Plain, Flat, Shaded };

struct TextureSetup {
    const RasterTexture* texture;
    Plane u, v;
    int du, dv;           // per pixel along x, 16.16
    std::uint32_t* line;  // one texture row of scratch space
};

template <bool Linear, bool RowConstantV, Tint T>
void TexturedSpan(std::uint32_t* row, int x0, int x1, float px, float yc, const TextureSetup& ts,
                  const ColorSetup& cs) {
    const std::uint32_t* tex = ts.texture->pixels;
    const int tw = ts.texture->width, th = ts.texture->height;
    float u = ts.u.At(px, yc), v = ts.v.At(px, yc);
    if constexpr (Linear) {
        u -= 0.5f;
        v -= 0.5f;
    }
    int ui = Fixed(u), vi = Fixed(v);
    const int du = ts.du, dv = ts.dv;
    int ri = 0, gi = 0, bi = 0, ai = 0, dri = 0, dgi = 0, dbi = 0, dai = 0;
    if constexpr (T == Shaded) {
        ri = FixedColor(cs.r.At(px, yc) + 0.5f), dri = FixedColor(cs.r.dx);
        gi = FixedColor(cs.g.At(px, yc) + 0.5f), dgi = FixedColor(cs.g.dx);
        bi = FixedColor(cs.b.At(px, yc) + 0.5f), dbi = FixedColor(cs.b.dx);
        ai = FixedColor(cs.a.At(px, yc) + 0.5f), dai = FixedColor(cs.a.dx);
    }
    const std::uint32_t* row0 = nullptr;
    const std::uint32_t* row1 = nullptr;
    std::uint32_t fy = 0;
    if constexpr (RowConstantV) {
        int ty = vi >> 16;
        row0 = tex + static_cast<size_t>(std::clamp(ty, 0, th - 1)) * tw;
        row1 = Linear ? tex + static_cast<size_t>(std::clamp(ty + 1, 0, th - 1)) * tw : row0;
        fy = static_cast<std::uint32_t>(vi >> 8) & 255u;
        if constexpr (Linear) {
            // v is the same along the row: mix the two texel rows once for the texels this span reads.
            int last = (ui + du * (x1 - x0 - 1)) >> 16;
            int lo = std::clamp(std::min(ui >> 16, last), 0, tw - 1);
            int hi = std::clamp(std::max(ui >> 16, last) + 1, 0, tw - 1);
            std::uint32_t* line = ts.line;
            for (int t = lo; t <= hi; ++t) line[t] = Mix(row0[t], row1[t], fy);
            row0 = line;
        }
    }
    for (int x = x0; x < x1; ++x, ui += du, vi += dv) {
        std::uint32_t t;
        if constexpr (!RowConstantV) {
            int ty = vi >> 16;
            row0 = tex + static_cast<size_t>(std::clamp(ty, 0, th - 1)) * tw;
            if constexpr (Linear) {
                row1 = tex + static_cast<size_t>(std::clamp(ty + 1, 0, th - 1)) * tw;
                fy = static_cast<std::uint32_t>(vi >> 8) & 255u;
            }
        }
        if constexpr (Linear) {
            int tx = ui >> 16;
            int tx0 = std::clamp(tx, 0, tw - 1), tx1 = std::clamp(tx + 1, 0, tw - 1);
            std::uint32_t fx = static_cast<std::uint32_t>(ui >> 8) & 255u;
            if constexpr (RowConstantV) t = Mix(row0[tx0], row0[tx1], fx);
            else t = Mix(Mix(row0[tx0], row0[tx1], fx), Mix(row1[tx0], row1[tx1], fx), fy);
        } else {
            t = row0[std::clamp(ui >> 16, 0, tw - 1)];
        }
        std::uint32_t ta = t >> 24;
        if constexpr (T == Plain) {
            Put(row[x], t & 0xFFFFFFu, ta);
        } else {
            std::uint32_t mr, mg, mb, ma;
            if constexpr (T == Flat) {
                mr = (cs.flatRgb >> 16) & 255, mg = (cs.flatRgb >> 8) & 255, mb = cs.flatRgb & 255, ma = cs.flatA;
            } else {
                mr = Channel(ri), mg = Channel(gi), mb = Channel(bi), ma = Channel(ai);
                ri += dri, gi += dgi, bi += dbi, ai += dai;
            }
            std::uint32_t a = Div255(ta * ma);
            if (a == 0) continue;
            std::uint32_t rgb = (Div255(((t >> 16) & 255) * mr) << 16) | (Div255(((t >> 8) & 255) * mg) << 8) |
                                Div255((t & 255) * mb);
            Put(row[x], rgb, a);
        }
    }
}

}  // namespace

void Rasterizer::SetTarget(std::uint32_t* pixels, int width, int height, int pitchPixels) {
    _pixels = pixels;
    _width = width;
    _height = height;
    _pitch = pitchPixels;
    ResetClip();
}

void Rasterizer::SetClip(int x0, int y0, int x1, int y1) {
    _clipX0 = std::clamp(x0, 0, _width);
    _clipY0 = std::clamp(y0, 0, _height);
    _clipX1 = std::clamp(x1, _clipX0, _width);
    _clipY1 = std::clamp(y1, _clipY0, _height);
}

void Rasterizer::ResetClip() { SetClip(0, 0, _width, _height); }

void Rasterizer::Clear(std::uint32_t argb) {
    for (int y = 0; y < _height; ++y) std::fill_n(_pixels + static_cast<size_t>(y) * _pitch, _width, argb);
}

template <class Span>
void Rasterizer::Scan(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c, int yStart, int yEnd,
                      Span&& span) {
    Edge longEdge = MakeEdge(a, c), topEdge = MakeEdge(a, b), bottomEdge = MakeEdge(b, c);
    int yMid = CeilIndex(b.y - 0.5f, yStart, yEnd);
    auto rows = [&](int from, int to, const Edge& shortEdge) {
        for (int y = from; y < to; ++y) {
            float yc = static_cast<float>(y) + 0.5f;
            float xa = longEdge.X(yc), xb = shortEdge.X(yc);
            if (xa > xb) std::swap(xa, xb);
            int x0 = CeilIndex(xa - 0.5f, _clipX0, _clipX1), x1 = CeilIndex(xb - 0.5f, _clipX0, _clipX1);
            if (x0 < x1) span(_pixels + static_cast<size_t>(y) * _pitch, x0, x1, static_cast<float>(x0) + 0.5f, yc);
        }
    };
    rows(yStart, yMid, topEdge);
    rows(yMid, yEnd, bottomEdge);
}

void Rasterizer::DrawTriangle(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c,
                              const RasterTexture* texture) {
    if (!_pixels || !Finite(a) || !Finite(b) || !Finite(c)) return;
    const RasterVertex* v0 = &a;
    const RasterVertex* v1 = &b;
    const RasterVertex* v2 = &c;
    if (v1->y < v0->y) std::swap(v0, v1);
    if (v2->y < v0->y) std::swap(v0, v2);
    if (v2->y < v1->y) std::swap(v1, v2);

    float minX = std::min({v0->x, v1->x, v2->x}), maxX = std::max({v0->x, v1->x, v2->x});
    if (maxX < static_cast<float>(_clipX0) - 1.f || minX > static_cast<float>(_clipX1) + 1.f) return;
    int yStart = CeilIndex(v0->y - 0.5f, _clipY0, _clipY1);
    int yEnd = CeilIndex(v2->y - 0.5f, _clipY0, _clipY1);
    if (yStart >= yEnd) return;
    Triangle tri{v0, v1, v2, v1->x - v0->x, v1->y - v0->y, v2->x - v0->x, v2->y - v0->y, 0.f};
    float det = tri.dx1 * tri.dy2 - tri.dx2 * tri.dy1;
    if (!(std::fabs(det) > 1e-7f)) return;
    tri.invDet = 1.f / det;

    ColorSetup cs;
    std::uint32_t r0 = Byte(v0->r), g0 = Byte(v0->g), b0 = Byte(v0->b), a0 = Byte(v0->a);
    bool flatRgb = r0 == Byte(v1->r) && r0 == Byte(v2->r) && g0 == Byte(v1->g) && g0 == Byte(v2->g) &&
                   b0 == Byte(v1->b) && b0 == Byte(v2->b);
    bool flat = flatRgb && a0 == Byte(v1->a) && a0 == Byte(v2->a);
    if (flat && a0 == 0) return;
    cs.flatRgb = (r0 << 16) | (g0 << 8) | b0;
    cs.flatA = a0;
    if (!flat) {
        cs.r = tri.PlaneOf(&RasterVertex::r);
        cs.g = tri.PlaneOf(&RasterVertex::g);
        cs.b = tri.PlaneOf(&RasterVertex::b);
        cs.a = tri.PlaneOf(&RasterVertex::a);
    }

    if (!texture) {
        if (flat && a0 == 255) {
            std::uint32_t packed = cs.flatRgb | 0xFF000000u;
            Scan(*v0, *v1, *v2, yStart, yEnd,
                 [packed](std::uint32_t* row, int x0, int x1, float, float) { std::fill(row + x0, row + x1, packed); });
        } else if (flat) {
            // Constant source: its premultiplied half is computed once.
            std::uint32_t ia = 255 - a0, s = cs.flatRgb | 0xFF000000u;
            std::uint32_t srb = (s & 0xFF00FFu) * a0, sag = ((s >> 8) & 0xFF00FFu) * a0;
            Scan(*v0, *v1, *v2, yStart, yEnd, [=](std::uint32_t* row, int x0, int x1, float, float) {
                for (int x = x0; x < x1; ++x) {
                    std::uint32_t d = row[x];
                    row[x] = Div255Lanes(srb + (d & 0xFF00FFu) * ia) |
                             (Div255Lanes(sag + ((d >> 8) & 0xFF00FFu) * ia) << 8);
                }
            });
        } else if (flatRgb) {
            // One colour fading in or out: the smoothing fringe of a solid shape.
            std::uint32_t s = cs.flatRgb | 0xFF000000u;
            std::uint32_t srb = s & 0xFF00FFu, sag = (s >> 8) & 0xFF00FFu;
            Scan(*v0, *v1, *v2, yStart, yEnd, [&cs, srb, sag](std::uint32_t* row, int x0, int x1, float px, float yc) {
                int ai = FixedColor(cs.a.At(px, yc) + 0.5f), dai = FixedColor(cs.a.dx);
                for (int x = x0; x < x1; ++x, ai += dai) {
                    std::uint32_t a = Channel(ai);
                    if (a == 0) continue;
                    std::uint32_t d = row[x], ia = 255 - a;
                    row[x] = Div255Lanes(srb * a + (d & 0xFF00FFu) * ia) |
                             (Div255Lanes(sag * a + ((d >> 8) & 0xFF00FFu) * ia) << 8);
                }
            });
        } else {
            Scan(*v0, *v1, *v2, yStart, yEnd, [&cs](std::uint32_t* row, int x0, int x1, float px, float yc) {
                int ri = FixedColor(cs.r.At(px, yc) + 0.5f), dri = FixedColor(cs.r.dx);
                int gi = FixedColor(cs.g.At(px, yc) + 0.5f), dgi = FixedColor(cs.g.dx);
                int bi = FixedColor(cs.b.At(px, yc) + 0.5f), dbi = FixedColor(cs.b.dx);
                int ai = FixedColor(cs.a.At(px, yc) + 0.5f), dai = FixedColor(cs.a.dx);
                for (int x = x0; x < x1; ++x, ri += dri, gi += dgi, bi += dbi, ai += dai)
                    Put(row[x], (Channel(ri) << 16) | (Channel(gi) << 8) | Channel(bi), Channel(ai));
            });
        }
        return;
    }

    if (!texture->pixels || texture->width <= 0 || texture->height <= 0) return;
    if (_line.size() < static_cast<size_t>(texture->width)) _line.resize(texture->width);
    TextureSetup ts{texture, tri.PlaneOf(&RasterVertex::u), tri.PlaneOf(&RasterVertex::v), 0, 0, _line.data()};
    ts.du = Fixed(ts.u.dx);
    ts.dv = Fixed(ts.v.dx);
    bool linear = texture->linear;
    if (linear && std::fabs(ts.u.dx - 1.f) < 1e-3f && std::fabs(ts.u.dy) < 1e-3f && std::fabs(ts.v.dx) < 1e-3f &&
        std::fabs(ts.v.dy - 1.f) < 1e-3f) {
        // Drawn one texel per pixel: if pixel centres land on texel centres, filtering changes nothing.
        float u = ts.u.At(0.5f, 0.5f) - 0.5f, v = ts.v.At(0.5f, 0.5f) - 0.5f;
        float fu = u - std::floor(u), fv = v - std::floor(v);
        if ((fu < 1e-3f || fu > 1.f - 1e-3f) && (fv < 1e-3f || fv > 1.f - 1e-3f)) linear = false;
    }
    bool rowConstant = ts.dv == 0;
    Tint tint = !flat ? Shaded : (cs.flatRgb == 0xFFFFFFu && a0 == 255 ? Plain : Flat);

    auto run = [&](auto span) {
        Scan(*v0, *v1, *v2, yStart, yEnd,
             [&](std::uint32_t* row, int x0, int x1, float px, float yc) { span(row, x0, x1, px, yc, ts, cs); });
    };
    auto pick = [&]<bool L, bool R>() {
        switch (tint) {
            case Plain: return run(TexturedSpan<L, R, Plain>);
            case Flat: return run(TexturedSpan<L, R, Flat>);
            case Shaded: return run(TexturedSpan<L, R, Shaded>);
        }
    };
    if (linear) rowConstant ? pick.template operator()<true, true>() : pick.template operator()<true, false>();
    else rowConstant ? pick.template operator()<false, true>() : pick.template operator()<false, false>();
}

}  // namespace Engine
