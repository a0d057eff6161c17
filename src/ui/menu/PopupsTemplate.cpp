/*
 * Builds the object trees of the popups in code and wires their parts together. Each builder makes
 * a root that stays active and carries the popup's widget, and under it a Content object that is
 * switched off before the builder returns. The widget is handed that Content, so it can show and
 * hide everything without disabling itself. Build keeps the canvas root inactive while the
 * builders run and activates it last, so setters and click handlers are in place before a widget
 * is enabled.
 */
#include "ui/menu/PopupsTemplate.h"

#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/UIImage.h"
#include "framework/UIStyle.h"
#include "meta/internet/UIWidgetCheckInternetConnection.h"
#include "meta/internet/UIWidgetNoInternetPopup.h"
#include "kit/UIKnitParts.h"
#include "kit/UIWidgetButtonWrapper.h"
#include "ui/menu/UIWidgetLoadingPopup.h"
#include "ui/menu/UIWidgetPausePopup.h"
#include "ui/menu/UIWidgetRateUsPopup.h"
#include "ui/menu/UIWidgetRateUsStar.h"

namespace Woolvane {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::RectLayout;
namespace M = UIKnitParts;

// Colour of a lit star, laid over the Stitch-coloured one.
constexpr Color StarGold{1.f, 0.78f, 0.3f, 1.f};

// The card hangs straight on the content, without a safe area, and doubles as the widget's default
// sub-content. Only the content is switched off here; the card keeps its own active flag until the
// widget's first Show sets it.
void BuildLoadingPopup(GameObject* parent) {
    GameObject* root = M::Stretch(parent, "LoadingPopup")->GetGameObject();
    GameObject* content = M::Stretch(root, "Content")->GetGameObject();
    M::Blocker(content, "Backdrop", UIStyle::Backdrop);
    GameObject* inner = M::Card(content, "Default", {0, 0}, {170, 170})->GetGameObject();
    M::Glyph(M::At(inner, "Spinner", {0.5f, 0.5f}, {0, 0}, {96, 96}), KnitGlyph::Spinner, UIStyle::Accent);
    content->SetActive(false);
    auto* popup = root->AddComponent<UIWidgetLoadingPopup>();
    popup->SetContent(content);
    popup->SetSubContentDefault(inner);
}

void BuildPausePopup(GameObject* parent) {
    GameObject* root = M::Stretch(parent, "PausePopup")->GetGameObject();
    GameObject* content = M::Stretch(root, "Content")->GetGameObject();
    M::Blocker(content, "Backdrop", UIStyle::Backdrop);
    GameObject* card = M::Card(M::SafeArea(content, "SafeArea"), "Card", {0, 0}, {400, 380})->GetGameObject();
    // Added before the button is built, because the Continue handler binds to this pointer.
    auto* popup = root->AddComponent<UIWidgetPausePopup>();
    GameObject* icon = M::At(card, "Icon", {0.5f, 1.f}, {0, -36}, {110, 110})->GetGameObject();
    M::Patch(icon, UIStyle::Accent, 3);
    // The anchors give the glyph 0.52 of the 110-unit icon, about 57 units, with its middle at
    // 0.52 of the height, so it sits some 2 units above the centre.
    M::Glyph(M::Rect(icon, "Glyph", {0.24f, 0.26f}, {0.76f, 0.78f}, {0.5f, 0.5f}, {0, 0}, {0, 0}), KnitGlyph::Pause,
             UIStyle::Wool);
    // Measured from the card's top, the icon covers 36 to 146 and the title 160 to 220; the button
    // begins at 250 (380 - 40 - 90), which leaves 30 units free between them.
    M::Localize(M::Label(M::At(card, "Title", {0.5f, 1.f}, {0, -160}, {320, 60}), "Paused", 42, UIStyle::Ink, true),
                "PAUSED");
    // PillButton takes its optional icon by address, hence the named variable; the Rate button
    // passes none.
    const KnitGlyph play = KnitGlyph::Play;
    M::Localize(M::PillButton(M::At(card, "ContinueButton", {0.5f, 0.f}, {0, 40}, {260, 90}), "Continue",
                              UIStyle::Accent, UIStyle::Wool, 36, M::Call(popup, &UIWidgetPausePopup::OnClickedContinue),
                              &play)
                    .label,
                "CONTINUE");
    content->SetActive(false);
    popup->SetContent(content);
}

UIWidgetRateUsStar* BuildStar(GameObject* row, int index) {
    // A step of 72 with a width of 68 leaves gaps of 4. Star 4 starts at 288 and ends at 356,
    // exactly the width of the row, so a change to the size, step or number of stars must change
    // the row as well.
    RectLayout* rect = M::At(row, "Star_" + std::to_string(index), {0.f, 0.5f}, {index * 72.f, 0}, {68, 68});
    GameObject* object = rect->GetGameObject();
    auto* hit = object->AddComponent<Engine::UIImage>();
    // Draws nothing, but gives the button a target graphic over the whole square, so the gaps
    // between the star's points belong to it too.
    hit->SetColor(Color::Clear());
    auto* button = object->AddComponent<Engine::Button>();
    button->SetTargetGraphic(hit);
    UIWidgetButtonWrapper* wrapper = M::WrapButton(button);
    M::Glyph(M::Stretch(object, "Off"), KnitGlyph::Star, UIStyle::Stitch);
    RectLayout* onRect = M::Stretch(object, "On");
    M::Glyph(onRect, KnitGlyph::Star, StarGold);
    GameObject* on = onRect->GetGameObject();
    // A star starts unlit. The Off glyph stays active underneath, so lighting a star needs only
    // this one object switched.
    on->SetActive(false);
    auto* star = object->AddComponent<UIWidgetRateUsStar>();
    star->SetParts(button, on);
    M::OnClick(wrapper, M::Call(star, &UIWidgetRateUsStar::OnClicked));
    return star;
}

void BuildRateUsPopup(GameObject* parent) {
    GameObject* root = M::Stretch(parent, "RateUsPopup")->GetGameObject();
    GameObject* content = M::Stretch(root, "Content")->GetGameObject();
    M::Blocker(content, "Backdrop", UIStyle::Backdrop);
    GameObject* card = M::Card(M::SafeArea(content, "SafeArea"), "Card", {0, 0}, {440, 420})->GetGameObject();
    auto* popup = root->AddComponent<UIWidgetRateUsPopup>();
    M::Localize(
        M::Label(M::At(card, "Title", {0.5f, 1.f}, {0, -40}, {360, 60}), "Enjoying the game?", 36, UIStyle::Ink, true),
        "RATE_US_TITLE");
    M::Localize(
        M::Label(M::At(card, "Text", {0.5f, 1.f}, {0, -100}, {360, 44}), "Tap a star to rate us", 24, UIStyle::InkSoft),
        "RATE_US_TEXT");
    GameObject* row = M::At(card, "Stars", {0.5f, 1.f}, {0, -160}, {356, 72})->GetGameObject();
    // With the pivot on its top edge the row hangs down from its anchored point and covers 160 to
    // 232 units under the card's top.
    row->GetComponent<RectLayout>()->SetPivot({0.5f, 1.f});
    std::vector<UIWidgetRateUsStar*> stars;
    // Pushed from left to right, so a star's place in the list equals the index in its name.
    for (int i = 0; i < 5; ++i) stars.push_back(BuildStar(row, i));
    // Built without a click handler: the popup gets the wrapper through SetButtonRateUs below,
    // whereas the close button is bound to the popup here.
    M::KnitButton rate = M::PillButton(M::At(card, "RateButton", {0.5f, 0.f}, {0, 40}, {260, 90}), "Rate",
                                         UIStyle::Accent, UIStyle::Wool, 36, nullptr);
    M::Localize(rate.label, "RATE");
    M::IconButton(M::At(card, "CloseButton", {1.f, 1.f}, {18, 18}, {72, 72}), KnitGlyph::Close, UIStyle::Accent,
                  UIStyle::Wool, M::Call(popup, &UIWidgetRateUsPopup::OnClickedClose));
    content->SetActive(false);
    popup->SetContent(content);
    popup->SetStars(stars);
    popup->SetButtonRateUs(rate.wrapper);
}

void BuildNoInternetPopup(GameObject* parent) {
    GameObject* root = M::Stretch(parent, "NoInternetPopup")->GetGameObject();
    GameObject* content = M::Stretch(root, "Content")->GetGameObject();
    M::Blocker(content, "Backdrop", UIStyle::Backdrop);
    GameObject* card = M::Card(M::SafeArea(content, "SafeArea"), "Card", {0, 0}, {440, 440})->GetGameObject();
    auto* popup = root->AddComponent<UIWidgetNoInternetPopup>();
    GameObject* icon = M::At(card, "Icon", {0.5f, 1.f}, {0, -36}, {120, 120})->GetGameObject();
    M::Patch(icon, UIStyle::Accent, 3);
    M::Glyph(M::Rect(icon, "Glyph", {0.2f, 0.2f}, {0.8f, 0.8f}, {0.5f, 0.5f}, {0, 0}, {0, 0}), KnitGlyph::Signal,
             UIStyle::Wool, UIStyle::Ink);
    M::Localize(M::Label(M::At(card, "Title", {0.5f, 1.f}, {0, -170}, {380, 56}), "No internet", 40, UIStyle::Ink, true),
                "NO_INTERNET_TITLE");
    // The card is nearly full: this text ends 302 units below the top and the Retry button begins
    // at 310 (440 - 40 - 90). A taller text needs a taller card.
    Engine::Text* text = M::Localize(M::Label(M::At(card, "Text", {0.5f, 1.f}, {0, -232}, {380, 70}),
                                              "Check your connection and try again.", 24, UIStyle::InkSoft),
                                     "NO_INTERNET_TEXT");
    // A translation may run past the 380 units of width; wrapping lets it take a second line.
    text->SetWordWrap(true);
    // The retry widget checks again; the popup's own retry hides it meanwhile (its request joins
    // the check just started), and a failed check shows it again.
    const KnitGlyph again = KnitGlyph::Restart;
    M::KnitButton retry = M::PillButton(M::At(card, "RetryButton", {0.5f, 0.f}, {0, 40}, {280, 90}), "Retry",
                                        UIStyle::GreenYarn, UIStyle::Wool, 36, nullptr, &again);
    M::Localize(retry.label, "RETRY");
    retry.object->AddComponent<UIWidgetCheckInternetConnection>()->SetTargetButton(retry.button);
    M::OnClick(retry.wrapper, M::Call(popup, &UIWidgetNoInternetPopup::OnClickedRetry));
    content->SetActive(false);
    popup->SetContent(content);
}

}  // namespace

GameObject* PopupsTemplate::Build(GameObject* parent) {
    GameObject* root = GameObject::Create(ObjectName, parent);
    root->SetActive(false);  // the widgets wake with their parts in place
    root->AddComponent<Engine::Canvas>()->SetSortingOrder(SortingOrder);
    M::AddScreenScaler(*root);
    BuildLoadingPopup(root);
    BuildPausePopup(root);
    BuildRateUsPopup(root);
    BuildNoInternetPopup(root);
    // The widgets are enabled here. The loading popup registers itself with the ServiceLocator at
    // this point, so callers find it with its content already set.
    root->SetActive(true);
    return root;
}

}  // namespace Woolvane
