#pragma once
// A label of the screen interface: a string drawn in a font (by name, see Fonts) at a size in canvas units,
// aligned in its rectangle. Rich text colour tags <color=#RRGGBB> (or #RRGGBBAA) ... </color> recolour parts.
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/Font.h"
#include "engine/ui/Graphic.h"

namespace Engine {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};

class Text : public Cloneable<Text, Graphic> {
public:
    // (GetText: a member cannot share the class's name.)
    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    const std::string& FontName() const { return _fontName; }
    void SetFontName(std::string name) { _fontName = std::move(name); }
    int FontSize() const { return _fontSize; }
    void SetFontSize(int size) { _fontSize = size > 0 ? size : 1; }
    TextAnchor Alignment() const { return _alignment; }
    void SetAlignment(TextAnchor a) { _alignment = a; }
    bool SupportRichText() const { return _richText; }
    void SetSupportRichText(bool v) { _richText = v; }

    // The text without its rich-text tags (the text itself when rich text is off).
    std::string PlainText() const;
    // Strips <color=...> and </color> tags.
    static std::string StripColorTags(std::string_view text);

    // Size of the text in canvas units at the font size, measured by the font (zero without the font).
    Vector2 PreferredSize() const;

    void DumpFields(nlohmann::json& fields) const override;
    // Draws the text aligned in the rectangle's screen box, the font at the size the canvas scale gives.
    void Draw(Renderer& renderer) const override;

private:
    std::string _text;
    std::string _fontName = Fonts::Regular;
    int _fontSize = 36;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    bool _richText = true;
};

}  // namespace Engine
