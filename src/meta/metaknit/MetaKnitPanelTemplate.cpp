/*
 * Builds the knitting screen in code under one root and hands the finished parts to the widgets
 * that run them. A widget gets its label, slider or button through a setter once that child
 * exists, so the order inside a block matters. The exit button and the rope counter hang directly
 * under the SafeArea object, while the parts that need a suit share the Knitting object, so that
 * one entry stands for them all in the content lists at the end.
 */
#include "meta/metaknit/MetaKnitPanelTemplate.h"

#include "engine/ui/Button.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIImage.h"
#include "framework/PanelId.h"
#include "framework/UIPanel.h"
#include "framework/UIStyle.h"
#include "kit/KnitPatchGraphic.h"
#include "meta/metaknit/MetaKnitScene.h"
#include "meta/metaknit/MetaSuitIconGraphic.h"
#include "meta/metaknit/UIWidgetMetaKnitSuitIcon.h"
#include "meta/metaknit/UIWidgetMetaKnitCoil.h"
#include "meta/metaknit/UIWidgetMetaKnitHasSuitContent.h"
#include "meta/metaknit/UIWidgetMetaKnitProgress.h"
#include "meta/metaknit/UIWidgetMetaKnitRopes.h"
#include "kit/UIKnitParts.h"
#include "ui/menu/UIWidgetExitMetaKnit.h"
#include "ui/menu/UIWidgetMetaKnitBeginGameplay.h"

namespace Woolvane {

using Engine::Color;
using Engine::GameObject;
using Engine::RectLayout;
namespace M = UIKnitParts;

namespace {

const Color RopeYarn{0.98f, 0.78f, 0.33f, 1.f};
const Color TrackYarn{0.36f, 0.33f, 0.42f, 1.f};
// The coil's place on the reference screen: the mode's camera shows 3.2 world units over 960.
constexpr float CoilCanvasY = (MetaKnitScene::CoilY + 1.6f) / 3.2f * 960.f;

}  // namespace

GameObject* MetaKnitPanelTemplate::Build(GameObject* parent) {
    GameObject* root = M::Stretch(parent, ObjectName)->GetGameObject();
    // Build returns the root still switched off; nothing here turns it on again.
    root->SetActive(false);
    auto* panel = root->AddComponent<UIPanel>();
    panel->SetId(PanelId::MetaKnitPanel);
    panel->SetContent(root);
    GameObject* safe = M::SafeArea(root, "SafeArea");

    GameObject* exit = M::At(safe, "ExitButton", {0.f, 1.f}, {20, -20}, {84, 84})->GetGameObject();
    auto* exitWidget = exit->AddComponent<UIWidgetExitMetaKnit>();
    M::IconButton(exit->GetComponent<RectLayout>(), KnitGlyph::Home, UIStyle::Wool, UIStyle::Ink,
                  M::Call(exitWidget, &UIWidgetExitMetaKnit::OnClicked));

    // The coil's count in a yarn pill: a little ball of yarn and "87/120".
    RectLayout* ropes = M::At(safe, "Ropes", {0.5f, 1.f}, {0, -24}, {210, 76});
    M::Patch(ropes->GetGameObject(), UIStyle::Wool, 3);
    M::Glyph(M::Place(ropes->GetGameObject(), "Ball", {0.f, 0.5f}, {38, 0}, {44, 44}), KnitGlyph::Yarn, RopeYarn,
             UIStyle::AccentDark);
    Engine::Text* counter =
        M::Label(M::Place(ropes->GetGameObject(), "Counter", {0.5f, 0.5f}, {26, 0}, {130, 60}), "0/120", 36, UIStyle::Ink, true);
    ropes->GetGameObject()->AddComponent<UIWidgetMetaKnitRopes>()->SetTextCounter(counter);

    // The suit's progress: a knitted track with its fill and the percentage beside it.
    GameObject* knitting = M::Stretch(safe, "Knitting")->GetGameObject();
    RectLayout* progress = M::At(knitting, "Progress", {0.5f, 1.f}, {0, -128}, {300, 40});
    // The suit being knitted, in a round patch at the bar's start.
    RectLayout* iconPatch = M::At(knitting, "SuitIcon", {0.5f, 1.f}, {-194, -112}, {72, 72});
    M::Patch(iconPatch->GetGameObject(), UIStyle::Wool, 3);
    // The icon covers 0.2 to 0.8 of the patch, about 43 of its 72 units, which leaves a rim of
    // yarn around it.
    RectLayout* iconRect = M::Rect(iconPatch->GetGameObject(), "Icon", {0.2f, 0.2f}, {0.8f, 0.8f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* icon = iconRect->GetGameObject()->AddComponent<MetaSuitIconGraphic>();
    icon->SetRaycastTarget(false);
    iconPatch->GetGameObject()->AddComponent<UIWidgetMetaKnitSuitIcon>()->SetIcon(icon);
    M::Patch(progress->GetGameObject(), TrackYarn, 2);
    // 6 units off each side leave 288 by 28 of the 300 by 40 track, so the track shows as a border
    // round the fill.
    RectLayout* fillArea = M::Rect(progress->GetGameObject(), "FillArea", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-12, -12});
    // Both horizontal anchors start at 0, which is an empty bar; the slider gets this rect as its
    // fill.
    RectLayout* fill = M::Rect(fillArea->GetGameObject(), "Fill", {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0});
    M::Patch(fill->GetGameObject(), UIStyle::GreenYarn, 1);
    auto* slider = progress->GetGameObject()->AddComponent<Engine::Slider>();
    // The bar shows progress and is not there to be dragged.
    slider->SetInteractable(false);
    slider->SetFillRect(fill);
    Engine::Text* percent =
        M::Label(M::At(knitting, "Percent", {0.5f, 1.f}, {204, -122}, {96, 52}), "0%", 34, UIStyle::Wool, true);
    progress->GetGameObject()->AddComponent<UIWidgetMetaKnitProgress>()->SetParts(slider, percent);

    // Hold the coil to knit: an invisible button over it.
    RectLayout* coilRect = M::Place(knitting, "CoilButton", {0.5f, 0.f}, {0, CoilCanvasY}, {250, 250});
    auto* coilImage = coilRect->GetGameObject()->AddComponent<Engine::UIImage>();
    coilImage->SetColor(Color::Clear());
    auto* coilButton = coilRect->GetGameObject()->AddComponent<Engine::Button>();
    // The clear image gives presses an area to land on while the coil below stays visible.
    coilButton->SetTargetGraphic(coilImage);
    coilRect->GetGameObject()->AddComponent<UIWidgetMetaKnitCoil>();
    // CoilCanvasY is (-1.08 + 1.6) / 3.2 * 960 = 156, so the hint stands at 278 and the offer
    // below at 204. The button, hint and offer all follow when MetaKnitScene moves the coil.
    M::Localize(M::Label(M::Place(knitting, "Hint", {0.5f, 0.f}, {0, CoilCanvasY + 122}, {420, 40}),
                         "Hold the yarn to knit", 26, UIStyle::Wool, true),
                "KNIT_HOLD_HINT");

    // No ropes left: the way back to the levels, over the empty coil and the hint.
    RectLayout* offer = M::Place(knitting, "PlayOffer", {0.5f, 0.f}, {0, CoilCanvasY + 48}, {440, 216});
    // The widget sits on the outer object and gets the visible part as a child, so hiding that
    // content leaves the widget's own object active.
    auto* begin = offer->GetGameObject()->AddComponent<UIWidgetMetaKnitBeginGameplay>();
    GameObject* offerContent = M::Stretch(offer->GetGameObject(), "Content")->GetGameObject();
    M::Patch(offerContent, UIStyle::Wool, 6, 0.2f);
    M::Localize(M::Label(M::At(offerContent, "Text", {0.5f, 1.f}, {0, -14}, {380, 56}), "Win levels to get more yarn", 26,
                         UIStyle::Ink, true),
                "KNIT_MORE_YARN");
    // The glyph is passed by address and so needs a named local, which lives until Build returns.
    const KnitGlyph play = KnitGlyph::Play;
    const M::KnitButton playButton = M::PillButton(M::At(offerContent, "PlayButton", {0.5f, 0.f}, {0, 22}, {260, 96}),
                                                   "Play", UIStyle::Accent, UIStyle::Wool, 44, nullptr, &play);
    M::Localize(playButton.label, "PLAY");
    // PillButton was given no click handler; the widget receives the button here instead.
    begin->SetButton(playButton.wrapper);
    begin->SetContent(offerContent);

    // Placed outside Knitting, since a child of that object would be hidden along with it.
    GameObject* done = M::Place(safe, "AllKnitted", {0.5f, 0.5f}, {0, 0}, {420, 80})->GetGameObject();
    M::Localize(M::Label(done->GetComponent<RectLayout>(), "Everything is knitted!", 36, UIStyle::Wool, true),
                "KNIT_ALL_DONE");
    auto* hasSuit = root->AddComponent<UIWidgetMetaKnitHasSuitContent>();
    // A new part that makes sense only with a suit in work belongs under Knitting, or it needs its
    // own entry here. The exit button and the counter are in neither list.
    hasSuit->_goContentListHasSuit = {knitting};
    hasSuit->_goContentListNoSuit = {done};
    return root;
}

}  // namespace Woolvane
