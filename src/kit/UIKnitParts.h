#pragma once
// The building blocks every screen of the game is made of, in the knitted look of the manikins:
// the canvas scaler, placed and stretched rectangles, the safe-area rectangle, knitted patches,
// pictograms, labels in the game's fonts, wool cards, the dimming backdrop, and the two kinds of
// button (round with a pictogram, pill with a label). Sizes are canvas units of the 540 x 960
// reference screen.
//
// Every button made here carries a UIWidgetButtonWrapper with the push-button click sound and the
// easy click vibration; its click action is bound through the wrapper, so a locked wrapper (a
// running flow, or a widget that holds the button's state) takes no press.
#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "framework/PanelId.h"
#include "kit/KnitGlyphGraphic.h"

namespace Woolvane {

class KnitPatchGraphic;
class UIPanel;
class UIWidgetAdsAvailabilityRollback;
class UIWidgetButtonWrapper;

namespace UIKnitParts {

inline constexpr Engine::Vector2 ReferenceResolution{540.f, 960.f};

// Scales the canvas on the object to the reference screen by the screen's height, so that a
// phone of any size shows the same layout and a wide window keeps a phone's proportions.
void AddScreenScaler(Engine::GameObject& canvasObject);

Engine::RectLayout* Rect(Engine::GameObject* parent, const std::string& name, Engine::Vector2 anchorMin,
                         Engine::Vector2 anchorMax, Engine::Vector2 pivot, Engine::Vector2 position,
                         Engine::Vector2 size);
// Anchored at the parent's point, its pivot there too.
Engine::RectLayout* At(Engine::GameObject* parent, const std::string& name, Engine::Vector2 anchor,
                       Engine::Vector2 position, Engine::Vector2 size);
// Anchored at the parent's point, its pivot at its centre.
Engine::RectLayout* Place(Engine::GameObject* parent, const std::string& name, Engine::Vector2 anchor,
                          Engine::Vector2 position, Engine::Vector2 size);
Engine::RectLayout* Stretch(Engine::GameObject* parent, const std::string& name);
// Stretched over the parent (a full-screen rectangle), its top edge kept under the screen's
// notch or status bar by an OffsetSafeArea.
Engine::GameObject* SafeArea(Engine::GameObject* parent, const std::string& name);

// A knitted patch on the object in that yarn; presses pass through it.
KnitPatchGraphic* Patch(Engine::GameObject* object, Engine::Color yarn, int rows, float roundness = 0.5f);
// A pictogram over the whole rectangle in the ink colour with the accent cut-outs; presses pass.
KnitGlyphGraphic* Glyph(Engine::RectLayout* rect, KnitGlyph glyph, Engine::Color ink, Engine::Color accent);
KnitGlyphGraphic* Glyph(Engine::RectLayout* rect, KnitGlyph glyph, Engine::Color ink);
// A text over the whole rectangle in the title or the text font; it shrinks to fit.
Engine::Text* Label(Engine::RectLayout* rect, const std::string& text, int size, Engine::Color color,
                    bool title = false, Engine::TextAnchor alignment = Engine::TextAnchor::MiddleCenter);
// The text follows the language: it shows the term's translation, written again on every
// language change.
Engine::Text* Localize(Engine::Text* text, const std::string& term);

// A full-screen layer of that colour that takes every press (clear: an invisible blocker).
Engine::UIImage* Blocker(Engine::GameObject* parent, const std::string& name, Engine::Color color);
// A panel shown over the screen: its object, built switched off so that its widgets wake with
// their parts in place; its content, which fades in and out (0.25 s out) as the panel shows and
// hides; and a backdrop that takes every press.
struct DialogPanel {
    Engine::GameObject* root = nullptr;
    Engine::GameObject* content = nullptr;
    UIPanel* panel = nullptr;
};
DialogPanel BuildDialogPanel(Engine::GameObject* parent, const std::string& name, PanelId id);

// A wool card, centred, of that size.
Engine::RectLayout* Card(Engine::GameObject* parent, const std::string& name, Engine::Vector2 position,
                         Engine::Vector2 size);

// What a button is made of.
struct KnitButton {
    Engine::GameObject* object = nullptr;
    Engine::Button* button = nullptr;
    UIWidgetButtonWrapper* wrapper = nullptr;
    KnitPatchGraphic* patch = nullptr;
    KnitGlyphGraphic* glyph = nullptr;
    Engine::Text* label = nullptr;
};

// Makes the button (on its object, or the one given) a game button: the wrapper, the click
// sound and the click vibration.
UIWidgetButtonWrapper* WrapButton(Engine::Button* button);
// A round knitted button over the rectangle with the pictogram; the click calls onClick.
KnitButton IconButton(Engine::RectLayout* rect, KnitGlyph glyph, Engine::Color yarn, Engine::Color ink,
                      std::function<void()> onClick = nullptr);
// A knitted pill over the rectangle with a label (and a pictogram before it, if given), both in
// the ink colour; the click calls onClick.
KnitButton PillButton(Engine::RectLayout* rect, const std::string& text, Engine::Color yarn, Engine::Color ink,
                      int textSize, std::function<void()> onClick = nullptr, const KnitGlyph* glyph = nullptr);

// A pill button for a rewarded video: the video mark beside the text, a spinner in the mark's
// place while no video is ready, and the availability widget that greys the button meanwhile
// (its placement is set by the caller, or by the widget that drives the button).
struct VideoButton {
    KnitButton parts;
    UIWidgetAdsAvailabilityRollback* availability = nullptr;
};
VideoButton VideoPillButton(Engine::RectLayout* rect, const std::string& text, Engine::Color yarn, int textSize,
                            std::function<void()> onClick = nullptr);

// Binds a click action, or a flow that locks the button until it ends, through the wrapper.
void OnClick(UIWidgetButtonWrapper* wrapper, std::function<void()> action);
void OnClickFlow(UIWidgetButtonWrapper* wrapper, std::function<Engine::Task<void>()> flow);

// Calls the member of the component while it lives.
template <class T>
std::function<void()> Call(T* component, void (T::*member)()) {
    Engine::Handle<T> handle(component);
    return [handle, member] {
        if (T* c = handle.Get()) (c->*member)();
    };
}

}  // namespace UIKnitParts
}  // namespace Woolvane
