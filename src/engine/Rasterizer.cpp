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

inline std::uint32_t Pack(std::uint32_t a, std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return (a << 24) | (r << 16) | (g << 8) | b;
}

// Straight-alpha "over": src colour r, g, b with coverage a onto dst.
inline std::uint32_t Blend(std::uint32_t dst, std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
    if (a == 0) return dst;
    if (a >= 255) return Pack(255, r, g, b);
    std::uint32_t ia = 255 - a;
    return Pack(a + Div255((dst >> 24) * ia), Div255(r * a + ((dst >> 16) & 255) * ia),
                Div255(g * a + ((dst >> 8) & 255) * ia), Div255(b * a + (dst & 255) * ia));
}

// Mix of two ARGB pixels, f in 0..256 towards q; two channels per multiply.
inline std::uint32_t Mix(std::uint32_t p, std::uint32_t q, std::uint32_t f) {
    std::uint32_t g = 256 - f;
    std::uint32_t rb = (((p & 0xFF00FFu) * g + (q & 0xFF00FFu) * f) >> 8) & 0xFF00FFu;
    std::uint32_t ag = (((p >> 8) & 0xFF00FFu) * g + ((q >> 8) & 0xFF00FFu) * f) & 0xFF00FF00u;
    return rb | ag;
}

// ceil(v) clamped into [lo, hi]; NaN gives lo.
inline int CeilIndex(float v, int lo, int hi) {
    float c = std::ceil(v);
    if (!(c >= static_cast<float>(lo))) return lo;
    if (c >= static_cast<float>(hi)) return hi;
    return static_cast<int>(c);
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

inline bool Finite(const RasterVertex& v) { return std::isfinite(v.x) && std::isfinite(v.y); }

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
    float dx1 = v1->x - v0->x, dy1 = v1->y - v0->y, dx2 = v2->x - v0->x, dy2 = v2->y - v0->y;
    float det = dx1 * dy2 - dx2 * dy1;
    if (!(std::fabs(det) > 1e-7f)) return;
    int yStart = CeilIndex(v0->y - 0.5f, _clipY0, _clipY1);
    int yEnd = CeilIndex(v2->y - 0.5f, _clipY0, _clipY1);
    if (yStart >= yEnd) return;

    float invDet = 1.f / det;
    auto gradient = [&](float a0, float a1, float a2, float& ddx, float& ddy) {
        float d1 = a1 - a0, d2 = a2 - a0;
        ddx = (d1 * dy2 - d2 * dy1) * invDet;
        ddy = (d2 * dx1 - d1 * dx2) * invDet;
    };
    // Attribute value at a pixel centre.
    auto at = [&](float a0, float ddx, float ddy, float px, float py) {
        return a0 + ddx * (px - v0->x) + ddy * (py - v0->y);
    };

    std::uint32_t r0 = Byte(v0->r), g0 = Byte(v0->g), b0 = Byte(v0->b), a0 = Byte(v0->a);
    bool flat = r0 == Byte(v1->r) && r0 == Byte(v2->r) && g0 == Byte(v1->g) && g0 == Byte(v2->g) &&
                b0 == Byte(v1->b) && b0 == Byte(v2->b) && a0 == Byte(v1->a) && a0 == Byte(v2->a);
    if (flat && a0 == 0) return;
    float drdx = 0, drdy = 0, dgdx = 0, dgdy = 0, dbdx = 0, dbdy = 0, dadx = 0, dady = 0;
    if (!flat) {
        gradient(v0->r, v1->r, v2->r, drdx, drdy);
        gradient(v0->g, v1->g, v2->g, dgdx, dgdy);
        gradient(v0->b, v1->b, v2->b, dbdx, dbdy);
        gradient(v0->a, v1->a, v2->a, dadx, dady);
    }
    float dudx = 0, dudy = 0, dvdx = 0, dvdy = 0;
    bool linear = false;
    bool plain = flat && r0 == 255 && g0 == 255 && b0 == 255 && a0 == 255;  // texture drawn untinted
    if (texture) {
        if (!texture->pixels || texture->width <= 0 || texture->height <= 0) return;
        gradient(v0->u, v1->u, v2->u, dudx, dudy);
        gradient(v0->v, v1->v, v2->v, dvdx, dvdy);
        linear = texture->linear;
        if (linear && std::fabs(dudx - 1.f) < 1e-3f && std::fabs(dudy) < 1e-3f && std::fabs(dvdx) < 1e-3f &&
            std::fabs(dvdy - 1.f) < 1e-3f) {
            // Drawn one texel per pixel: if pixel centres land on texel centres, filtering changes nothing.
            float u = at(v0->u, dudx, dudy, 0.5f, 0.5f), v = at(v0->v, dvdx, dvdy, 0.5f, 0.5f);
            float fu = u - 0.5f - std::floor(u - 0.5f), fv = v - 0.5f - std::floor(v - 0.5f);
            if ((fu < 1e-3f || fu > 1.f - 1e-3f) && (fv < 1e-3f || fv > 1.f - 1e-3f)) linear = false;
        }
    }

    Edge longEdge = MakeEdge(*v0, *v2), topEdge = MakeEdge(*v0, *v1), bottomEdge = MakeEdge(*v1, *v2);
    std::uint32_t packed = Pack(255, r0, g0, b0);
    std::uint32_t ia = 255 - a0, sr = r0 * a0, sg = g0 * a0, sb = b0 * a0;

    for (int y = yStart; y < yEnd; ++y) {
        float yc = static_cast<float>(y) + 0.5f;
        float xa = longEdge.X(yc);
        float xb = yc < v1->y ? topEdge.X(yc) : bottomEdge.X(yc);
        if (xa > xb) std::swap(xa, xb);
        int x0 = CeilIndex(xa - 0.5f, _clipX0, _clipX1), x1 = CeilIndex(xb - 0.5f, _clipX0, _clipX1);
        if (x0 >= x1) continue;
        std::uint32_t* row = _pixels + static_cast<size_t>(y) * _pitch;
        float px = static_cast<float>(x0) + 0.5f;

        if (!texture && flat) {
            if (a0 == 255) {
                std::fill(row + x0, row + x1, packed);
            } else {
                for (int x = x0; x < x1; ++x) {
                    std::uint32_t d = row[x];
                    row[x] = Pack(a0 + Div255((d >> 24) * ia), Div255(sr + ((d >> 16) & 255) * ia),
                                  Div255(sg + ((d >> 8) & 255) * ia), Div255(sb + (d & 255) * ia));
                }
            }
            continue;
        }

        // Colour in 16.16 fixed point, offset by a half so that truncation rounds.
        int ri = 0, gi = 0, bi = 0, ai = 0, dri = 0, dgi = 0, dbi = 0, dai = 0;
        if (!flat) {
            ri = Fixed(at(v0->r, drdx, drdy, px, yc) + 0.5f);
            gi = Fixed(at(v0->g, dgdx, dgdy, px, yc) + 0.5f);
            bi = Fixed(at(v0->b, dbdx, dbdy, px, yc) + 0.5f);
            ai = Fixed(at(v0->a, dadx, dady, px, yc) + 0.5f);
            dri = Fixed(drdx);
            dgi = Fixed(dgdx);
            dbi = Fixed(dbdx);
            dai = Fixed(dadx);
        }
        if (!texture) {
            for (int x = x0; x < x1; ++x) {
                row[x] = Blend(row[x], std::clamp(ri >> 16, 0, 255), std::clamp(gi >> 16, 0, 255),
                               std::clamp(bi >> 16, 0, 255), std::clamp(ai >> 16, 0, 255));
                ri += dri;
                gi += dgi;
                bi += dbi;
                ai += dai;
            }
            continue;
        }

        const std::uint32_t* tex = texture->pixels;
        int tw = texture->width, th = texture->height;
        float u = at(v0->u, dudx, dudy, px, yc), v = at(v0->v, dvdx, dvdy, px, yc);
        if (linear) {
            u -= 0.5f;
            v -= 0.5f;
        }
        int ui = Fixed(u), vi = Fixed(v), dui = Fixed(dudx), dvi = Fixed(dvdx);
        for (int x = x0; x < x1; ++x) {
            std::uint32_t t;
            if (linear) {
                int tx = ui >> 16, ty = vi >> 16;
                std::uint32_t fx = static_cast<std::uint32_t>(ui >> 8) & 255u;
                std::uint32_t fy = static_cast<std::uint32_t>(vi >> 8) & 255u;
                int tx0 = std::clamp(tx, 0, tw - 1), tx1 = std::clamp(tx + 1, 0, tw - 1);
                int ty0 = std::clamp(ty, 0, th - 1), ty1 = std::clamp(ty + 1, 0, th - 1);
                const std::uint32_t* r0p = tex + static_cast<size_t>(ty0) * tw;
                const std::uint32_t* r1p = tex + static_cast<size_t>(ty1) * tw;
                t = Mix(Mix(r0p[tx0], r0p[tx1], fx), Mix(r1p[tx0], r1p[tx1], fx), fy);
            } else {
                int tx = std::clamp(ui >> 16, 0, tw - 1), ty = std::clamp(vi >> 16, 0, th - 1);
                t = tex[static_cast<size_t>(ty) * tw + tx];
            }
            ui += dui;
            vi += dvi;
            std::uint32_t tr = (t >> 16) & 255, tg = (t >> 8) & 255, tb = t & 255, ta = t >> 24;
            if (plain) {
                row[x] = Blend(row[x], tr, tg, tb, ta);
                continue;
            }
            std::uint32_t mr, mg, mb, ma;
            if (flat) {
                mr = r0, mg = g0, mb = b0, ma = a0;
            } else {
                mr = static_cast<std::uint32_t>(std::clamp(ri >> 16, 0, 255));
                mg = static_cast<std::uint32_t>(std::clamp(gi >> 16, 0, 255));
                mb = static_cast<std::uint32_t>(std::clamp(bi >> 16, 0, 255));
                ma = static_cast<std::uint32_t>(std::clamp(ai >> 16, 0, 255));
                ri += dri;
                gi += dgi;
                bi += dbi;
                ai += dai;
            }
            row[x] = Blend(row[x], Div255(tr * mr), Div255(tg * mg), Div255(tb * mb), Div255(ta * ma));
        }
    }
}

}  // namespace Engine
