#include "engine/ui/UIImage.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

const char* ToString(FillMethod m) {
    switch (m) {
        case FillMethod::Horizontal: return "Horizontal";
        case FillMethod::Vertical: return "Vertical";
        case FillMethod::Radial360: return "Radial360";
    }
    return "?";
}

// Where the ray from the rectangle's centre at the angle (radians) leaves the rectangle.
Vector2 EdgePoint(const Rect& r, float angle) {
    Vector2 c = r.Center();
    float dx = std::cos(angle), dy = std::sin(angle);
    float hx = r.width / 2, hy = r.height / 2;
    float tx = std::fabs(dx) > 1e-6f ? hx / std::fabs(dx) : INFINITY;
    float ty = std::fabs(dy) > 1e-6f ? hy / std::fabs(dy) : INFINITY;
    float t = std::min(tx, ty);
    return {c.x + dx * t, c.y + dy * t};
}

}  // namespace

Rect UIImage::FilledRect() const {
    RectTransform* rt = GetRectTransform();
    Rect r = rt ? rt->GetRect() : Rect{};
    if (_type != ImageType::Filled) return r;
    if (_fillMethod == FillMethod::Horizontal) {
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
    RectTransform* rt = GetRectTransform();
    Rect r = rt ? rt->GetRect() : Rect{};
    std::vector<Vector2> points;
    if (_fillAmount <= 0.f || r.width <= 0 || r.height <= 0) return points;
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
        offset = std::fmod(offset, 2 * Mathf::Pi);
        if (offset < 0) offset += 2 * Mathf::Pi;
        if (offset > 0 && offset < std::fabs(sweep)) steps.push_back(offset);
    }
    steps.push_back(std::fabs(sweep));
    std::sort(steps.begin(), steps.end());
    points.push_back(r.Center());
    float direction = _fillClockwise ? -1.f : 1.f;
    for (float s : steps) points.push_back(EdgePoint(r, start + direction * s));
    return points;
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
