#pragma once
// A small pictogram for the game's knitted buttons, drawn in the graphic's colour within its
// rectangle (kept square, centred): a video camera (the offer costs a video), an open padlock
// (a free unlock), a plus, a waiting spinner that turns with real time, a curved arrow back
// (undo), a fast-forward to a bar (skip), a circular arrow (restart), a shopping bag (store), a
// house (home), and the menu's icons: a gear (settings), a speaker (sound), a buzzing phone
// (vibration), a play triangle, a star, a cross (close) and two bars (pause). Details cut out of
// the shape take the accent colour. A material with the keyword "BLACK_WHITE" draws it in greys.
#include <utility>

#include <nlohmann/json_fwd.hpp>

#include "engine/EnumNames.h"
#include "engine/ui/Graphic.h"

namespace Woolvane {

enum class KnitGlyph { Video, Padlock, Plus, Spinner, Undo, Skip, Restart, Store, Home, Settings, Sound, Vibration, Play, Star, Close, Pause, Check, Coin, Yarn, Manikin, Signal, Globe };

class KnitGlyphGraphic : public Engine::Cloneable<KnitGlyphGraphic, Engine::Graphic> {
public:
    KnitGlyph Glyph() const { return _glyph; }
    void SetGlyph(KnitGlyph glyph) {
        _glyph = glyph;
        DrawingChanged();
    }
    Engine::Color Accent() const { return _accent; }
    void SetAccent(Engine::Color accent) {
        _accent = accent;
        DrawingChanged();
    }

    // A spinner turns with real time: the frames that move it on a dot draw it anew.
    void LateUpdate() override;
    void Draw(Engine::Renderer& renderer) const override;
    bool ReusesDrawing() const override { return _glyph != KnitGlyph::Spinner; }
    void DumpFields(nlohmann::json& fields) const override;

private:
    KnitGlyph _glyph = KnitGlyph::Plus;
    Engine::Color _accent{0.3f, 0.3f, 0.3f, 1.f};
    int _spinnerHead = -1;  // the spinner's leading dot as last drawn
};

// ToString gives the glyph's name ("Video"), "?" for a number that names none.
using Engine::ToString;
using Engine::TryParse;

}  // namespace Woolvane

template <>
struct Engine::EnumNames<Woolvane::KnitGlyph> {
    using KnitGlyph = Woolvane::KnitGlyph;
    static constexpr const char* unknown = "?";
    static constexpr std::pair<KnitGlyph, const char*> rows[] = {
        {KnitGlyph::Video, "Video"}, {KnitGlyph::Padlock, "Padlock"}, {KnitGlyph::Plus, "Plus"},
        {KnitGlyph::Spinner, "Spinner"}, {KnitGlyph::Undo, "Undo"}, {KnitGlyph::Skip, "Skip"},
        {KnitGlyph::Restart, "Restart"}, {KnitGlyph::Store, "Store"}, {KnitGlyph::Home, "Home"},
        {KnitGlyph::Settings, "Settings"}, {KnitGlyph::Sound, "Sound"}, {KnitGlyph::Vibration, "Vibration"},
        {KnitGlyph::Play, "Play"}, {KnitGlyph::Star, "Star"}, {KnitGlyph::Close, "Close"}, {KnitGlyph::Pause, "Pause"},
        {KnitGlyph::Check, "Check"}, {KnitGlyph::Coin, "Coin"}, {KnitGlyph::Yarn, "Yarn"},
        {KnitGlyph::Manikin, "Manikin"}, {KnitGlyph::Signal, "Signal"}, {KnitGlyph::Globe, "Globe"},
    };
};
