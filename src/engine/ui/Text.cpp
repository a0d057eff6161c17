#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/Renderer.h"
#include "engine/ui/RectLayout.h"

namespace Engine {

std::string Text::StripColorTags(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            std::string_view rest = text.substr(i);
            if (rest.starts_with("</color>")) {
                i += 8;
                continue;
            }
            if (rest.starts_with("<color=")) {
                size_t close = rest.find('>');
                if (close != std::string_view::npos) {
                    i += close + 1;
                    continue;
                }
            }
        }
        out.push_back(text[i++]);
    }
    return out;
}

std::string Text::PlainText() const { return _richText ? StripColorTags(_text) : _text; }

Vector2 Text::PreferredSize() const {
    if (_text.empty()) return {};
    Font* font = Fonts::Get(_fontName, _fontSize);
    return font ? font->Measure(_text, _richText) : Vector2{};
}

void Text::Draw(Renderer& renderer) const {
    RectLayout* rt = GetRectLayout();
    Color color = DrawColor();
    if (!rt || _text.empty() || color.a <= 0.f) return;
    Affine2D toScreen = rt->LocalToScreen(CanvasCamera());
    // Pixels per canvas unit, measured upwards: the font's pixel size follows the canvas scale.
    float scale = std::sqrt(toScreen.c * toScreen.c + toScreen.d * toScreen.d);
    int pixelSize = static_cast<int>(std::lround(_fontSize * scale));
    if (pixelSize < 1) return;
    Font* font = Fonts::Get(_fontName, pixelSize);
    if (!font) return;
    Rect local = rt->GetRect();
    Vector2 corners[4] = {toScreen.Apply({local.x, local.y}), toScreen.Apply({local.x, local.YMax()}),
                          toScreen.Apply({local.XMax(), local.YMax()}), toScreen.Apply({local.XMax(), local.y})};
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (const Vector2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    int anchor = static_cast<int>(_alignment);
    static constexpr TextAlign kAlign[] = {TextAlign::Left, TextAlign::Center, TextAlign::Right};
    static constexpr TextVerticalAlign kVertical[] = {TextVerticalAlign::Top, TextVerticalAlign::Middle,
                                                      TextVerticalAlign::Bottom};
    TextStyle style;
    style.font = font;
    style.color = color;
    style.align = kAlign[anchor % 3];
    style.verticalAlign = kVertical[anchor / 3];
    style.richText = _richText;
    renderer.DrawText(style, _text, Rect{minX, minY, maxX - minX, maxY - minY});
}

void Text::DumpFields(nlohmann::json& fields) const {
    fields["text"] = _text;
    fields["font"] = _fontName;
    fields["fontSize"] = _fontSize;
    Color c = GetColor();
    fields["color"] = {c.r, c.g, c.b, c.a};
    fields["enabled"] = Enabled();
}

}  // namespace Engine
