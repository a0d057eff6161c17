#pragma once
// Fonts by name and pixel size (opened once, kept), text measuring and line layout.
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"

struct _TTF_Font;

namespace Engine {

struct TextRun {
    std::string text;
    float x = 0.f;      // from the line's left edge
    float width = 0.f;
    bool hasColor = false;
    Color color;
};

struct TextLine {
    std::vector<TextRun> runs;
    float width = 0.f;
};

struct TextLayout {
    std::vector<TextLine> lines;
    float width = 0.f;       // widest line
    float height = 0.f;      // first line's height plus a line skip per further line
    float lineHeight = 0.f;  // distance between baselines
};

// The code point of UTF-8 text starting at text[at] and its length in bytes (a broken or cut
// sequence reads as its first byte alone).
std::pair<uint32_t, size_t> DecodeUtf8(std::string_view text, size_t at);

class Font {
public:
    Font(std::string name, int pixelSize, _TTF_Font* native);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Name() const { return _name; }
    int PixelSize() const { return _pixelSize; }
    // Unique over the process, never reused (caches key on it).
    int Id() const { return _id; }
    int Height() const;      // of one rendered line
    int LineHeight() const;  // between baselines
    int Ascent() const;
    _TTF_Font* Native() const { return _native; }

    // How many characters of the UTF-8 text the font has no glyph for (spaces, line breaks and
    // rich-text tags aside).
    int MissingCount(std::string_view text) const;
    // Width of plain text on one line, in pixels.
    float MeasureRun(std::string_view text) const;
    // Size of possibly multi-line text; rich text tags take no room.
    Vector2 Measure(std::string_view text, bool rich = true) const;
    // Lines and colour runs of the text, cached (a static label is laid out once). The reference stays valid
    // until the next Layout call on this font.
    const TextLayout& Layout(std::string_view text, bool rich = true) const;

private:
    std::string _name;
    int _pixelSize;
    int _id;
    _TTF_Font* _native;
    struct CachedLayout {
        TextLayout layout;
        std::list<std::string>::iterator age;
    };
    mutable std::unordered_map<std::string, CachedLayout> _layouts;
    mutable std::list<std::string> _ages;  // most recently used first
};

class Fonts {
public:
    static constexpr const char* Regular = "DejaVuSans";
    static constexpr const char* Bold = "DejaVuSans-Bold";

    // The font of that name at that pixel size, opened on first use. A name is a registered font or a file
    // NAME.ttf in the system font folder. Missing or broken: logged once, nullptr.
    static Font* Get(const std::string& name, int pixelSize);
    // A font file under a name of our choosing; fonts already open under that name are closed.
    // With a script (an ISO 15924 code such as "Deva" or "Thai") its texts are shaped for that
    // writing system: vowel signs in their place, conjuncts joined.
    static void Register(const std::string& name, const std::string& path, const std::string& script = "");
    // True when Get could open a font of that name (a registered one or a file in the font folder).
    static bool Exists(const std::string& name);
    // The fonts a text in font `name` is drawn with when `name` lacks some of its characters, in
    // order of preference (replaces the earlier list; empty clears it).
    static void SetFallbacks(const std::string& name, std::vector<std::string> fallbacks);
    static std::vector<std::string> Fallbacks(const std::string& name);
    // The font that draws the text: `name` when it has every character, else the first of the
    // fallbacks that lacks the fewest (a quotation mark the script's font lacks shows as a box,
    // rather than the whole text).
    static Font* ForText(const std::string& name, std::string_view text, int pixelSize);
    // Counts every change of a registration or a fallback list (layouts cached on fonts key on it).
    static int Generation();
    static std::string Directory();
    // Closes every font (tests); earlier Font pointers become invalid.
    static void Reset();
};

}  // namespace Engine
