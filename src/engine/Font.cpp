/*
 * Opens fonts by name and pixel size, measures text with them and lays it out in lines and colour
 * runs. Shared state sits in one registry: a request resolves the name to a path, starts the text
 * engine if needed, opens the file and keeps the font there, so callers hold plain pointers they
 * do not own. Each font has its own cache of layouts, which measuring goes through as well. Where
 * fallbacks are set for a name, the choice of font rests on counting the characters each candidate
 * has no glyph for. Registering a name again or resetting closes fonts, so pointers must not be
 * kept across either.
 */
#include "engine/Font.h"
#include "engine/ProcessState.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <set>

#include "engine/Log.h"
#include "engine/RichText.h"

namespace Engine {

namespace {

// Per font, not for all fonts together.
constexpr size_t MaxCachedLayouts = 256;
constexpr int MaxPixelSize = 1024;

// Kept outside the registry, so a reset does not start the ids over and an id held by a cache
// cannot come to mean another font.
std::atomic<int> nextFontId{1};

struct FontRegistry {
    bool ttfStarted = false;
    // File path by registered name. It takes precedence over a file of the same name in the font
    // folder.
    std::map<std::string, std::string> paths;
    std::map<std::string, std::string> scripts;  // the writing system a registered font is shaped for
    // Owns the fonts. The unique_ptr keeps a Font at one address while the map grows, which the
    // pointers handed out by Get rely on.
    std::map<std::pair<std::string, int>, std::unique_ptr<Font>> open;
    std::set<std::string> reported;  // names whose failure is already on the log
    std::map<std::string, std::vector<std::string>> fallbacks;
    int generation = 0;
};

// Built on the first call, so code that runs during static initialisation can already use it.
FontRegistry& Registry() {
    static FontRegistry registry;
    return registry;
}

// Neither '/' nor '.' is accepted, so a name that goes into a path stays one file name in the font
// folder: "DejaVuSans-Bold" passes, "../x" and "" do not.
bool PlainName(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

// The key decides what counts as the same failure, not the text. Get uses the name, the name with
// "@size" or the name with "#script", so a bad size does not silence a later failure to open the
// file.
void ReportOnce(const std::string& key, const std::string& text) {
    if (Registry().reported.insert(key).second) Log::Error(text);
}

}  // namespace

// Takes over the native font, which the destructor closes. Copying is deleted in the class, so it
// is not closed twice.
Font::Font(std::string name, int pixelSize, _TTF_Font* native)
    : _name(std::move(name)), _pixelSize(pixelSize), _id(nextFontId++), _native(native) {}

Font::~Font() {
    if (_native) TTF_CloseFont(_native);
}

int Font::Height() const { return TTF_FontHeight(_native); }
int Font::LineHeight() const { return TTF_FontLineSkip(_native); }
int Font::Ascent() const { return TTF_FontAscent(_native); }

float Font::MeasureRun(std::string_view text) const {
    if (text.empty()) return 0.f;
    // SDL_ttf wants a zero-terminated string, which a string_view does not promise. A failed
    // measurement counts as no width.
    std::string copy(text);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(_native, copy.c_str(), &w, &h) != 0) return 0.f;
    return static_cast<float>(w);
}

// This is a Layout call too, so it can end the life of a layout reference the caller still holds.
Vector2 Font::Measure(std::string_view text, bool rich) const {
    const TextLayout& layout = Layout(text, rich);
    return {layout.width, layout.height};
}

const TextLayout& Font::Layout(std::string_view text, bool rich) const {
    std::string key;
    key.reserve(text.size() + 1);
    // The same text laid out as rich and as plain gives two results, so the mode is part of the
    // key: "ab" is stored as "rab" or "pab".
    key += rich ? 'r' : 'p';
    key += text;
    auto found = _layouts.find(key);
    if (found != _layouts.end()) {
        // A hit moves to the front of the age list. splice relinks the node without copying it, so
        // the iterator stored in the entry stays valid.
        _ages.splice(_ages.begin(), _ages, found->second.age);
        return found->second.layout;
    }

    TextLayout layout;
    layout.lineHeight = static_cast<float>(LineHeight());
    for (const TextSpanLine& spans : RichText::Parse(text, rich)) {
        TextLine line;
        std::string whole;
        for (const TextSpan& span : spans) {
            TextRun run;
            run.text = span.text;
            run.hasColor = span.hasColor;
            run.color = span.color;
            // Place each run where it falls in the whole line, so kerning across a colour change still counts.
            run.x = MeasureRun(whole);
            whole += span.text;
            // The width is what this run adds to the line. If "A" measures 10 and "AV" 18, the run
            // "V" gets x 10 and width 8, even if "V" alone would measure 9.
            run.width = MeasureRun(whole) - run.x;
            line.runs.push_back(std::move(run));
        }
        line.width = MeasureRun(whole);
        layout.width = std::max(layout.width, line.width);
        layout.lines.push_back(std::move(line));
    }
    // With a font height of 20 and a line skip of 24, three lines take 20 + 2 * 24 = 68.
    layout.height = static_cast<float>(Height()) + layout.lineHeight * static_cast<float>(layout.lines.size() - 1);

    // Makes room before inserting by dropping the layout unused for longest. The map entry goes
    // first, because its key is read from the list node that pop_back destroys.
    if (_layouts.size() >= MaxCachedLayouts) {
        _layouts.erase(_ages.back());
        _ages.pop_back();
    }
    _ages.push_front(key);
    auto& entry = _layouts[key];
    entry.layout = std::move(layout);
    entry.age = _ages.begin();
    return entry.layout;
}

// Returns an open font at once; otherwise checks the size, finds the path, starts the text engine
// and opens the file. Failures are not stored, so a later call tries again, without a second log
// line for the same key.
Font* Fonts::Get(const std::string& name, int pixelSize) {
    FontRegistry& registry = Registry();
    auto key = std::make_pair(name, pixelSize);
    auto found = registry.open.find(key);
    if (found != registry.open.end()) return found->second.get();

    if (pixelSize <= 0 || pixelSize > MaxPixelSize) {
        ReportOnce(name + "@" + std::to_string(pixelSize),
                   "Font " + name + ": pixel size " + std::to_string(pixelSize) + " is out of range");
        return nullptr;
    }
    std::string path;
    auto registered = registry.paths.find(name);
    if (registered != registry.paths.end()) {
        path = registered->second;
    } else if (PlainName(name)) {
        path = Directory() + "/" + name + ".ttf";
    } else {
        ReportOnce(name, "Font '" + name + "' is not a registered font nor a plain font name");
        return nullptr;
    }
    // Started with the first font that needs it and left running until Reset.
    if (!registry.ttfStarted) {
        if (TTF_Init() != 0) {
            ReportOnce("<ttf>", std::string("Fonts: text engine failed to start: ") + TTF_GetError());
            return nullptr;
        }
        registry.ttfStarted = true;
    }
    TTF_Font* native = TTF_OpenFont(path.c_str(), pixelSize);
    if (!native) {
        ReportOnce(name, "Font " + name + " cannot be opened from " + path + ": " + TTF_GetError() +
                             " (text in it is not drawn)");
        return nullptr;
    }
    // A script that cannot be set is logged but does not fail the call: the font is still kept and
    // returned.
    if (auto script = registry.scripts.find(name); script != registry.scripts.end() && !script->second.empty())
        if (TTF_SetFontScriptName(native, script->second.c_str()) != 0)
            ReportOnce(name + "#script", "Font " + name + ": cannot shape for the script " + script->second + ": " +
                                             TTF_GetError());
    auto font = std::make_unique<Font>(name, pixelSize, native);
    Font* result = font.get();
    registry.open[key] = std::move(font);
    return result;
}

// The index must lie inside the text. The first byte gives the length and its low bits: for C3 A9
// the length is 2, C3 & 1F is 3, and (3 << 6) | 29 hex gives E9, the letter é. The length returned
// is at least 1, so a loop that steps by it ends.
std::pair<uint32_t, size_t> DecodeUtf8(std::string_view text, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(at);
    const size_t length = first < 0xC0 ? 1 : first < 0xE0 ? 2 : first < 0xF0 ? 3 : 4;
    if (length == 1 || at + length > text.size()) return {first, 1};
    uint32_t cp = first & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) cp = (cp << 6) | (byte(at + i) & 0x3F);
    return {cp, length};
}

// Counts occurrences, not distinct characters: a missing letter used three times counts three.
int Font::MissingCount(std::string_view text) const {
    const std::string plain = RichText::Strip(text);
    int missing = 0;
    for (size_t at = 0; at < plain.size();) {
        const auto [cp, length] = DecodeUtf8(plain, at);
        at += length;
        if (cp > 0x20 && !TTF_GlyphIsProvided32(_native, cp)) ++missing;
    }
    return missing;
}

bool Fonts::Exists(const std::string& name) {
    FontRegistry& registry = Registry();
    if (registry.paths.count(name)) return true;
    return PlainName(name) && std::filesystem::exists(Directory() + "/" + name + ".ttf");
}

void Fonts::SetFallbacks(const std::string& name, std::vector<std::string> fallbacks) {
    FontRegistry& registry = Registry();
    registry.fallbacks[name] = std::move(fallbacks);
    // Raised even when the new list equals the old one.
    ++registry.generation;
}

int Fonts::Generation() { return Registry().generation; }

std::vector<std::string> Fonts::Fallbacks(const std::string& name) {
    FontRegistry& registry = Registry();
    auto found = registry.fallbacks.find(name);
    return found == registry.fallbacks.end() ? std::vector<std::string>{} : found->second;
}

Font* Fonts::ForText(const std::string& name, std::string_view text, int pixelSize) {
    Font* primary = Get(name, pixelSize);
    FontRegistry& registry = Registry();
    auto found = registry.fallbacks.find(name);
    if (found == registry.fallbacks.end() || found->second.empty()) return primary;
    Font* best = primary;
    // A font that did not open ranks behind every font that did. If none opens, the result is
    // nullptr.
    int fewest = primary ? primary->MissingCount(text) : std::numeric_limits<int>::max();
    for (const std::string& fallback : found->second) {
        if (fewest == 0) break;
        Font* font = Get(fallback, pixelSize);
        const int missing = font ? font->MissingCount(text) : std::numeric_limits<int>::max();
        // Strictly fewer, so the earlier font wins a tie: with 3 missing in the primary and 1 in
        // each of two fallbacks, the first fallback is taken.
        if (missing < fewest) {
            best = font;
            fewest = missing;
        }
    }
    return best;
}

void Fonts::Register(const std::string& name, const std::string& path, const std::string& script) {
    FontRegistry& registry = Registry();
    registry.paths[name] = path;
    registry.scripts[name] = script;
    ++registry.generation;
    // The name may now lead to another file, so a failure to open that one is logged again.
    registry.reported.erase(name);
    for (auto it = registry.open.begin(); it != registry.open.end();)
        it = it->first.first == name ? registry.open.erase(it) : std::next(it);
}

std::string Fonts::Directory() { return "/usr/share/fonts/truetype/dejavu"; }

void Fonts::Reset() {
    FontRegistry& registry = Registry();
    // Fonts must be closed while SDL_ttf is still running, so this comes before TTF_Quit.
    registry.open.clear();
    registry.paths.clear();
    registry.scripts.clear();
    registry.reported.clear();
    registry.fallbacks.clear();
    if (registry.ttfStarted) TTF_Quit();
    registry.ttfStarted = false;
}

// Tests put this back between runs (ProcessState::ResetAll).
namespace {
const ::Engine::ProcessState::Join resetJoin{::Engine::ResetStage::Engine, "Fonts", &::Engine::Fonts::Reset};
}  // namespace

}  // namespace Engine
