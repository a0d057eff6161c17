#pragma once
// The building blocks of the game's screens, in the knitted look of the manikins' buttons:
// placed rectangles, knitted patches, pictograms, labels in the game's fonts, round knitted
// buttons with a pictogram, and a rectangle fitted to the screen's safe area. Positions and
// sizes are canvas units.
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "gameplay/render/KnitGlyphGraphic.h"

namespace Engine {
class Button;
class RectLayout;
class Text;
class UIImage;
}  // namespace Engine

namespace Woolvane {

class KnitPatchGraphic;

namespace UIKnitParts {

// A rectangle anchored at `anchor` of the parent, its pivot at its centre.
Engine::RectLayout* Place(Engine::GameObject* parent, const std::string& name, Engine::Vector2 anchor,
                          Engine::Vector2 position, Engine::Vector2 size);
// A rectangle over the whole parent.
Engine::RectLayout* Stretch(Engine::GameObject* parent, const std::string& name);
// Anchors of the rectangle (over a full-screen parent) set to the screen's safe area.
void FitSafeArea(Engine::RectLayout& rect);

KnitPatchGraphic* Patch(Engine::GameObject* object, Engine::Color yarn, int rows, float roundness = 0.5f);
KnitGlyphGraphic* Glyph(Engine::GameObject* parent, const std::string& name, KnitGlyph glyph, Engine::Vector2 position,
                        float size, Engine::Color ink, Engine::Color accent);
Engine::Text* Label(Engine::GameObject* parent, const std::string& name, const std::string& text,
                    Engine::Vector2 position, Engine::Vector2 box, int size, Engine::Color color,
                    const char* font);
// A clear rectangle over the parent that swallows every touch.
Engine::UIImage* Blocker(Engine::GameObject* parent, const std::string& name, Engine::Color color);

// A round knitted button of that diameter: a patch in `yarn` with the pictogram in `ink`.
struct RoundButton {
    Engine::GameObject* object = nullptr;
    Engine::Button* button = nullptr;
    KnitPatchGraphic* patch = nullptr;
    KnitGlyphGraphic* glyph = nullptr;
};
RoundButton MakeRoundButton(Engine::GameObject* parent, const std::string& name, Engine::Vector2 anchor,
                            Engine::Vector2 position, float diameter, Engine::Color yarn, KnitGlyph glyph,
                            Engine::Color ink);

// A pill-shaped knitted button: the pictogram on the left, the label beside it.
struct PillButton {
    Engine::GameObject* object = nullptr;
    Engine::Button* button = nullptr;
    KnitPatchGraphic* patch = nullptr;
    KnitGlyphGraphic* glyph = nullptr;
    Engine::Text* label = nullptr;
};
PillButton MakePillButton(Engine::GameObject* parent, const std::string& name, Engine::Vector2 position,
                          Engine::Vector2 size, Engine::Color yarn, KnitGlyph glyph, const std::string& text,
                          Engine::Color ink);

}  // namespace UIKnitParts
}  // namespace Woolvane
