#include "engine/Rasterizer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Engine {

namespace {

// --- Pixel arithmetic
// A pixel is B, G, R, A in memory. Blends work on two channels per 16-bit-laned half: blue and red in one,
// green and alpha in the other, which leaves each product of two bytes room in its lane. The scalar forms use
// the same trick in 32 bits; the vector forms do four pixels at once (the compiler maps them onto SSE2 or NEON).
using U16x8 = std::uint16_t __attribute__((vector_size(16)));
using U32x4 = std::uint32_t __attribute__((vector_size(16)));
using I32x4 = std::int32_t __attribute__((vector_size(16)));
using F32x4 = float __attribute__((vector_size(16)));
using U8x4 = std::uint8_t __attribute__((vector_size(4)));

inline std::uint32_t Div255(std::uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// Div255 on two 16-bit lanes at once (values up to 255 * 255 in bits 0..15 and 16..31).
inline std::uint32_t Div255Lanes(std::uint32_t x) {
    x += 0x00800080u;
    return ((x + ((x >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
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

inline U32x4 Load4(const std::uint32_t* p) {
    U32x4 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

inline void Store4(std::uint32_t* p, U32x4 v) { std::memcpy(p, &v, sizeof v); }

inline U16x8 Lanes(U32x4 v) { return std::bit_cast<U16x8>(v); }
inline U16x8 BlueRed(U32x4 v) { return Lanes(v) & 255; }
inline U16x8 GreenAlpha(U32x4 v) { return Lanes(v) >> 8; }

inline U16x8 Div255(U16x8 x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// Per-pixel values 0..255 (one per 32-bit lane) repeated into both 16-bit lanes of their pixel.
inline U16x8 PerPixel(U32x4 a) { return Lanes(a | (a << 16)); }

// The alpha lanes of a green-alpha half, repeated into both lanes of their pixel.
inline U16x8 AlphaOf(U16x8 greenAlpha) {
    return __builtin_shufflevector(greenAlpha, greenAlpha, 1, 1, 3, 3, 5, 5, 7, 7);
}

// "Over" on four pixels: source halves (alpha lanes 255) with per-lane coverage a.
inline U32x4 Over4(U32x4 dst, U16x8 srcBlueRed, U16x8 srcGreenAlpha, U16x8 a) {
    U16x8 ia = 255 - a;
    U16x8 rb = Div255(srcBlueRed * a + BlueRed(dst) * ia);
    U16x8 ga = Div255(srcGreenAlpha * a + GreenAlpha(dst) * ia);
    return std::bit_cast<U32x4>(rb | (ga << 8));
}

// Four lanes of 0..255 as the bytes of one pixel.
inline std::uint32_t PackBytes(I32x4 v) {
#if defined(__SSE2__)
    __m128i w = std::bit_cast<__m128i>(v);
    w = _mm_packs_epi32(w, w);
    return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(w, w)));
#else
    return std::bit_cast<std::uint32_t>(__builtin_convertvector(v, U8x4));
#endif
}

// Four pixels' lanes of 0..255 as the bytes of four pixels.
inline U32x4 PackBytes(I32x4 a, I32x4 b, I32x4 c, I32x4 d) {
#if defined(__SSE2__)
    __m128i ab = _mm_packs_epi32(std::bit_cast<__m128i>(a), std::bit_cast<__m128i>(b));
    __m128i cd = _mm_packs_epi32(std::bit_cast<__m128i>(c), std::bit_cast<__m128i>(d));
    return std::bit_cast<U32x4>(_mm_packus_epi16(ab, cd));
#else
    return U32x4{PackBytes(a), PackBytes(b), PackBytes(c), PackBytes(d)};
#endif
}

constexpr U16x8 AlphaLanes = {0, 255, 0, 255, 0, 255, 0, 255};

// One bit per lane of a comparison's result (all bits set where true).
inline int LaneBits(I32x4 m) {
#if defined(__SSE2__)
    return _mm_movemask_ps(std::bit_cast<__m128>(m));
#else
    return (m[0] & 1) | (m[1] & 2) | (m[2] & 4) | (m[3] & 8);
#endif
}

// Of four pixels: bit per pixel whose alpha is 255, and bit per pixel whose alpha is 0.
inline int OpaqueBits(U32x4 p) { return LaneBits((p >> 24) == 255u); }
inline int ClearBits(U32x4 p) { return LaneBits((p >> 24) == 0u); }

// --- Runs of pixels: n pixels from p.

[[gnu::always_inline]] inline void FillRun(std::uint32_t* p, int n, std::uint32_t argb) {
    int i = 0;
    U32x4 v = U32x4{} + argb;
    for (; i + 4 <= n; i += 4) Store4(p + i, v);
    for (; i < n; ++i) p[i] = argb;
}

// One colour at a constant alpha below 255.
[[gnu::always_inline]] inline void BlendRun(std::uint32_t* p, int n, std::uint32_t rgb, std::uint32_t a) {
    int i = 0;
    if (n >= 4) {
        // The source's share, with Div255's rounding offset, is the same for every pixel.
        U32x4 s = U32x4{} + (rgb | 0xFF000000u);
        U16x8 av = U16x8{} + static_cast<std::uint16_t>(a), ia = 255 - av;
        U16x8 srb = BlueRed(s) * av + 128, sga = GreenAlpha(s) * av + 128;
        for (; i + 4 <= n; i += 4) {
            U32x4 d = Load4(p + i);
            U16x8 rb = srb + BlueRed(d) * ia, ga = sga + GreenAlpha(d) * ia;
            rb = (rb + (rb >> 8)) >> 8;
            ga = (ga + (ga >> 8)) >> 8;
            Store4(p + i, std::bit_cast<U32x4>(rb | (ga << 8)));
        }
    }
    for (; i < n; ++i) p[i] = Over(p[i], rgb, a);
}

// One colour whose alpha runs linearly: alpha (16.16, rounding included) starts at a and changes by da per pixel,
// staying within 0..255 over the run.
[[gnu::always_inline]] inline void FadeRun(std::uint32_t* p, int n, std::uint32_t rgb, int a, int da) {
    if (n == 1) {  // most runs of a smoothing fringe along a steep edge
        if (std::uint32_t c = static_cast<std::uint32_t>(a >> 16)) *p = Over(*p, rgb, c);
        return;
    }
    int i = 0;
    if (n >= 4) {
        U32x4 s = U32x4{} + (rgb | 0xFF000000u);
        U16x8 srb = BlueRed(s), sga = GreenAlpha(s);
        I32x4 av = {a, a + da, a + 2 * da, a + 3 * da};
        I32x4 step = I32x4{} + 4 * da;
        for (; i + 4 <= n; i += 4, av += step)
            Store4(p + i, Over4(Load4(p + i), srb, sga, PerPixel(std::bit_cast<U32x4>(av >> 16))));
        a += i * da;
    }
    for (; i < n; ++i, a += da) {
        std::uint32_t c = static_cast<std::uint32_t>(a >> 16);
        if (c != 0) p[i] = Over(p[i], rgb, c);
    }
}

// Colour per pixel: B, G, R, A in 16.16 (rounding included) starting at c and changing by d per pixel, each within
// 0..255 over the run.
template <bool Opaque>
[[gnu::always_inline]] inline void ShadeRun(std::uint32_t* p, int n, I32x4 c, I32x4 d) {
    int i = 0;
    if (n >= 4) {
        const I32x4 d2 = d + d, d3 = d2 + d, d4 = d2 + d2;
        for (; i + 4 <= n; i += 4, c += d4) {
            U32x4 s = PackBytes(c >> 16, (c + d) >> 16, (c + d2) >> 16, (c + d3) >> 16);
            if constexpr (Opaque) {
                Store4(p + i, s | 0xFF000000u);
            } else {
                U16x8 sga = GreenAlpha(s);
                Store4(p + i, Over4(Load4(p + i), BlueRed(s), sga | AlphaLanes, AlphaOf(sga)));
            }
        }
    }
    for (; i < n; ++i, c += d) {
        std::uint32_t s = PackBytes(c >> 16);
        if constexpr (Opaque) p[i] = s | 0xFF000000u;
        else Put(p[i], s & 0xFFFFFFu, s >> 24);
    }
}

// Texels copied one per pixel, blended by their own alpha.
[[gnu::always_inline]] inline void CopyRun(std::uint32_t* p, const std::uint32_t* t, int n) {
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        U32x4 s = Load4(t + i);
        if (OpaqueBits(s) == 15) {
            Store4(p + i, s);
        } else if (ClearBits(s) != 15) {
            U16x8 sga = GreenAlpha(s);
            Store4(p + i, Over4(Load4(p + i), BlueRed(s), sga | AlphaLanes, AlphaOf(sga)));
        }
    }
    for (; i < n; ++i) Put(p[i], t[i] & 0xFFFFFFu, t[i] >> 24);
}

// Texels one per pixel, each channel times the tint's (ARGB), then blended by the product's alpha.
[[gnu::always_inline]] inline void TintRun(std::uint32_t* p, const std::uint32_t* t, int n, std::uint32_t tint) {
    int i = 0;
    if (n >= 4) {
        U32x4 m = U32x4{} + tint;
        U16x8 mrb = BlueRed(m), mga = GreenAlpha(m);
        for (; i + 4 <= n; i += 4) {
            U32x4 s = Load4(t + i);
            if (ClearBits(s) == 15) continue;
            U16x8 srb = Div255(BlueRed(s) * mrb), sga = Div255(GreenAlpha(s) * mga);
            Store4(p + i, Over4(Load4(p + i), srb, sga | AlphaLanes, AlphaOf(sga)));
        }
    }
    std::uint32_t mr = (tint >> 16) & 255, mg = (tint >> 8) & 255, mb = tint & 255, ma = tint >> 24;
    for (; i < n; ++i) {
        std::uint32_t s = t[i];
        std::uint32_t a = Div255((s >> 24) * ma);
        if (a == 0) continue;
        std::uint32_t rgb =
            (Div255(((s >> 16) & 255) * mr) << 16) | (Div255(((s >> 8) & 255) * mg) << 8) | Div255((s & 255) * mb);
        Put(p[i], rgb, a);
    }
}

// Bilinear samples along a run: texel coordinates (16.16, half a texel already taken off) start at u, v and change by
// du, dv per pixel; every sample's texel and its right and lower neighbours lie inside the texture. Tinted: each
// channel times the tint's (ARGB) first.
template <bool Tinted>
void BilinearRun(std::uint32_t* p, int n, int u, int v, int du, int dv, const std::uint32_t* tex, int tw,
                 std::uint32_t tint) {
    auto mix = [](U16x8 a, U16x8 b, U16x8 f) { return (a * (256 - f) + b * f) >> 8; };
    U32x4 m = U32x4{} + tint;
    U16x8 mrb = BlueRed(m), mga = GreenAlpha(m);
    int i = 0;
    I32x4 uv = {u, u + du, u + 2 * du, u + 3 * du}, vv = {v, v + dv, v + 2 * dv, v + 3 * dv};
    const I32x4 du4 = I32x4{} + 4 * du, dv4 = I32x4{} + 4 * dv;
    for (; i + 4 <= n; i += 4, uv += du4, vv += dv4) {
        const std::uint32_t* s[4];
        for (int k = 0; k < 4; ++k, u += du, v += dv) s[k] = tex + static_cast<size_t>(v >> 16) * tw + (u >> 16);
        U32x4 fx = std::bit_cast<U32x4>(uv >> 8) & 255u, fy = std::bit_cast<U32x4>(vv >> 8) & 255u;
        U32x4 t00 = {s[0][0], s[1][0], s[2][0], s[3][0]}, t01 = {s[0][1], s[1][1], s[2][1], s[3][1]};
        U32x4 t10 = {s[0][tw], s[1][tw], s[2][tw], s[3][tw]};
        U32x4 t11 = {s[0][tw + 1], s[1][tw + 1], s[2][tw + 1], s[3][tw + 1]};
        if (ClearBits(t00 | t01 | t10 | t11) == 15) continue;  // all four samples from clear texels
        U16x8 wx = PerPixel(fx), wy = PerPixel(fy);
        U16x8 rb = mix(mix(BlueRed(t00), BlueRed(t01), wx), mix(BlueRed(t10), BlueRed(t11), wx), wy);
        U16x8 ga = mix(mix(GreenAlpha(t00), GreenAlpha(t01), wx), mix(GreenAlpha(t10), GreenAlpha(t11), wx), wy);
        if constexpr (Tinted) {
            rb = Div255(rb * mrb);
            ga = Div255(ga * mga);
        }
        Store4(p + i, Over4(Load4(p + i), rb, ga | AlphaLanes, AlphaOf(ga)));
    }
    std::uint32_t mr = (tint >> 16) & 255, mg = (tint >> 8) & 255, mb = tint & 255, ma = tint >> 24;
    for (; i < n; ++i, u += du, v += dv) {
        const std::uint32_t* s = tex + static_cast<size_t>(v >> 16) * tw + (u >> 16);
        std::uint32_t fx = static_cast<std::uint32_t>(u >> 8) & 255u, fy = static_cast<std::uint32_t>(v >> 8) & 255u;
        std::uint32_t t = Mix(Mix(s[0], s[1], fx), Mix(s[tw], s[tw + 1], fx), fy);
        if constexpr (Tinted) {
            std::uint32_t a = Div255((t >> 24) * ma);
            if (a == 0) continue;
            std::uint32_t rgb = (Div255(((t >> 16) & 255) * mr) << 16) | (Div255(((t >> 8) & 255) * mg) << 8) |
                                Div255((t & 255) * mb);
            Put(p[i], rgb, a);
        } else {
            Put(p[i], t & 0xFFFFFFu, t >> 24);
        }
    }
}

// --- Setup

// ceil(v) clamped into [lo, hi] (lo >= 0); NaN gives lo. Cheaper than std::ceil on baseline x86-64.
inline int CeilIndex(float v, int lo, int hi) {
    if (!(v > static_cast<float>(lo))) return lo;
    if (v >= static_cast<float>(hi)) return hi;
    int i = static_cast<int>(v);
    return i + (static_cast<float>(i) < v ? 1 : 0);
}

// floor(v) for the texel index of a coordinate, clamped to keep the conversion defined.
inline int FloorIndex(float v) {
    v = std::clamp(v, -1e6f, 1e6f);
    int i = static_cast<int>(v);
    return i - (static_cast<float>(i) > v ? 1 : 0);
}

// An edge's x at the centre of each row, in 16.16, stepped by whole rows. It is computed from the edge's endpoints in
// a fixed order and its first row, which depends only on the edge and the clip: every shape that has this edge gets
// exactly the same crossings, so a pixel on an edge shared by two shapes is filled by one of them only.
struct EdgeWalk {
    std::int64_t x = 0, step = 0;
};

[[gnu::always_inline]] inline EdgeWalk StartEdge(const RasterVertex& p, const RasterVertex& q, int row) {
    const RasterVertex* a = &p;
    const RasterVertex* b = &q;
    if (b->y < a->y || (b->y == a->y && b->x < a->x)) std::swap(a, b);
    double dy = static_cast<double>(b->y) - a->y;
    if (!(dy > 0.0)) return {};  // level: covers no row centre
    double slope = std::clamp((static_cast<double>(b->x) - a->x) / dy, -1048576.0, 1048576.0);
    double x = std::clamp(a->x + (row + 0.5 - a->y) * slope, -1048576.0, 1048576.0);
    return {static_cast<std::int64_t>(x * 65536.0), static_cast<std::int64_t>(slope * 65536.0)};
}

inline std::uint32_t Byte(float v) { return static_cast<std::uint32_t>(std::clamp(v, 0.f, 255.f) + 0.5f); }

inline int Fixed(float v) { return static_cast<int>(std::clamp(v, -30000.f, 30000.f) * 65536.f); }

inline bool Finite(const RasterVertex& v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Twice the signed area of abc with y down; > 0 when a, b, c run clockwise on screen.
inline float Cross(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c) {
    return (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
}

// A linear attribute: value = base + dx * (x - x0) + dy * (y - y0).
struct Plane {
    float base, dx, dy, x0, y0;
    float At(float x, float y) const { return base + dx * (x - x0) + dy * (y - y0); }
};

// The plane of one vertex field through triangle abc (whose Cross is det).
Plane PlaneOf(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c, float invDet,
              float RasterVertex::*field) {
    float dx1 = b.x - a.x, dy1 = b.y - a.y, dx2 = c.x - a.x, dy2 = c.y - a.y;
    float a0 = a.*field, d1 = b.*field - a0, d2 = c.*field - a0;
    return {a0, (d1 * dy2 - d2 * dy1) * invDet, (d2 * dx1 - d1 * dx2) * invDet, a.x, a.y};
}

inline Plane Level(float value) { return {value, 0.f, 0.f, 0.f, 0.f}; }

// A colour channel (0..255) along a run in 16.16 with the rounding offset: starts at the first pixel's centre, steps
// per pixel, and is kept within 0..255 at both ends (so everywhere in between).
struct Ramp {
    int start, step;
};

inline Ramp RampOf(const Plane& plane, float px, float yc, int n) {
    float start = std::clamp(plane.At(px, yc) + 0.5f, 0.5f, 255.5f);
    float step = plane.dx;
    if (n > 1) {
        float end = start + step * static_cast<float>(n - 1);
        if (!(end >= 0.5f && end <= 255.5f)) step = (std::clamp(end, 0.5f, 255.5f) - start) / static_cast<float>(n - 1);
    }
    // Truncating the step towards zero keeps the far end inside the range too.
    return {static_cast<int>(start * 65536.f), static_cast<int>(step * 65536.f)};
}

// Whether the planes' values at every pixel of a shape stay within 0..255 with room for rounding, so runs can step
// them without clamping: the corners' values are inside 0..255 (pixels lie between corners) and the planes are gentle
// enough over the shape's extent for float error to stay far below half a step.
template <size_t N>
bool Tame(const Plane* const (&planes)[N], float RasterVertex::*const (&fields)[N], const RasterVertex* const* corners,
          int count, float width, float height) {
    for (size_t k = 0; k < N; ++k)
        if (!(std::fabs(planes[k]->dx) * width + std::fabs(planes[k]->dy) * height <= 262144.f)) return false;
    for (int c = 0; c < count; ++c)
        for (size_t k = 0; k < N; ++k) {
            float v = corners[c]->*fields[k];
            if (!(v >= 0.f && v <= 255.f)) return false;
        }
    return true;
}

// Vertex colour across a span: constant or interpolated.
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
        int n = x1 - x0;
        Ramp r = RampOf(cs.r, px, yc, n), g = RampOf(cs.g, px, yc, n), b = RampOf(cs.b, px, yc, n),
             a = RampOf(cs.a, px, yc, n);
        ri = r.start, dri = r.step, gi = g.start, dgi = g.step, bi = b.start, dbi = b.step, ai = a.start, dai = a.step;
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
    auto one = [&](int x) {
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
                mr = static_cast<std::uint32_t>(ri >> 16), mg = static_cast<std::uint32_t>(gi >> 16);
                mb = static_cast<std::uint32_t>(bi >> 16), ma = static_cast<std::uint32_t>(ai >> 16);
                ri += dri, gi += dgi, bi += dbi, ai += dai;
            }
            std::uint32_t a = Div255(ta * ma);
            if (a == 0) return;
            std::uint32_t rgb = (Div255(((t >> 16) & 255) * mr) << 16) | (Div255(((t >> 8) & 255) * mg) << 8) |
                                Div255((t & 255) * mb);
            Put(row[x], rgb, a);
        }
    };
    int x = x0;
    if constexpr (Linear && !RowConstantV && T != Shaded) {
        // Turned or stretched: where a sample and its neighbours lie inside the texture (a stretch in the middle,
        // as u and v run linearly) four pixels go at once without clamping.
        if (tw >= 2 && th >= 2) {
            auto inside = [&](int uu, int vv) {
                return static_cast<unsigned>(uu >> 16) < static_cast<unsigned>(tw - 1) &&
                       static_cast<unsigned>(vv >> 16) < static_cast<unsigned>(th - 1);
            };
            for (; x < x1 && !inside(ui, vi); ++x, ui += du, vi += dv) one(x);
            int end = x1;
            while (end > x && !inside(ui + (end - 1 - x) * du, vi + (end - 1 - x) * dv)) --end;
            if (end > x) {
                std::uint32_t tint = (cs.flatA << 24) | cs.flatRgb;
                BilinearRun<T == Flat>(row + x, end - x, ui, vi, du, dv, tex, tw, tint);
                ui += (end - x) * du;
                vi += (end - x) * dv;
                x = end;
            }
        }
    }
    for (; x < x1; ++x, ui += du, vi += dv) one(x);
}

}  // namespace

// A convex outline made of triangles that share edges and whose colours and texture coordinates lie on one plane:
// scanned as one shape, which gives the same pixels as its triangles one by one at a fraction of the setup.
struct Rasterizer::Polygon {
    static constexpr int MaxCorners = 32;
    // Colours and texture coordinates of a joining corner may miss the plane by this much (bytes, texels).
    static constexpr float ColorTolerance = 1.f / 32.f;
    static constexpr float TexelTolerance = 1.f / 256.f;

    const RasterVertex* corner[MaxCorners];
    int index[MaxCorners];
    int count = 0;
    int newest;           // the corner added last
    int top;              // the corner with the least y
    float minX, maxX, minY, maxY;
    float area;           // Cross of the first triangle: its sign is the winding
    std::uint32_t color;  // bytes of the first corner (ARGB); the colour of all where flat
    bool flatRgb, flatAlpha;
    Plane r, g, b, a, u, v;  // colour planes where not flat, u and v when textured

    // Starts with triangle abc; false when it draws nothing.
    bool Start(const RasterVertex* const* v3, const int* i3, const std::uint32_t* c3, bool textured) {
        std::uint32_t ca = c3[0], diff = (ca ^ c3[1]) | (ca ^ c3[2]);
        flatRgb = (diff & 0xFFFFFFu) == 0;
        flatAlpha = (diff >> 24) == 0;
        if (flatRgb && flatAlpha && (ca >> 24) == 0) return false;
        const RasterVertex &p = *v3[0], &q = *v3[1], &s = *v3[2];
        area = Cross(p, q, s);
        if (!(std::fabs(area) > 1e-7f)) return false;
        float invDet = 1.f / area;
        color = ca;
        // Channels that do not change get a level plane at their byte value.
        auto plane = [&](float RasterVertex::*field, bool level, std::uint32_t byte) {
            return level ? Level(static_cast<float>(byte)) : PlaneOf(p, q, s, invDet, field);
        };
        if (!(flatRgb && flatAlpha)) {
            r = plane(&RasterVertex::r, flatRgb, (ca >> 16) & 255);
            g = plane(&RasterVertex::g, flatRgb, (ca >> 8) & 255);
            b = plane(&RasterVertex::b, flatRgb, ca & 255);
            a = plane(&RasterVertex::a, flatAlpha, ca >> 24);
        }
        if (textured) {
            u = PlaneOf(p, q, s, invDet, &RasterVertex::u);
            v = PlaneOf(p, q, s, invDet, &RasterVertex::v);
        }
        for (int k = 0; k < 3; ++k) corner[k] = v3[k], index[k] = i3[k];
        count = 3;
        newest = 2;
        minX = std::min({p.x, q.x, s.x}), maxX = std::max({p.x, q.x, s.x});
        minY = std::min({p.y, q.y, s.y}), maxY = std::max({p.y, q.y, s.y});
        top = p.y == minY ? 0 : (q.y == minY ? 1 : 2);
        return true;
    }

    // Takes in the next triangle when it shares an edge of the outline next to the newest corner (where strips, fans
    // and the halves of quads continue), keeps the outline convex and fits the planes.
    bool Extend(const RasterVertex* const* v3, const int* i3, const std::uint32_t* c3, bool textured) {
        if (count == MaxCorners) return false;
        for (int k : {newest == 0 ? count - 1 : newest - 1, newest}) {
            int p = index[k], q = index[k + 1 == count ? 0 : k + 1];
            for (int j = 0; j < 3; ++j) {
                int m = i3[j == 2 ? 0 : j + 1], n = i3[j == 0 ? 2 : j - 1];
                if ((m == p && n == q) || (m == q && n == p)) return Insert(k, *v3[j], i3[j], c3[j], textured);
            }
        }
        return false;
    }

private:
    bool Fits(const Plane& plane, const RasterVertex& x, float value, float tolerance) const {
        return std::fabs(plane.At(x.x, x.y) - value) <= tolerance;
    }

    // Corner x (index i, colour c) between corners k and k + 1.
    bool Insert(int k, const RasterVertex& x, int i, std::uint32_t c, bool textured) {
        std::uint32_t diff = c ^ color;
        if (flatRgb ? (diff & 0xFFFFFFu) != 0
                    : !(Fits(r, x, x.r, ColorTolerance) && Fits(g, x, x.g, ColorTolerance) &&
                        Fits(b, x, x.b, ColorTolerance)))
            return false;
        if (flatAlpha ? (diff >> 24) != 0 : !Fits(a, x, x.a, ColorTolerance)) return false;
        if (textured && !(Fits(u, x, x.u, TexelTolerance) && Fits(v, x, x.v, TexelTolerance))) return false;
        const RasterVertex& p = *corner[k];
        const RasterVertex& q = *corner[k + 1 == count ? 0 : k + 1];
        const RasterVertex& before = *corner[k == 0 ? count - 1 : k - 1];
        const RasterVertex& after = *corner[k + 2 >= count ? k + 2 - count : k + 2];
        // Convex: every corner turns the same way as the outline (straight on is fine, except at the new one, which
        // also keeps out a corner the outline has already).
        float sign = area > 0.f ? 1.f : -1.f;
        if (!(Cross(p, x, q) * sign > 0.f && Cross(before, p, x) * sign >= 0.f && Cross(x, q, after) * sign >= 0.f))
            return false;
        for (int j = count; j > k + 1; --j) corner[j] = corner[j - 1], index[j] = index[j - 1];
        corner[k + 1] = &x;
        index[k + 1] = i;
        newest = k + 1;
        ++count;
        if (x.y < minY) top = k + 1;
        else if (top > k) ++top;
        minX = std::min(minX, x.x), maxX = std::max(maxX, x.x);
        minY = std::min(minY, x.y), maxY = std::max(maxY, x.y);
        return true;
    }
};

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
    for (int y = 0; y < _height; ++y) FillRun(_pixels + static_cast<size_t>(y) * _pitch, _width, argb);
}

void Rasterizer::ClearRect(int x0, int y0, int x1, int y1, std::uint32_t argb) {
    x0 = std::clamp(x0, 0, _width), x1 = std::clamp(x1, x0, _width);
    y0 = std::clamp(y0, 0, _height), y1 = std::clamp(y1, y0, _height);
    for (int y = y0; y < y1; ++y) FillRun(_pixels + static_cast<size_t>(y) * _pitch + x0, x1 - x0, argb);
}

template <class Span>
void Rasterizer::Scan(const Polygon& polygon, int yStart, int yEnd, Span&& span) {
    const int n = polygon.count, top = polygon.top;
    // Both sides walk down from the top corner, one forwards through the corners and one backwards; clockwise on
    // screen (y down), forwards is the right side.
    struct Side {
        int at, dir, end;
        EdgeWalk walk;
    };
    auto advance = [&](Side& side, int y) {
        for (int guard = 0; side.end <= y && guard < n; ++guard) {
            int next = side.at + side.dir;
            next = next < 0 ? n - 1 : (next == n ? 0 : next);
            const RasterVertex& from = *polygon.corner[side.at];
            const RasterVertex& to = *polygon.corner[next];
            side.at = next;
            side.end = CeilIndex(to.y - 0.5f, _clipY0, _clipY1);
            if (side.end > y) side.walk = StartEdge(from, to, y);
        }
    };
    bool forwardRight = polygon.area > 0.f;
    Side left{top, forwardRight ? -1 : 1, yStart, {}}, right{top, forwardRight ? 1 : -1, yStart, {}};
    advance(left, yStart);
    advance(right, yStart);
    std::uint32_t* row = _pixels + static_cast<size_t>(yStart) * _pitch;
    const std::int64_t lo = _clipX0, hi = _clipX1;
    for (int y = yStart; y < yEnd;) {
        int stop = std::min({left.end, right.end, yEnd});
        EdgeWalk l = left.walk, r = right.walk;
        for (; y < stop; ++y, row += _pitch, l.x += l.step, r.x += r.step) {
            // Pixels whose centre lies in [left, right): ceil(x - 0.5).
            int x0 = static_cast<int>(std::clamp((l.x + 32767) >> 16, lo, hi));
            int x1 = static_cast<int>(std::clamp((r.x + 32767) >> 16, lo, hi));
            if (x0 < x1) span(row, x0, x1, y);
        }
        left.walk = l;
        right.walk = r;
        if (y >= yEnd) break;
        advance(left, y);
        advance(right, y);
        if (left.end <= y || right.end <= y) break;  // a broken outline: stop rather than loop
    }
}

bool Rasterizer::FillRoundedRect(float left, float top, float right, float bottom, float radius, RasterColor color) {
    if (!(std::isfinite(left) && std::isfinite(top) && std::isfinite(right) && std::isfinite(bottom) &&
          std::isfinite(radius)))
        return false;
    if (!_pixels || !(right > left) || !(bottom > top)) return true;
    const std::uint32_t rgb = (Byte(color.r) << 16) | (Byte(color.g) << 8) | Byte(color.b), a0 = Byte(color.a);
    if (a0 == 0) return true;
    const float alpha = std::clamp(color.a, 0.f, 255.f) + 0.5f;  // times coverage, truncated: rounded
    const float cx = (left + right) * 0.5f, cy = (top + bottom) * 0.5f;
    const float hw = (right - left) * 0.5f, hh = (bottom - top) * 0.5f;
    float r = std::clamp(radius, 0.f, std::min(hw, hh));
    if (r < 0.01f) r = 0.f;
    const float straightX = hw - r, straightY = hh - r;  // half sizes of the part between the corners' centres
    // Half the width, at a row ay from the centre, of the points within distance t outside the edge (t < 0: inside):
    // the rectangle grown by t with corners of radius r + t (sharp once that is spent). Negative: none.
    auto halfWidth = [&](float ay, float t) {
        float w = hw + t, h = hh + t, rr = std::max(r + t, 0.f);
        if (!(w > 0.f) || !(ay < h)) return -1.f;
        float qy = ay - (h - rr);
        return qy <= 0.f ? w : (w - rr) + std::sqrt(std::max(rr * rr - qy * qy, 0.f));
    };
    // Signed distance to the edge (negative inside) of a point ax, ay from the centre, as coverage 0..1.
    auto coverage = [&](float ax, float ay) {
        float qx = ax - straightX, qy = ay - straightY;
        float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
        float d = std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.f) - r;
        return std::clamp(0.5f - d, 0.f, 1.f);
    };
    auto edgePixels = [&](std::uint32_t* row, int from, int to, float ay) {
        for (int x = from; x < to; ++x) {
            float c = coverage(std::fabs(static_cast<float>(x) + 0.5f - cx), ay);
            Put(row[x], rgb, static_cast<std::uint32_t>(alpha * c));
        }
    };
    auto run = [&](std::uint32_t* row, int from, int to, std::uint32_t a) {
        if (a >= 255) FillRun(row + from, to - from, rgb | 0xFF000000u);
        else if (a != 0) BlendRun(row + from, to - from, rgb, a);
    };
    auto column = [&](float x) { return CeilIndex(x - 0.5f, _clipX0, _clipX1); };  // first pixel centred at x or on
    const int yStart = CeilIndex(top - 1.f, _clipY0, _clipY1), yEnd = CeilIndex(bottom, _clipY0, _clipY1);
    std::uint32_t* row = _pixels + static_cast<size_t>(yStart) * _pitch;
    for (int y = yStart; y < yEnd; ++y, row += _pitch) {
        const float ay = std::fabs(static_cast<float>(y) + 0.5f - cy);
        const float outer = halfWidth(ay, 0.5f);
        if (outer < 0.f) continue;
        const int xa = column(cx - outer), xb = column(cx + outer);
        const float inner = halfWidth(ay, -0.5f);
        if (inner > 0.f) {
            // Fully covered in the middle; the sides fade out.
            int xi = std::clamp(column(cx - inner), xa, xb), xj = std::clamp(column(cx + inner), xi, xb);
            edgePixels(row, xa, xi, ay);
            run(row, xi, xj, a0);
            edgePixels(row, xj, xb, ay);
        } else if (ay >= straightY && straightX > 0.f) {
            // A row along the top or bottom edge: between the corners every pixel is the same distance from it.
            int xm = std::clamp(column(cx - straightX), xa, xb), xn = std::clamp(column(cx + straightX), xm, xb);
            edgePixels(row, xa, xm, ay);
            run(row, xm, xn, static_cast<std::uint32_t>(alpha * coverage(0.f, ay)));
            edgePixels(row, xn, xb, ay);
        } else {
            edgePixels(row, xa, xb, ay);
        }
    }
    return true;
}

void Rasterizer::DrawTriangles(std::span<const RasterVertex> vertices, std::span<const int> indices,
                               const RasterTexture* texture) {
    if (!_pixels) return;
    if (texture && (!texture->pixels || texture->width <= 0 || texture->height <= 0)) return;
    if (texture && _line.size() < static_cast<size_t>(texture->width)) _line.resize(texture->width);
    // Vertex colours in bytes once per vertex (most vertices belong to several triangles); a vertex off the number
    // line is marked in the extra bit.
    constexpr std::uint64_t Broken = 1ull << 32;
    _colors.resize(vertices.size());
    const F32x4 lo = F32x4{}, hi = F32x4{} + 255.f;
    for (size_t i = 0; i < vertices.size(); ++i) {
        const RasterVertex& v = vertices[i];
        // Byte() of r, g, b and a at once, packed as ARGB.
        F32x4 c;
        std::memcpy(&c, reinterpret_cast<const unsigned char*>(&v) + offsetof(RasterVertex, r), sizeof c);
        c = c < lo ? lo : c;
        c = c > hi ? hi : c;
        c = __builtin_shufflevector(c, c, 2, 1, 0, 3) + 0.5f;
        _colors[i] = PackBytes(__builtin_convertvector(c, I32x4)) | (Finite(v) ? 0 : Broken);
    }
    const int count = static_cast<int>(vertices.size());
    const bool textured = texture != nullptr;
    Polygon polygon;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const int i3[3] = {indices[i], indices[i + 1], indices[i + 2]};
        if (i3[0] < 0 || i3[1] < 0 || i3[2] < 0 || i3[0] >= count || i3[1] >= count || i3[2] >= count) continue;
        if ((_colors[i3[0]] | _colors[i3[1]] | _colors[i3[2]]) & Broken) continue;
        const RasterVertex* v3[3] = {&vertices[i3[0]], &vertices[i3[1]], &vertices[i3[2]]};
        const std::uint32_t c3[3] = {static_cast<std::uint32_t>(_colors[i3[0]]),
                                     static_cast<std::uint32_t>(_colors[i3[1]]),
                                     static_cast<std::uint32_t>(_colors[i3[2]])};
        if (polygon.count > 0 && polygon.Extend(v3, i3, c3, textured)) continue;
        if (polygon.count > 0) DrawPolygon(polygon, texture);
        polygon.count = 0;
        polygon.Start(v3, i3, c3, textured);
    }
    if (polygon.count > 0) DrawPolygon(polygon, texture);
}

void Rasterizer::DrawPolygon(const Polygon& polygon, const RasterTexture* texture) {
    const float minX = polygon.minX, maxX = polygon.maxX, minY = polygon.minY, maxY = polygon.maxY;
    if (maxX < static_cast<float>(_clipX0) - 1.f || minX > static_cast<float>(_clipX1) + 1.f) return;
    int yStart = CeilIndex(minY - 0.5f, _clipY0, _clipY1);
    int yEnd = CeilIndex(maxY - 0.5f, _clipY0, _clipY1);
    if (yStart >= yEnd) return;

    const bool flatRgb = polygon.flatRgb, flatAlpha = polygon.flatAlpha, flat = flatRgb && flatAlpha;
    const std::uint32_t rgb = polygon.color & 0xFFFFFFu, a0 = polygon.color >> 24;
    ColorSetup cs;
    cs.flatRgb = rgb;
    cs.flatA = a0;
    if (!flat) cs.r = polygon.r, cs.g = polygon.g, cs.b = polygon.b, cs.a = polygon.a;
    auto centre = [](int x) { return static_cast<float>(x) + 0.5f; };

    if (!texture) {
        if (flat && a0 == 255) {
            std::uint32_t packed = rgb | 0xFF000000u;
            Scan(polygon, yStart, yEnd,
                 [packed](std::uint32_t* row, int x0, int x1, int) { FillRun(row + x0, x1 - x0, packed); });
        } else if (flat) {
            Scan(polygon, yStart, yEnd,
                 [rgb, a0](std::uint32_t* row, int x0, int x1, int) { BlendRun(row + x0, x1 - x0, rgb, a0); });
        } else if (flatRgb) {
            // One colour fading in or out: the smoothing fringe of a solid shape.
            const Plane* planes[] = {&cs.a};
            float RasterVertex::*const fields[] = {&RasterVertex::a};
            if (Tame(planes, fields, polygon.corner, polygon.count, maxX - minX, maxY - minY)) {
                const Plane a = cs.a;
                const int step = static_cast<int>(a.dx * 65536.f);
                Scan(polygon, yStart, yEnd, [&](std::uint32_t* row, int x0, int x1, int y) {
                    float start = a.At(centre(x0), centre(y)) + 0.5f;
                    FadeRun(row + x0, x1 - x0, rgb, static_cast<int>(start * 65536.f), step);
                });
            } else {
                Scan(polygon, yStart, yEnd, [&](std::uint32_t* row, int x0, int x1, int y) {
                    Ramp a = RampOf(cs.a, centre(x0), centre(y), x1 - x0);
                    FadeRun(row + x0, x1 - x0, rgb, a.start, a.step);
                });
            }
        } else {
            // Channels as B, G, R, A lanes.
            const F32x4 base = {cs.b.base + 0.5f, cs.g.base + 0.5f, cs.r.base + 0.5f, cs.a.base + 0.5f};
            const F32x4 dx = {cs.b.dx, cs.g.dx, cs.r.dx, cs.a.dx}, dy = {cs.b.dy, cs.g.dy, cs.r.dy, cs.a.dy};
            const float x0v = cs.r.x0, y0v = cs.r.y0;
            const Plane* planes[] = {&cs.r, &cs.g, &cs.b, &cs.a};
            float RasterVertex::*const fields[] = {&RasterVertex::r, &RasterVertex::g, &RasterVertex::b,
                                                   &RasterVertex::a};
            const bool tame = Tame(planes, fields, polygon.corner, polygon.count, maxX - minX, maxY - minY);
            const I32x4 step = __builtin_convertvector(dx * 65536.f, I32x4);
            auto shade = [&](auto run) {
                Scan(polygon, yStart, yEnd, [&](std::uint32_t* row, int x0, int x1, int y) {
                    float px = centre(x0), yc = centre(y);
                    int n = x1 - x0;
                    if (tame) {
                        F32x4 c = base + dx * (px - x0v) + dy * (yc - y0v);
                        run(row + x0, n, __builtin_convertvector(c * 65536.f, I32x4), step);
                    } else {
                        Ramp r = RampOf(cs.r, px, yc, n), g = RampOf(cs.g, px, yc, n), b = RampOf(cs.b, px, yc, n),
                             a = RampOf(cs.a, px, yc, n);
                        run(row + x0, n, I32x4{b.start, g.start, r.start, a.start},
                            I32x4{b.step, g.step, r.step, a.step});
                    }
                });
            };
            auto opaque = [](std::uint32_t* p, int n, I32x4 c, I32x4 d) { ShadeRun<true>(p, n, c, d); };
            auto blended = [](std::uint32_t* p, int n, I32x4 c, I32x4 d) { ShadeRun<false>(p, n, c, d); };
            if (flatAlpha && a0 == 255) shade(opaque);
            else shade(blended);
        }
        return;
    }

    TextureSetup ts{texture, polygon.u, polygon.v, 0, 0, _line.data()};
    ts.du = Fixed(ts.u.dx);
    ts.dv = Fixed(ts.v.dx);
    bool oneToOne = std::fabs(ts.u.dx - 1.f) < 1e-5f && std::fabs(ts.u.dy) < 1e-5f && std::fabs(ts.v.dx) < 1e-5f &&
                    std::fabs(ts.v.dy - 1.f) < 1e-5f;
    bool linear = texture->linear;
    if (linear && std::fabs(ts.u.dx - 1.f) < 1e-3f && std::fabs(ts.u.dy) < 1e-3f && std::fabs(ts.v.dx) < 1e-3f &&
        std::fabs(ts.v.dy - 1.f) < 1e-3f) {
        // Drawn one texel per pixel: if pixel centres land on texel centres, filtering changes nothing.
        float u = ts.u.At(0.5f, 0.5f) - 0.5f, v = ts.v.At(0.5f, 0.5f) - 0.5f;
        float fu = u - std::floor(u), fv = v - std::floor(v);
        if ((fu < 1e-3f || fu > 1.f - 1e-3f) && (fv < 1e-3f || fv > 1.f - 1e-3f)) linear = false;
    }
    Tint tint = !flat ? Shaded : (rgb == 0xFFFFFFu && a0 == 255 ? Plain : Flat);

    if (oneToOne && !linear && tint != Shaded) {
        // Texel rows copied straight across; texels past the texture's edge repeat the edge.
        const std::uint32_t* tex = texture->pixels;
        const int tw = texture->width, th = texture->height;
        const std::uint32_t argb = polygon.color;
        // Texel column and row are the pixel's plus whole offsets, taken at the shape's first pixel.
        const int px = CeilIndex(minX - 0.5f, 0, 1 << 30);
        const int offsetU = FloorIndex(ts.u.At(centre(px), centre(yStart))) - px;
        const int offsetV = FloorIndex(ts.v.At(centre(px), centre(yStart))) - yStart;
        Scan(polygon, yStart, yEnd, [&](std::uint32_t* row, int x0, int x1, int y) {
            int tx = x0 + offsetU;
            int ty = std::clamp(y + offsetV, 0, th - 1);
            const std::uint32_t* texRow = tex + static_cast<size_t>(ty) * tw;
            auto run = [&](std::uint32_t* p, const std::uint32_t* t, int n) {
                if (tint == Plain) CopyRun(p, t, n);
                else TintRun(p, t, n, argb);
            };
            for (int x = x0; x < x1;) {
                int t = tx + (x - x0);
                if (t < 0 || t >= tw) {
                    run(row + x, texRow + std::clamp(t, 0, tw - 1), 1);
                    ++x;
                    continue;
                }
                int n = std::min(x1 - x, tw - t);
                run(row + x, texRow + t, n);
                x += n;
            }
        });
        return;
    }

    bool rowConstant = ts.dv == 0;
    auto run = [&](auto span) {
        Scan(polygon, yStart, yEnd, [&](std::uint32_t* row, int x0, int x1, int y) {
            span(row, x0, x1, centre(x0), centre(y), ts, cs);
        });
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
