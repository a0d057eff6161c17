/*
 * Assembles interface objects from engine components. At, Place and Stretch all end in Rect, which
 * creates the child object, and the other builders add graphics, text or click widgets to such
 * rectangles. Buttons grow in layers: MakeButton lays down the patch, the engine button and the
 * wrapper, IconButton and PillButton put children on top, and VideoPillButton adds a spinner and
 * the availability widget to a pill. The returned structs hold plain pointers to the pieces, so
 * that callers can go on adjusting them.
 */
#include "kit/UIKnitParts.h"

#include <algorithm>
#include <utility>

#include "engine/ui/ScreenScaler.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/UIPanel.h"
#include "framework/UIStyle.h"
#include "kit/KnitPatchGraphic.h"
#include "kit/LocalizedText.h"
#include "kit/OffsetSafeArea.h"
#include "kit/UICardGraphic.h"
#include "kit/UIWidgetAdsAvailabilityRollback.h"
#include "kit/UIWidgetButtonWrapper.h"
#include "kit/UIWidgetSoundOnClick.h"
#include "kit/UIWidgetVibrateOnClick.h"

namespace Woolvane::UIKnitParts {

using Engine::Color;
using Engine::GameObject;
using Engine::RectLayout;
using Engine::Vector2;

void AddScreenScaler(GameObject& canvasObject) {
    auto* scaler = canvasObject.AddComponent<Engine::ScreenScaler>();
    scaler->SetUiScaleMode(Engine::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(ReferenceResolution);
    // A match of 1 weighs the height alone: a screen 1920 high gives 1920 / 960 = 2 pixels per
    // canvas unit, whatever its width.
    scaler->SetMatchWidthOrHeight(1.f);
}

// The size is a delta added to the span between the anchors: with equal anchors it is the size
// itself, while with anchors (0, 0) and (1, 1) a zero size fills the parent.
RectLayout* Rect(GameObject* parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                 Vector2 position, Vector2 size) {
    auto* rect = GameObject::Create(name, parent)->AddComponent<RectLayout>();
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetPivot(pivot);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

// As the pivot follows the anchor, the position is an inset from the matching edge or corner:
// anchor (1, 1) with position (-20, -20) leaves 20 units to both edges.
RectLayout* At(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size) {
    return Rect(parent, name, anchor, anchor, anchor, position, size);
}

RectLayout* Place(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size) {
    return Rect(parent, name, anchor, anchor, {0.5f, 0.5f}, position, size);
}

RectLayout* Stretch(GameObject* parent, const std::string& name) {
    return Rect(parent, name, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
}

GameObject* SafeArea(GameObject* parent, const std::string& name) {
    GameObject* object = Stretch(parent, name)->GetGameObject();
    object->AddComponent<OffsetSafeArea>();
    return object;
}

KnitPatchGraphic* Patch(GameObject* object, Color yarn, int rows, float roundness) {
    auto* patch = object->AddComponent<KnitPatchGraphic>();
    patch->SetColor(yarn);
    patch->SetRows(rows);
    patch->SetRoundness(roundness);
    // This patch is only decoration. MakeButton adds its own patch without this call, because a
    // button's face has to catch the presses.
    patch->SetRaycastTarget(false);
    return patch;
}

KnitGlyphGraphic* Glyph(RectLayout* rect, KnitGlyph glyph, Color ink, Color accent) {
    auto* graphic = rect->GetGameObject()->AddComponent<KnitGlyphGraphic>();
    graphic->SetGlyph(glyph);
    graphic->SetColor(ink);
    graphic->SetAccent(accent);
    graphic->SetRaycastTarget(false);
    return graphic;
}

KnitGlyphGraphic* Glyph(RectLayout* rect, KnitGlyph glyph, Color ink) { return Glyph(rect, glyph, ink, UIStyle::Accent); }

Engine::Text* Label(RectLayout* rect, const std::string& text, int size, Color color, bool title,
                    Engine::TextAnchor alignment) {
    auto* label = rect->GetGameObject()->AddComponent<Engine::Text>();
    label->SetText(text);
    label->SetFontName(title ? UIStyle::FontTitle : UIStyle::FontText);
    label->SetFontSize(size);
    // Shrinking stops at half the asked size but not below 8: size 30 may go down to 15, size 12
    // only to 8.
    label->SetBestFitMinSize(std::max(size / 2, 8));
    label->SetColor(color);
    label->SetAlignment(alignment);
    label->SetRaycastTarget(false);
    return label;
}

Engine::Text* Localize(Engine::Text* text, const std::string& term) {
    // A null text passes straight through, and the same pointer comes back, so the call can be
    // wrapped round Label.
    if (text) text->GetGameObject()->AddComponent<LocalizedText>()->SetTerm(term);
    return text;
}

Engine::UIImage* Blocker(GameObject* parent, const std::string& name, Color color) {
    auto* image = Stretch(parent, name)->GetGameObject()->AddComponent<Engine::UIImage>();
    image->SetColor(color);
    return image;
}

DialogPanel BuildDialogPanel(GameObject* parent, const std::string& name, PanelId id) {
    DialogPanel dialog;
    dialog.root = GameObject::Create(name, parent);
    // Has to come before the panel is added, which could otherwise wake without its id, content
    // and canvas group. The root is still off when the function returns.
    dialog.root->SetActive(false);
    RectLayout::Ensure(*dialog.root)->StretchToParent();
    dialog.panel = dialog.root->AddComponent<UIPanel>();
    dialog.panel->SetId(id);
    dialog.content = Stretch(dialog.root, "Content")->GetGameObject();
    dialog.panel->SetContent(dialog.content);
    dialog.panel->SetCg(dialog.content->AddComponent<Engine::CanvasGroup>());
    dialog.panel->SetBackFadeOutTime(0.25f);
    // The backdrop is the content's first child, so cards added later lie over it, and under the
    // content's canvas group it fades together with them.
    Blocker(dialog.content, "Backdrop", UIStyle::Backdrop);
    return dialog;
}

RectLayout* Card(GameObject* parent, const std::string& name, Vector2 position, Vector2 size) {
    RectLayout* rect = Place(parent, name, {0.5f, 0.5f}, position, size);
    rect->GetGameObject()->AddComponent<UICardGraphic>()->SetColor(UIStyle::Wool);
    return rect;
}

// Each call adds a new wrapper, sound and vibration, so call it once per button. The button must
// not be null.
UIWidgetButtonWrapper* WrapButton(Engine::Button* button) {
    GameObject* object = button->GetGameObject();
    auto* wrapper = object->AddComponent<UIWidgetButtonWrapper>();
    wrapper->Setup(button);
    object->AddComponent<UIWidgetSoundOnClickPushButton>()->SetTargetButton(button);
    object->AddComponent<UIWidgetVibrateOnClickEasy>()->SetTargetButton(button);
    return wrapper;
}

void OnClick(UIWidgetButtonWrapper* wrapper, std::function<void()> action) {
    // An empty action is dropped here, which lets the button builders pass on their default
    // nullptr unchecked.
    if (wrapper && action) wrapper->AddListenerOnClick(std::move(action));
}

void OnClickFlow(UIWidgetButtonWrapper* wrapper, std::function<Engine::Task<void>()> flow) {
    if (wrapper && flow) wrapper->AddFlowOnClick(std::move(flow));
}

namespace {

// The knitted face on the rectangle takes the presses; the wrapper and its click widgets on it.
KnitButton MakeButton(RectLayout* rect, Color yarn, std::function<void()> onClick) {
    KnitButton made;
    made.object = rect->GetGameObject();
    made.patch = made.object->AddComponent<KnitPatchGraphic>();
    made.patch->SetColor(yarn);
    made.patch->SetRows(3);
    made.button = made.object->AddComponent<Engine::Button>();
    made.button->SetTargetGraphic(made.patch);
    made.wrapper = WrapButton(made.button);
    // Bound last, since AddListenerOnClick drops an action while its wrapper has no button.
    OnClick(made.wrapper, std::move(onClick));
    return made;
}

}  // namespace

KnitButton IconButton(RectLayout* rect, KnitGlyph glyph, Color yarn, Color ink, std::function<void()> onClick) {
    KnitButton made = MakeButton(rect, yarn, std::move(onClick));
    // The anchors are fractions of the button, so the icon scales with it: on a 100 x 100 button
    // it is 52 x 52, centred at (50, 52).
    RectLayout* icon = Rect(made.object, "Icon", {0.24f, 0.26f}, {0.76f, 0.78f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    made.glyph = Glyph(icon, glyph, ink);
    return made;
}

KnitButton PillButton(RectLayout* rect, const std::string& text, Color yarn, Color ink, int textSize,
                      std::function<void()> onClick, const KnitGlyph* glyph) {
    KnitButton made = MakeButton(rect, yarn, std::move(onClick));
    // This is the size delta, not the laid-out height, so the rectangle needs equal vertical
    // anchors for the proportions below to hold.
    const float h = rect->SizeDelta().y;
    float left = h * 0.3f;
    if (glyph) {
        RectLayout* icon =
            Rect(made.object, "Icon", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {h * 0.35f, h * 0.03f}, {h * 0.5f, h * 0.5f});
        // The yarn as accent makes the cut-outs show the button's own colour.
        made.glyph = Glyph(icon, *glyph, ink, yarn);
        left = h * 0.75f;
    }
    // The label is stretched, then narrowed and shifted to leave the margin `left` before it and
    // 0.3 h after it. With h = 100 and an icon, the width delta is -105 and the shift 22.5, which
    // gives margins of 75 and 30; without an icon the shift is 0 and both are 30.
    RectLayout* labelRect = Rect(made.object, "Label", {0, 0}, {1, 1}, {0.5f, 0.5f},
                                 {(left - h * 0.3f) * 0.5f, h * 0.03f}, {-(left + h * 0.3f), 0});
    made.label = Label(labelRect, text, textSize, ink, true);
    return made;
}

VideoButton VideoPillButton(RectLayout* rect, const std::string& text, Color yarn, int textSize,
                            std::function<void()> onClick) {
    const KnitGlyph video = KnitGlyph::Video;
    VideoButton made;
    // Passing a glyph guarantees that parts.glyph is set, and the next step dereferences it.
    made.parts = PillButton(rect, text, yarn, UIStyle::Wool, textSize, std::move(onClick), &video);
    const RectLayout* icon = made.parts.glyph->GetGameObject()->GetComponent<RectLayout>();
    GameObject* spinner = Glyph(Rect(made.parts.object, "Spinner", icon->AnchorMin(), icon->AnchorMax(), icon->Pivot(),
                                     icon->AnchoredPosition(), icon->SizeDelta()),
                                KnitGlyph::Spinner, UIStyle::Wool, yarn)
                              ->GetGameObject();
    // The button starts out looking available, mark shown and spinner hidden; the availability
    // widget swaps the two from then on.
    spinner->SetActive(false);
    made.availability = made.parts.object->AddComponent<UIWidgetAdsAvailabilityRollback>();
    made.availability->SetButton(made.parts.wrapper);
    made.availability->SetGoIcon(made.parts.glyph->GetGameObject());
    made.availability->SetGoSpinner(spinner);
    // The active colour is the yarn the patch already has, so the end of a wait brings back the
    // button's own look.
    made.availability->SetUnderlay(made.parts.patch, yarn, UIStyle::WaitingYarn);
    return made;
}

}  // namespace Woolvane::UIKnitParts
