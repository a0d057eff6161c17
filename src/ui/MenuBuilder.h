#pragma once
// The building blocks every menu screen and popup of the game is made of, in one look: placed
// rectangles, labels in the game's fonts, round knitted icon buttons, pill buttons with a label,
// wool cards and the dimming backdrop. Sizes are canvas units of the 540 x 960 reference screen.
#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "gameplay/render/KnitGlyphGraphic.h"

namespace Woolvane::MenuBuilder {

inline constexpr Engine::Vector2 ReferenceResolution{540.f, 960.f};

// Scales the canvas on the object to the reference screen by the screen's height, so that a
// phone of any size shows the same layout and a wide window keeps a phone's proportions.
void AddScreenScaler(Engine::GameObject& canvasObject);

Engine::RectLayout* Rect(Engine::GameObject* parent, const std::string& name, Engine::Vector2 anchorMin,
                         Engine::Vector2 anchorMax, Engine::Vector2 pivot, Engine::Vector2 position,
                         Engine::Vector2 size);
// Anchored at the parent's point (pivot there too).
Engine::RectLayout* At(Engine::GameObject* parent, const std::string& name, Engine::Vector2 anchor,
                       Engine::Vector2 position, Engine::Vector2 size);
Engine::RectLayout* Stretch(Engine::GameObject* parent, const std::string& name);
// Stretched over the parent (a full-screen rectangle) within the screen's safe area.
Engine::GameObject* SafeArea(Engine::GameObject* parent, const std::string& name);

Engine::Text* Label(Engine::RectLayout* rect, const std::string& text, int size, Engine::Color color,
                    bool title = false, Engine::TextAnchor alignment = Engine::TextAnchor::MiddleCenter);

// A full-screen dimming layer that takes every press.
Engine::UIImage* Backdrop(Engine::GameObject* parent);
// A wool card, centred, of that size.
Engine::RectLayout* Card(Engine::GameObject* parent, const std::string& name, Engine::Vector2 position,
                         Engine::Vector2 size);

// A glyph over the whole rectangle, in the ink colour with the accent cut-outs; presses pass.
KnitGlyphGraphic* Glyph(Engine::RectLayout* rect, KnitGlyph glyph, Engine::Color ink);

// A round knitted button with the glyph; the click calls onClick (bound while the screen is built).
Engine::Button* IconButton(Engine::RectLayout* rect, KnitGlyph glyph, Engine::Color yarn, Engine::Color ink,
                           std::function<void()> onClick);
// A knitted pill with a label (and a glyph before it, if given), both in the ink colour.
Engine::Button* PillButton(Engine::RectLayout* rect, const std::string& text, Engine::Color yarn, Engine::Color ink,
                           int textSize, std::function<void()> onClick, const KnitGlyph* glyph = nullptr);

// Calls the member of the component while it lives.
template <class T>
std::function<void()> Call(T* component, void (T::*member)()) {
    Engine::Handle<T> handle(component);
    return [handle, member] {
        if (T* c = handle.Get()) (c->*member)();
    };
}

}  // namespace Woolvane::MenuBuilder
