/*
 * Assembles knitted widgets from small layers. Place and Stretch create the child rectangles, and
 * Patch, Glyph and Label put non-interactive graphics on them. The round and pill buttons combine
 * these: a clear image on the root takes the press, and a child named "Face" carries the visible
 * parts. The pointers handed back refer to components on the created objects, so callers can
 * restyle them later.
 */
#include "ui/UIKnitParts.h"

#include <algorithm>

#include "engine/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "framework/UIStyle.h"
#include "gameplay/render/KnitPatchGraphic.h"

namespace Woolvane::UIKnitParts {

using Engine::Color;
using Engine::GameObject;
using Engine::RectLayout;
using Engine::Vector2;

namespace {

// A button over the whole rectangle: a clear image takes the press, a knitted face is drawn on it.
Engine::Button* HitArea(GameObject* object) {
    auto* hit = object->AddComponent<Engine::UIImage>();
    hit->SetColor(Color::Clear());
    auto* button = object->AddComponent<Engine::Button>();
    button->SetTargetGraphic(hit);
    return button;
}

}  // namespace

// With both anchors at one point the size delta is the full size, and with the pivot in the middle
// the position is the offset of the rectangle's centre from that point.
RectLayout* Place(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size) {
    auto* rect = GameObject::Create(name, parent)->AddComponent<RectLayout>();
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

RectLayout* Stretch(GameObject* parent, const std::string& name) {
    auto* rect = GameObject::Create(name, parent)->AddComponent<RectLayout>();
    rect->StretchToParent();
    return rect;
}

// Turns the safe area from pixels into anchor fractions, so the parent has to cover the whole
// screen. On a 1080 x 2400 screen with an area at y 60, full width and 2250 high, the anchors run
// from (0, 0.025) to (1, 0.9625). The values are read once; call it again after the screen
// changes.
void FitSafeArea(RectLayout& rect) {
    // At least 1, so a screen without a size cannot cause a division by zero.
    const float width = static_cast<float>(std::max(Engine::Screen::Width(), 1));
    const float height = static_cast<float>(std::max(Engine::Screen::Height(), 1));
    const Engine::Rect area = Engine::Screen::SafeArea();
    rect.SetAnchors({std::clamp(area.x / width, 0.f, 1.f), std::clamp(area.y / height, 0.f, 1.f)},
                    {std::clamp((area.x + area.width) / width, 0.f, 1.f),
                     std::clamp((area.y + area.height) / height, 0.f, 1.f)});
    // No extra size or offset: the rectangle's edges lie exactly on the anchors.
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
}

KnitPatchGraphic* Patch(GameObject* object, Color yarn, int rows, float roundness) {
    auto* patch = object->AddComponent<KnitPatchGraphic>();
    patch->SetColor(yarn);
    patch->SetRows(rows);
    patch->SetRoundness(roundness);
    // The face is decoration; presses have to reach the clear image that HitArea put on the
    // button's root.
    patch->SetRaycastTarget(false);
    return patch;
}

KnitGlyphGraphic* Glyph(GameObject* parent, const std::string& name, KnitGlyph glyph, Vector2 position, float size,
                        Color ink, Color accent) {
    auto* graphic =
        Place(parent, name, {0.5f, 0.5f}, position, {size, size})->GetGameObject()->AddComponent<KnitGlyphGraphic>();
    graphic->SetGlyph(glyph);
    graphic->SetColor(ink);
    graphic->SetAccent(accent);
    graphic->SetRaycastTarget(false);
    return graphic;
}

Engine::Text* Label(GameObject* parent, const std::string& name, const std::string& text, Vector2 position,
                    Vector2 box, int size, Color color, const char* font) {
    auto* label = Place(parent, name, {0.5f, 0.5f}, position, box)->GetGameObject()->AddComponent<Engine::Text>();
    label->SetText(text);
    label->SetFontName(font);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(Engine::TextAnchor::MiddleCenter);
    // Text may shrink to half its size but the limit is never below 8: size 30 gives 15, size 12
    // gives 8 rather than 6.
    label->SetBestFitMinSize(std::max(size / 2, 8));
    label->SetRaycastTarget(false);
    return label;
}

// Unlike Patch, Glyph and Label, this does not turn the raycast target off, as the layer is there
// to catch presses.
Engine::UIImage* Blocker(GameObject* parent, const std::string& name, Color color) {
    auto* image = Stretch(parent, name)->GetGameObject()->AddComponent<Engine::UIImage>();
    image->SetColor(color);
    return image;
}

RoundButton MakeRoundButton(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 position,
                            float diameter, Color yarn, KnitGlyph glyph, Color ink) {
    RoundButton made;
    made.object = Place(parent, name, anchor, position, {diameter, diameter})->GetGameObject();
    made.button = HitArea(made.object);
    GameObject* face = Stretch(made.object, "Face")->GetGameObject();
    made.patch = Patch(face, yarn, 3);
    // The icon takes half the diameter, 40 units on an 80-unit button, and is shifted by 2 units
    // in y from the face's centre.
    made.glyph = Glyph(face, "Icon", glyph, {0, 2}, diameter * 0.5f, ink, UIStyle::Accent);
    return made;
}


PillButton MakePillButton(GameObject* parent, const std::string& name, Vector2 position, Vector2 size, Color yarn,
                          KnitGlyph glyph, const std::string& text, Color ink) {
    PillButton made;
    made.object = Place(parent, name, {0.5f, 0.5f}, position, size)->GetGameObject();
    made.button = HitArea(made.object);
    GameObject* face = Stretch(made.object, "Face")->GetGameObject();
    made.patch = Patch(face, yarn, 3);
    // Icon, a 12-unit gap and the label are centred as one group. For a 200 x 50 pill the icon is
    // 26, the label 129 and left -83.5, which leaves 16.5 units free at each end. The label's
    // width stays positive only while the pill is wider than about 1.42 times its height.
    const float icon = size.y * 0.52f;
    const float labelWidth = size.x - icon - size.y * 0.9f;
    const float left = -(icon + 12.f + labelWidth) * 0.5f;
    // Positions are centres, hence the half icon added to left: -70.5 in the example. The accent
    // is the yarn colour, so the glyph's accented parts match the patch behind it.
    made.glyph = Glyph(face, "Icon", glyph, {left + icon * 0.5f, 1}, icon, ink, yarn);
    // The label's centre falls at 19 in the example, so its box spans -45.5 to 83.5. Its height
    // and font size follow the pill's height, and longer text relies on the best-fit minimum set
    // in Label.
    made.label = Label(face, "Label", text, {left + icon + 12.f + labelWidth * 0.5f, 1}, {labelWidth, size.y * 0.6f},
                       static_cast<int>(size.y * 0.38f), ink, UIStyle::FontTitle);
    return made;
}

}  // namespace Woolvane::UIKnitParts
