/*
 * Stateless functions that create placed rectangles and dress them with text, images and knitted
 * buttons. At, Stretch, SafeArea and Card all go through Rect, which creates the object under its
 * parent, while Label, Glyph and the two button functions add components to a rectangle the caller
 * has already placed. IconButton and PillButton share MakeButton for the knitted patch and the
 * click, then add their icon or label as children, which are drawn over the patch.
 */
#include "ui/MenuBuilder.h"

#include <utility>

#include "engine/Screen.h"
#include "engine/ui/ScreenScaler.h"
#include "framework/UIStyle.h"
#include "gameplay/render/KnitPatchGraphic.h"
#include "ui/UICardGraphic.h"

namespace Woolvane::MenuBuilder {

using Engine::GameObject;
using Engine::RectLayout;
using Engine::Vector2;

void AddScreenScaler(GameObject& canvasObject) {
    auto* scaler = canvasObject.AddComponent<Engine::ScreenScaler>();
    scaler->SetUiScaleMode(Engine::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(ReferenceResolution);
    // A match of 1 means that height alone sets the scale. A 1080 x 1920 screen gives a scale of 2
    // and a canvas 540 wide; a 1920 x 1080 window gives 1.125 and a canvas about 1707 wide, still
    // 960 high.
    scaler->SetMatchWidthOrHeight(1.f);
}

// What size means depends on the anchors. Where they coincide it is the actual size; where they
// differ it is added to the span between them, so -40 over a full stretch makes the rectangle 40
// smaller than its parent.
RectLayout* Rect(GameObject* parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                 Vector2 position, Vector2 size) {
    auto* rect = GameObject::Create(name, parent)->AddComponent<RectLayout>();
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetPivot(pivot);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

// Since the pivot equals the anchor, the offsets count from matching points: anchor {1, 1} with
// position {-20, -20} puts the rectangle's top right corner 20 units inside the parent's.
RectLayout* At(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size) {
    return Rect(parent, name, anchor, anchor, anchor, position, size);
}

RectLayout* Stretch(GameObject* parent, const std::string& name) {
    return Rect(parent, name, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
}

// The area is read once, when the rectangle is built, so a later change of the safe area does not
// move it.
GameObject* SafeArea(GameObject* parent, const std::string& name) {
    RectLayout* rect = Stretch(parent, name);
    const Engine::Rect area = Engine::Screen::SafeArea();
    const float width = static_cast<float>(Engine::Screen::Width());
    const float height = static_cast<float>(Engine::Screen::Height());
    // Pixels become fractions of the screen, which makes the canvas scale irrelevant: an area from
    // 100 to 2300 on a screen 2400 high gives anchors of about 0.042 and 0.958. If a size is
    // missing, the rectangle stays stretched over the whole parent and nothing is divided by zero.
    if (area.width > 0.f && area.height > 0.f && width > 0.f && height > 0.f)
        rect->SetAnchors({area.x / width, area.y / height}, {area.XMax() / width, area.YMax() / height});
    return rect->GetGameObject();
}

Engine::Text* Label(RectLayout* rect, const std::string& text, int size, Engine::Color color, bool title,
                    Engine::TextAnchor alignment) {
    auto* label = rect->GetGameObject()->AddComponent<Engine::Text>();
    label->SetText(text);
    label->SetFontName(title ? UIStyle::FontTitle : UIStyle::FontText);
    label->SetFontSize(size);
    // Lets a long translation shrink to half the size before it no longer fits; the division is
    // whole, so 25 gives 12.
    label->SetBestFitMinSize(size / 2);
    label->SetColor(color);
    label->SetAlignment(alignment);
    // Labels lie over buttons, and the press has to reach the button below.
    label->SetRaycastTarget(false);
    return label;
}

// Create it before the card, or it will lie over the card and take its presses.
Engine::UIImage* Backdrop(GameObject* parent) {
    auto* image = Stretch(parent, "Backdrop")->GetGameObject()->AddComponent<Engine::UIImage>();
    image->SetColor(UIStyle::Backdrop);
    return image;
}

RectLayout* Card(GameObject* parent, const std::string& name, Vector2 position, Vector2 size) {
    RectLayout* rect = At(parent, name, {0.5f, 0.5f}, position, size);
    rect->GetGameObject()->AddComponent<UICardGraphic>()->SetColor(UIStyle::Wool);
    return rect;
}

namespace {

// An empty onClick adds no listener, so a caller may attach its own to the returned button.
Engine::Button* MakeButton(RectLayout* rect, Engine::Color yarn, int rows, std::function<void()> onClick) {
    GameObject* object = rect->GetGameObject();
    auto* patch = object->AddComponent<KnitPatchGraphic>();
    patch->SetColor(yarn);
    patch->SetRows(rows);
    auto* button = object->AddComponent<Engine::Button>();
    button->SetTargetGraphic(patch);
    if (onClick) button->OnClick().AddPersistentListener(std::move(onClick));
    return button;
}

}  // namespace

// Returns the graphic so that a caller can change the accent set here, as PillButton does.
KnitGlyphGraphic* Glyph(RectLayout* rect, KnitGlyph glyph, Engine::Color ink) {
    auto* graphic = rect->GetGameObject()->AddComponent<KnitGlyphGraphic>();
    graphic->SetGlyph(glyph);
    graphic->SetColor(ink);
    graphic->SetAccent(UIStyle::Accent);
    graphic->SetRaycastTarget(false);
    return graphic;
}

Engine::Button* IconButton(RectLayout* rect, KnitGlyph glyph, Engine::Color yarn, Engine::Color ink,
                           std::function<void()> onClick) {
    Engine::Button* button = MakeButton(rect, yarn, 4, std::move(onClick));
    // Placed by fractions, so the icon grows with the button: 0.56 of each side, with its centre
    // at 0.52 of the height, slightly above the middle.
    RectLayout* icon = Rect(rect->GetGameObject(), "Icon", {0.22f, 0.24f}, {0.78f, 0.8f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Glyph(icon, glyph, ink);
    return button;
}

Engine::Button* PillButton(RectLayout* rect, const std::string& text, Engine::Color yarn, Engine::Color ink,
                           int textSize, std::function<void()> onClick, const KnitGlyph* glyph) {
    Engine::Button* button = MakeButton(rect, yarn, 3, std::move(onClick));
    // All insets derive from this height. It has to be a real one, so the rectangle's vertical
    // anchors must coincide; on a stretched rectangle the size delta is just the difference from
    // its parent.
    const float h = rect->SizeDelta().y;
    float left = h * 0.3f;
    if (glyph) {
        RectLayout* icon = Rect(rect->GetGameObject(), "Icon", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {h * 0.35f, h * 0.03f},
                                {h * 0.5f, h * 0.5f});
        // With the button's own yarn as the accent, the cut-outs look like holes through which the
        // button shows.
        Glyph(icon, *glyph, ink)->SetAccent(yarn);
        left = h * 0.75f;
    }
    // Insets the label by left on one side and 0.3 h on the other. For a pill of 320 x 120 with a
    // glyph that is 90 and 36, so the label is 194 wide and its centre moves right by 27; without
    // a glyph both are 36 and it stays centred.
    RectLayout* labelRect =
        Rect(rect->GetGameObject(), "Label", {0, 0}, {1, 1}, {0.5f, 0.5f}, {(left - h * 0.3f) * 0.5f, h * 0.03f},
             {-(left + h * 0.3f), 0});
    Label(labelRect, text, textSize, ink, true);
    return button;
}

}  // namespace Woolvane::MenuBuilder
