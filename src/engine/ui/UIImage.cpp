/*
 * Draws an image's rectangle, or the filled part of it, as a textured or plain shape. Draw sends
 * radial fills through RadialFillPolygon and other shapes through FilledRect. Both work in the
 * rectangle's local space, and the result is then taken to the screen. Upright shapes go to the
 * renderer as rectangles, while radial, turned or mirrored ones go as polygons.
 */
#include "engine/ui/UIImage.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/Renderer.h"
#include "engine/Texture.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/SpriteTextures.h"

namespace Engine {
namespace {

// Where the ray from the rectangle's centre at the angle (radians) leaves the rectangle.
Vector2 EdgePoint(const Rect& r, float angle) {
    Vector2 c = r.Center();
    float dx = std::cos(angle), dy = std::sin(angle);
    float hx = r.width / 2, hy = r.height / 2;
    // Distances along the ray to the nearest vertical and horizontal side; the smaller is met
    // first. A ray almost parallel to a side gets infinity, which avoids dividing by nearly zero.
    // In a 100 by 50 rectangle at 45 degrees, tx is about 70.7 and ty about 35.4, so the point
    // lies 25 right of and 25 above the centre.
    float tx = std::fabs(dx) > 1e-6f ? hx / std::fabs(dx) : INFINITY;
    float ty = std::fabs(dy) > 1e-6f ? hy / std::fabs(dy) : INFINITY;
    float t = std::min(tx, ty);
    return {c.x + dx * t, c.y + dy * t};
}

// Texture coordinates of a point given as fractions (fx, fy) of the sprite's rectangle, fy from the bottom
// (texture v runs from the top down).
struct SpriteUv {
    // These defaults span the whole texture and remain when the sprite, the texture or either
    // one's size is unusable.
    float u0 = 0, u1 = 1, vTop = 0, vBottom = 1;
    SpriteUv(const Sprite* sprite, const Texture* texture) {
        if (!sprite || !texture || sprite->rect.width <= 0 || sprite->rect.height <= 0) return;
        float w = static_cast<float>(texture->Width()), h = static_cast<float>(texture->Height());
        if (w <= 0 || h <= 0) return;
        u0 = sprite->rect.x / w;
        u1 = sprite->rect.XMax() / w;
        // Sprite rectangles count from the bottom, so v is flipped: a sprite at y 0, 64 high in a
        // texture 256 high, gets vTop 0.75 and vBottom 1.
        vTop = 1 - sprite->rect.YMax() / h;
        vBottom = 1 - sprite->rect.y / h;
    }
    Vector2 At(float fx, float fy) const { return {u0 + (u1 - u0) * fx, vBottom + (vTop - vBottom) * fy}; }
};

}  // namespace

Rect UIImage::FilledRect() const {
    RectLayout* rt = GetRectLayout();
    Rect r = rt ? rt->GetRect() : Rect{};
    if (_type != ImageType::Filled) return r;
    if (_fillMethod == FillMethod::Horizontal) {
        // At width 200 and amount 0.25 the strip is 50 wide; with the Right origin it starts 50
        // before the right edge.
        float w = r.width * _fillAmount;
        return {_fillOrigin == static_cast<int>(OriginHorizontal::Right) ? r.XMax() - w : r.x, r.y, w, r.height};
    }
    if (_fillMethod == FillMethod::Vertical) {
        float h = r.height * _fillAmount;
        return {r.x, _fillOrigin == static_cast<int>(OriginVertical::Top) ? r.YMax() - h : r.y, r.width, h};
    }
    return r;
}

std::vector<Vector2> UIImage::RadialFillPolygon() const {
    RectLayout* rt = GetRectLayout();
    Rect r = rt ? rt->GetRect() : Rect{};
    std::vector<Vector2> points;
    if (_fillAmount <= 0.f || r.width <= 0 || r.height <= 0) return points;
    // A full turn is simply the four corners; a sweep would begin and end on the same edge point.
    if (_fillAmount >= 1.f) return {{r.x, r.y}, {r.x, r.YMax()}, {r.XMax(), r.YMax()}, {r.XMax(), r.y}};
    // The sweep starts at the origin's side (Bottom points down, Right right, ...) and runs clockwise on
    // screen (angles falling) unless told otherwise.
    static const float kStart[] = {-Mathf::Pi / 2, 0.f, Mathf::Pi / 2, Mathf::Pi};
    float start = kStart[std::clamp(_fillOrigin, 0, 3)];
    float sweep = _fillAmount * 2 * Mathf::Pi * (_fillClockwise ? -1.f : 1.f);
    // Angles of the corners, so the outline follows the rectangle's edge between the sweep's ends.
    float hx = r.width / 2, hy = r.height / 2;
    float cornerAngles[] = {std::atan2(hy, hx), std::atan2(hy, -hx), std::atan2(-hy, -hx), std::atan2(-hy, hx)};
    std::vector<float> steps{0.f};
    for (float corner : cornerAngles) {
        // Offset of the corner from start along the sweep's direction, in [0, 2π).
        float offset = (corner - start) * (_fillClockwise ? -1.f : 1.f);
        // fmod keeps the sign, so negative offsets get a full turn added. For a square filled a
        // quarter clockwise from the top, the top right corner has offset π/4 and is kept, while
        // the top left has 7π/4 and is dropped.
        offset = std::fmod(offset, 2 * Mathf::Pi);
        if (offset < 0) offset += 2 * Mathf::Pi;
        // Strict comparisons leave out a corner that coincides with either end of the sweep, as
        // both ends are added separately.
        if (offset > 0 && offset < std::fabs(sweep)) steps.push_back(offset);
    }
    steps.push_back(std::fabs(sweep));
    // The corners come in a fixed order, but the outline must follow the sweep.
    std::sort(steps.begin(), steps.end());
    // The centre comes first because drawPolygon fans its triangles from the first point, which
    // also covers sweeps beyond half a turn.
    points.push_back(r.Center());
    float direction = _fillClockwise ? -1.f : 1.f;
    for (float s : steps) points.push_back(EdgePoint(r, start + direction * s));
    return points;
}

void UIImage::Draw(Renderer& renderer) const {
    RectLayout* rt = GetRectLayout();
    if (!rt) return;
    Color color = DrawColor();
    if (color.a <= 0.f) return;
    Rect whole = rt->GetRect();
    if (whole.width <= 0 || whole.height <= 0) return;
    Affine2D toScreen = rt->LocalToScreen(CanvasCamera());
    const Texture* texture = _sprite && !_sprite->texture.empty() ? SpriteTextures::Get(renderer, _sprite->texture) : nullptr;
    SpriteUv uv(_sprite.get(), texture);
    // Fractions are taken of the whole rectangle, not the filled part, so a partial fill crops the
    // picture instead of squeezing it. The size check above keeps the divisors positive.
    auto fraction = [&](Vector2 p) { return Vector2{(p.x - whole.x) / whole.width, (p.y - whole.y) / whole.height}; };

    // Any shape as a fan of triangles round its first point, textured when there is a texture.
    auto drawPolygon = [&](const std::vector<Vector2>& local) {
        if (local.size() < 3) return;
        std::vector<Vector2> screen(local.size());
        for (size_t i = 0; i < local.size(); ++i) screen[i] = toScreen.Apply(local[i]);
        if (!texture) {
            renderer.FillPolygon(screen, color);
            return;
        }
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        for (size_t i = 0; i < local.size(); ++i) {
            Vector2 f = fraction(local[i]);
            vertices.push_back({screen[i], color, uv.At(f.x, f.y)});
        }
        for (int i = 1; i + 1 < static_cast<int>(local.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
        renderer.DrawMesh(vertices, indices, texture);
    };

    if (_type == ImageType::Filled && _fillMethod == FillMethod::Radial360) {
        drawPolygon(RadialFillPolygon());
        return;
    }
    Rect shown = FilledRect();
    if (shown.width <= 0 || shown.height <= 0) return;
    // Only a transform with positive scales and practically no off-diagonal terms keeps the
    // rectangle upright and unmirrored; the rest need their corners transformed one by one.
    bool axisAligned = std::fabs(toScreen.b) < 1e-5f && std::fabs(toScreen.c) < 1e-5f && toScreen.a > 0 && toScreen.d > 0;
    if (!axisAligned) {
        drawPolygon({{shown.x, shown.y}, {shown.x, shown.YMax()}, {shown.XMax(), shown.YMax()}, {shown.XMax(), shown.y}});
        return;
    }
    Vector2 lo = toScreen.Apply({shown.x, shown.y});
    Rect dest{lo.x, lo.y, shown.width * toScreen.a, shown.height * toScreen.d};
    if (texture) {
        // For a Horizontal fill of 0.25 from the left, f0 is (0, 0) and f1 is (0.25, 1), so the
        // first quarter of the sprite's width is shown.
        Vector2 f0 = fraction({shown.x, shown.y}), f1 = fraction({shown.XMax(), shown.YMax()});
        Vector2 topLeft = uv.At(f0.x, f1.y), bottomRight = uv.At(f1.x, f0.y);
        renderer.DrawTexture(*texture, dest, color, 0.f,
                             {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y});
    } else if (_cornerRadius > 0.f) {
        // The radius is in local units; the smaller scale is used when the axes differ.
        renderer.FillRoundedRect(dest, _cornerRadius * std::min(toScreen.a, toScreen.d), color);
    } else {
        renderer.FillRect(dest, color);
    }
}

void UIImage::DumpFields(nlohmann::json& fields) const {
    Graphic::DumpFields(fields);
    fields["sprite"] = _sprite ? nlohmann::json(_sprite->name) : nlohmann::json(nullptr);
    fields["type"] = _type == ImageType::Filled ? "Filled" : "Simple";
    fields["fillAmount"] = _fillAmount;
    if (_type == ImageType::Filled) {
        fields["fillMethod"] = ToString(_fillMethod);
        fields["fillOrigin"] = _fillOrigin;
    }
}

}  // namespace Engine
