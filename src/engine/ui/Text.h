#pragma once
// A label of the screen interface: a string drawn in a font (by name, see Fonts) at a size in canvas units,
// aligned in its rectangle; a text the font lacks characters of is drawn in the font's fallback that
// lacks the fewest (Fonts::SetFallbacks). Rich text colour tags <color=#RRGGBB> (or #RRGGBBAA) ... </color> recolour parts.
// With word wrap on, lines break at spaces (and between Chinese, Japanese and Thai characters) to fit the rectangle's width; with best fit on, the font
// shrinks (not below the minimum size) until the wrapped text fits the rectangle's height.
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
    void SetText(std::string text) {
        _text = std::move(text);
        DrawingChanged();
    }
    const std::string& FontName() const { return _fontName; }
    void SetFontName(std::string name) {
        _fontName = std::move(name);
        DrawingChanged();
    }
    int FontSize() const { return _fontSize; }
    void SetFontSize(int size) {
        _fontSize = size > 0 ? size : 1;
        DrawingChanged();
    }
    TextAnchor Alignment() const { return _alignment; }
    void SetAlignment(TextAnchor a) {
        _alignment = a;
        DrawingChanged();
    }
    bool SupportRichText() const { return _richText; }
    void SetSupportRichText(bool v) {
        _richText = v;
        DrawingChanged();
    }
    bool WordWrap() const { return _wordWrap; }
    void SetWordWrap(bool v) {
        _wordWrap = v;
        DrawingChanged();
    }
    // Best fit between minSize and the font size; 0 turns it off.
    int BestFitMinSize() const { return _bestFitMinSize; }
    void SetBestFitMinSize(int minSize) {
        _bestFitMinSize = minSize > 0 ? minSize : 0;
        DrawingChanged();
    }

    // The text without its rich-text tags (the text itself when rich text is off).
    std::string PlainText() const;
    // Strips <color=...> and </color> tags.
    static std::string StripColorTags(std::string_view text);
    // The text with line breaks put in at spaces so that no line is wider than width pixels in
    // that font (a single word wider than that keeps its own line). Tags take no room.
    static std::string Wrap(const Font& font, std::string_view text, float width, bool rich);

    // Size of the text in canvas units at the font size, measured by the font (zero without the font).
    Vector2 PreferredSize() const;

    void DumpFields(nlohmann::json& fields) const override;
    // Draws the text aligned in the rectangle's screen box, the font at the size the canvas scale gives.
    void Draw(Renderer& renderer) const override;
    bool ReusesDrawing() const override { return true; }

private:
    // What Draw shows for a box of this many pixels at this scale: the wrapped text and the font's
    // pixel size (0: no font could be had).
    struct Fitted {
        std::string text;
        int pixelSize = 0;
    };
    const Fitted& Fit(float scale, float boxWidth, float boxHeight) const;

    std::string _text;
    std::string _fontName = Fonts::Regular;
    int _fontSize = 36;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    bool _richText = true;
    bool _wordWrap = false;
    int _bestFitMinSize = 0;

    // The last fit, kept while text, font, box and scale stay the same.
    struct FitKey {
        std::string text;
        std::string fontName;
        int fontSize = 0;
        int bestFitMinSize = 0;
        bool wordWrap = false;
        bool richText = false;
        int fontGeneration = 0;
        float scale = 0, width = 0, height = 0;
        bool operator==(const FitKey&) const = default;
    };
    mutable FitKey _fitKey;
    mutable Fitted _fitted;
};

}  // namespace Engine
