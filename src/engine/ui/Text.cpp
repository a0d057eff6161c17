/*
 * Lays out and draws a string inside its rectangle, with optional wrapping, colour tags and
 * shrinking to fit. Draw converts the rectangle to screen pixels and, when wrapping or best fit is
 * on, asks Fit for a pixel size and line-broken text. Fit tries sizes from large to small and uses
 * Wrap for the line breaks, which in turn relies on BreakablePieces for scripts without spaces.
 * The last fit is cached with all the inputs that produced it, so unchanged text is not measured
 * again on each draw.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Renderer.h"
#include "engine/ui/RectLayout.h"

namespace Engine {

// Copies the text without its colour tags, whether or not they are paired. Other markup stays, and
// so does an opening tag without its closing bracket, which is copied character by character as
// ordinary text.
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

namespace {

// Chinese and Japanese are written without spaces: a line may break before and after any of
// their characters, except before closing punctuation.
bool WrittenWithoutSpaces(uint32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF);
}
bool ClosingPunctuation(uint32_t cp) {
    switch (cp) {
        case 0x3001: case 0x3002: case 0x300D: case 0x300F: case 0x3011: case 0x30FC:
        case 0xFF01: case 0xFF09: case 0xFF0C: case 0xFF0E: case 0xFF1A: case 0xFF1B: case 0xFF1F:
        case 0x201D:
            return true;
        default:
            return false;
    }
}

// Thai is written without spaces between words too; without a dictionary of its words a line
// breaks between syllable-like units: never before a vowel or tone mark that sits on the
// consonant before it, nor after a vowel written before its consonant.
bool Thai(uint32_t cp) { return cp >= 0x0E01 && cp <= 0x0E5B; }
bool ThaiBreakBefore(uint32_t cp, uint32_t previous) {
    const bool attached = cp == 0x0E30 || cp == 0x0E31 || (cp >= 0x0E32 && cp <= 0x0E3A) || cp == 0x0E45 ||
                          (cp >= 0x0E47 && cp <= 0x0E4E);
    const bool leadingVowel = previous >= 0x0E40 && previous <= 0x0E44;
    return !attached && !leadingVowel;
}

// The pieces of a word between which a line may break without a space.
std::vector<std::string_view> BreakablePieces(std::string_view word) {
    // The pieces are views into the word and cover it without gaps, so joining them gives the word
    // back; they are valid only as long as its storage.
    std::vector<std::string_view> pieces;
    size_t start = 0;
    bool previousWide = false;
    uint32_t previous = 0;
    for (size_t at = 0; at < word.size();) {
        const auto [cp, length] = DecodeUtf8(word, at);
        const bool wide = WrittenWithoutSpaces(cp);
        // One wide neighbour is enough, so a break is also possible where Latin letters meet an
        // ideograph. Between two Thai characters the Thai rule decides instead.
        const bool breakHere = ((wide || previousWide) && !ClosingPunctuation(cp)) ||
                               (Thai(cp) && Thai(previous) && ThaiBreakBefore(cp, previous));
        // Without the first test, a word that begins with a wide character would yield an empty
        // piece.
        if (at > start && breakHere) {
            pieces.push_back(word.substr(start, at - start));
            start = at;
        }
        previousWide = wide;
        previous = cp;
        at += length;
    }
    // An empty word yields one empty piece, which lets Wrap keep repeated spaces inside a line.
    pieces.push_back(word.substr(start));
    return pieces;
}

}  // namespace

std::string Text::PlainText() const { return _richText ? StripColorTags(_text) : _text; }

// Fills lines greedily and keeps the text's own newlines. With characters 10 wide and a width of
// 50, "aa bbb c" breaks before "bbb", as "aa bbb" needs 60, while "bbb c" needs exactly 50 and
// stays together.
std::string Text::Wrap(const Font& font, std::string_view text, float width, bool rich) {
    // Tags remain in the output but take no width when a line is measured.
    auto measure = [&](const std::string& line) { return font.MeasureRun(rich ? StripColorTags(line) : line); };
    std::string out;
    out.reserve(text.size() + 16);
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        std::string_view paragraph = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        std::string line;
        size_t at = 0;
        // The end itself is included, so a space at the end of a paragraph is followed by one last
        // empty word.
        while (at <= paragraph.size()) {
            size_t space = paragraph.find(' ', at);
            std::string_view word = paragraph.substr(at, space == std::string_view::npos ? std::string_view::npos : space - at);
            bool afterSpace = true;
            for (std::string_view piece : BreakablePieces(word)) {
                // Only the first piece of a word has a space before it; later pieces join
                // directly, so a break allowed inside a word adds no space when it is not used.
                std::string candidate = line.empty() ? std::string(piece) : line + (afterSpace ? " " : "") + std::string(piece);
                // A piece too wide for any line still gets a line of its own, unbroken, and no
                // blank line is put before it. At a break between words the newline takes the
                // place of the space.
                if (!line.empty() && measure(candidate) > width) {
                    out += line;
                    out += '\n';
                    line = std::string(piece);
                } else {
                    line = std::move(candidate);
                }
                afterSpace = false;
            }
            if (space == std::string_view::npos) break;
            at = space + 1;
        }
        out += line;
        if (end == std::string_view::npos) break;
        out += '\n';
        start = end + 1;
    }
    return out;
}

// The returned reference points at the cached member, so the next call with other inputs
// overwrites what it shows.
const Text::Fitted& Text::Fit(float scale, float boxWidth, float boxHeight) const {
    // Whatever affects the result must be in this key, or a stale layout would be returned; the
    // font generation is there so that a change in it forces a new fit.
    FitKey key{_text, _fontName, _fontSize, _bestFitMinSize, _wordWrap, _richText, Fonts::Generation(), scale, boxWidth, boxHeight};
    // A fit that found no font or no usable size keeps pixelSize at 0 and is tried again on the
    // next call.
    if (key == _fitKey && _fitted.pixelSize > 0) return _fitted;
    _fitKey = std::move(key);
    _fitted = {};
    // Without best fit both ends of the range are the font size, so the loop runs once and only
    // wraps.
    int smallest = _bestFitMinSize > 0 ? std::min(_bestFitMinSize, _fontSize) : _fontSize;
    for (int size = _fontSize; size >= smallest; --size) {
        // Steps are taken in canvas units and then scaled: size 20 at scale 1.5 is tried as 30
        // pixels, and size 19 as 29 after rounding 28.5.
        int pixelSize = static_cast<int>(std::lround(size * scale));
        if (pixelSize < 1) break;
        Font* font = Fonts::ForText(_fontName, _text, pixelSize);
        if (!font) break;
        _fitted.pixelSize = pixelSize;
        _fitted.text = _wordWrap ? Wrap(*font, _text, boxWidth, _richText) : _text;
        // The smallest size is accepted without measuring, so the text may still overflow the box.
        if (size == smallest) break;
        Vector2 measured = font->Measure(_fitted.text, _richText);
        // Wrapped lines were already broken to the box's width, so only their height is tested;
        // unwrapped text must fit both ways.
        if (measured.y <= boxHeight && (_wordWrap || measured.x <= boxWidth)) break;
    }
    return _fitted;
}

// Measures at the font size itself, without canvas scale, wrapping or best fit.
Vector2 Text::PreferredSize() const {
    if (_text.empty()) return {};
    Font* font = Fonts::ForText(_fontName, _text, _fontSize);
    return font ? font->Measure(_text, _richText) : Vector2{};
}

void Text::Draw(Renderer& renderer) const {
    RectLayout* rt = GetRectLayout();
    Color color = DrawColor();
    if (!rt || _text.empty() || color.a <= 0.f) return;
    Affine2D toScreen = rt->LocalToScreen(CanvasCamera());
    // Pixels per canvas unit, measured upwards: the font's pixel size follows the canvas scale.
    float scale = std::sqrt(toScreen.c * toScreen.c + toScreen.d * toScreen.d);
    Rect local = rt->GetRect();
    Vector2 corners[4] = {toScreen.Apply({local.x, local.y}), toScreen.Apply({local.x, local.YMax()}),
                          toScreen.Apply({local.XMax(), local.YMax()}), toScreen.Apply({local.XMax(), local.y})};
    // The box around all four corners is used because a rotated or flipped rectangle can have its
    // extremes at any of them.
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (const Vector2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    // Stays null for plain text, which is then drawn from _text directly at the rounded, scaled
    // font size.
    const Fitted* fitted = nullptr;
    if (_wordWrap || _bestFitMinSize > 0) {
        fitted = &Fit(scale, maxX - minX, maxY - minY);
        if (fitted->pixelSize < 1) return;
    }
    int pixelSize = fitted ? fitted->pixelSize : static_cast<int>(std::lround(_fontSize * scale));
    if (pixelSize < 1) return;
    Font* font = Fonts::ForText(_fontName, fitted ? fitted->text : _text, pixelSize);
    if (!font) return;
    int anchor = static_cast<int>(_alignment);
    static constexpr TextAlign kAlign[] = {TextAlign::Left, TextAlign::Center, TextAlign::Right};
    static constexpr TextVerticalAlign kVertical[] = {TextVerticalAlign::Top, TextVerticalAlign::Middle,
                                                      TextVerticalAlign::Bottom};
    TextStyle style;
    style.font = font;
    style.color = color;
    // The alignment number counts row by row: 5 gives 5 % 3 = 2, right, and 5 / 3 = 1, middle. The
    // enum's order and both tables must therefore stay in step.
    style.align = kAlign[anchor % 3];
    style.verticalAlign = kVertical[anchor / 3];
    style.richText = _richText;
    renderer.DrawText(style, fitted ? fitted->text : _text, Rect{minX, minY, maxX - minX, maxY - minY});
}

void Text::DumpFields(nlohmann::json& fields) const {
    fields["text"] = _text;
    fields["font"] = _fontName;
    fields["fontSize"] = _fontSize;
    // This is the colour from GetColor, whereas Draw uses DrawColor.
    Color c = GetColor();
    fields["color"] = {c.r, c.g, c.b, c.a};
    fields["enabled"] = Enabled();
}

}  // namespace Engine
