/*
 * Builds the prize screen's object tree in code and wires it, leaving the round itself to
 * ScreenPrizeManager. Build lays out the card with its header, banner and buttons, then hands the
 * screen factories that make a suitcase on demand. Each factory runs BuildCase for the shared
 * look, adds its own prize component and content, and ends with Finish, which ties item, button
 * and screen together. The root is off while this goes on, so the screen is set up before it is
 * first enabled.
 */
#include "ui/store/SuitcaseTemplate.h"

#include <string>
#include <utility>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/UIStyle.h"
#include "kit/KnitPatchGraphic.h"
#include "kit/UIKnitParts.h"
#include "kit/UIWidgetAdsAvailabilityRollback.h"
#include "ui/store/NoThanksPrizeButton.h"
#include "ui/store/PrizeItemCoins.h"
#include "ui/store/PrizeItemDiamonds.h"
#include "ui/store/PrizeItemSkin.h"
#include "ui/store/ScreenPrizeManager.h"
#include "ui/store/StoreSkinGraphic.h"
#include "ui/store/SuitcaseGraphic.h"
#include "ui/store/SuitcaseRewardedButton.h"

namespace Woolvane {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::RectLayout;
using Engine::Vector2;
namespace M = UIKnitParts;

constexpr Color CoinYarn{0.98f, 0.76f, 0.28f, 1.f};
constexpr Color BeadYarn{0.42f, 0.62f, 0.93f, 1.f};
constexpr Color SoftCase{0.45f, 0.64f, 0.9f, 1.f};
constexpr Color HardCase{0.96f, 0.62f, 0.34f, 1.f};
constexpr Color SkinCase{0.9f, 0.5f, 0.6f, 1.f};
constexpr Color StarGold{1.f, 0.8f, 0.3f, 1.f};
// The slots in Build are 158 apart, so this width of 140 leaves 18 between neighbours; a wider
// case needs wider slots.
constexpr Vector2 SuitcaseSize{140, 210};

// What a suitcase is made of, before its kind is added.
struct Case {
    GameObject* object = nullptr;
    SuitcaseGraphic* graphic = nullptr;
    GameObject* content = nullptr;
    M::VideoButton button;
    GameObject* checker = nullptr;
};

// Makes the parts that the three kinds share and returns plain pointers to them; the objects
// belong to the tree under parent. No click is wired here, since the prize component that takes it
// is added by the caller.
Case BuildCase(GameObject* parent, Color yarn) {
    Case made;
    made.object = M::Place(parent, "Suitcase", {0.5f, 0.5f}, {0, 0}, SuitcaseSize)->GetGameObject();
    made.graphic = M::Place(made.object, "Case", {0.5f, 1.f}, {0, -70}, {140, 140})
                       ->GetGameObject()
                       ->AddComponent<SuitcaseGraphic>();
    made.graphic->SetColor(yarn);
    made.graphic->SetRaycastTarget(false);
    made.content = M::Place(made.object, "Prize", {0.5f, 1.f}, {0, -86}, {112, 50})->GetGameObject();
    made.content->SetActive(false);
    made.button = M::VideoPillButton(M::Place(made.object, "OpenButton", {0.5f, 0.f}, {0, 30}, {140, 58}), "OPEN",
                                     UIStyle::VideoYarn, 20);
    M::Localize(made.button.parts.label, "OPEN");
    // The same placement that AsyncOnClickAds shows, so the button's availability is about the
    // video a press will ask for.
    made.button.availability->SetupAdsPlacement(SuitcaseRewardedButton::RewardedPlacement);
    // Sits at the same anchor and offset as the button, so it takes the button's place when that
    // is switched off.
    made.checker = M::Place(made.object, "Opened", {0.5f, 0.f}, {0, 30}, {52, 52})->GetGameObject();
    M::Patch(made.checker, UIStyle::GreenYarn, 2, 0.5f);
    M::Glyph(M::Rect(made.checker, "Glyph", {0.2f, 0.2f}, {0.8f, 0.8f}, {0.5f, 0.5f}, {0, 0}, {0, 0}), KnitGlyph::Check,
             UIStyle::Wool);
    made.checker->SetActive(false);
    return made;
}

// Links both ways: the button gets the item it will announce, then the item gets the button, so
// the button has to be created first. buttonNoAds stays null, which the button's null checks
// allow.
void Finish(Case& made, BasePrizeItem* item, ScreenPrizeManager* screen) {
    auto* button = made.button.parts.object->AddComponent<SuitcaseRewardedButton>();
    SuitcaseRewardedButton::Parts buttonParts;
    buttonParts.suitcaseItem = item;
    buttonParts.screen = screen;
    buttonParts.checker = made.checker;
    buttonParts.buttonAds = made.button.parts.glyph->GetGameObject();
    button->SetParts(buttonParts);
    BasePrizeItem::Parts parts;
    parts.rootObject = made.object;
    parts.suitcaseRewarded = button;
    parts.suitcase = made.graphic;
    parts.content = made.content;
    item->SetParts(parts);
    // The press goes to the item, not to the button's OnClickAds.
    M::OnClick(made.button.parts.wrapper, M::Call(item, &BasePrizeItem::OnClick));
}

// The amount in the open suitcase: a knitted token and the number.
Engine::Text* Amount(GameObject* content, Color token) {
    M::Patch(content, UIStyle::Wool, 2, 0.5f);
    M::Patch(M::Place(content, "Token", {0.f, 0.5f}, {20, 0}, {38, 38})->GetGameObject(), token, 2, 0.5f);
    // The text spans the 112-wide content less 44, so 68, and its centre is moved 20 right: it
    // runs from 42 to 110 and leaves the left end to the token.
    return M::Label(M::Rect(content, "Text", {0, 0}, {1, 1}, {0.5f, 0.5f}, {20, 0}, {-44, 0}), "0", 28, UIStyle::Ink,
                    true);
}

// Kind must be a BasePrizeItem with SetText and SetIsBestReward. The star hangs on the suitcase
// rather than on the content, so it shows while the prize is still hidden.
template <class Kind>
BasePrizeItem* BuildAmountCase(GameObject* parent, ScreenPrizeManager* screen, Color yarn, Color token, bool best) {
    Case made = BuildCase(parent, yarn);
    auto* item = made.object->AddComponent<Kind>();
    item->SetText(Amount(made.content, token));
    item->SetIsBestReward(best);
    if (best)
        M::Glyph(M::Place(made.object, "BestMark", {1.f, 1.f}, {-12, -12}, {40, 40}), KnitGlyph::Star, StarGold);
    Finish(made, item, screen);
    return item;
}

PrizeItemSkin* BuildSkinCase(GameObject* parent, ScreenPrizeManager* screen) {
    Case made = BuildCase(parent, SkinCase);
    auto* item = made.object->AddComponent<PrizeItemSkin>();
    // The preview gets a square panel: the one from BuildCase goes from 112 by 50 to 104 by 104
    // and moves up from -86 to -56, and the stretched preview follows its size.
    made.content->GetComponent<RectLayout>()->SetSizeDelta({104, 104});
    made.content->GetComponent<RectLayout>()->SetAnchoredPosition({0, -56});
    auto* preview = M::Stretch(made.content, "Preview")->GetGameObject()->AddComponent<StoreSkinGraphic>();
    preview->SetRaycastTarget(false);
    item->SetPreview(preview);
    Finish(made, item, screen);
    return item;
}

}  // namespace

GameObject* SuitcaseTemplate::Build(GameObject* parent, std::shared_ptr<const StorePageSettings> manikins) {
    GameObject* root = GameObject::Create(ObjectName, parent);
    root->SetActive(false);
    root->AddComponent<Engine::Canvas>()->SetSortingOrder(SortingOrder);
    M::AddScreenScaler(*root);
    M::Blocker(root, "Backdrop", UIStyle::Backdrop);
    GameObject* safe = M::SafeArea(root, "SafeArea");
    GameObject* card = M::Place(safe, "Card", {0.5f, 0.5f}, {0, 0}, {500, 580})->GetGameObject();
    M::Patch(card, UIStyle::Wool, 22, 0.1f)->SetRimShare(0.014f);
    GameObject* header = M::Place(card, "Header", {0.5f, 1.f}, {0, 0}, {380, 92})->GetGameObject();
    M::Patch(header, UIStyle::Accent, 4, 0.5f)->SetRimShare(0.05f);
    M::Localize(M::Label(M::Place(header, "Title", {0.5f, 0.5f}, {0, 2}, {340, 60}), "Pick a suitcase", 34, UIStyle::Wool,
                         true),
                "SUITCASE_TITLE");

    GameObject* best = M::Place(card, "BestPrize", {0.5f, 1.f}, {0, -130}, {300, 90})->GetGameObject();
    M::Patch(best, UIStyle::Stitch, 4, 0.5f);
    M::Glyph(M::Place(best, "Icon", {0.f, 0.5f}, {52, 0}, {62, 62}), KnitGlyph::Star, StarGold);
    M::Localize(M::Label(M::Rect(best, "Text", {0, 0}, {1, 1}, {0.5f, 0.5f}, {36, 0}, {-90, 0}), "Best prize", 30,
                         UIStyle::Ink, true),
                "KEY_CHEST_BEST_PRIZE");
    best->SetActive(false);

    GameObject* content = M::Place(card, "Suitcases", {0.5f, 0.5f}, {0, -20}, {480, 230})->GetGameObject();

    M::KnitButton next = M::PillButton(M::Place(card, "NextButton", {0.5f, 0.f}, {0, 70}, {260, 84}), "Next",
                                       UIStyle::GreenYarn, UIStyle::Wool, 34);
    M::Localize(next.label, "SUITCASE_NEXT");
    M::KnitButton noThanks = M::PillButton(M::Place(card, "NoThanksButton", {0.5f, 0.f}, {0, 70}, {230, 64}),
                                           "No, thanks", UIStyle::Stitch, UIStyle::InkSoft, 26);
    M::Localize(noThanks.label, "NO_THANKS");
    noThanks.object->AddComponent<Engine::CanvasGroup>();
    auto* leaving = noThanks.object->AddComponent<NoThanksPrizeButton>();
    M::OnClick(noThanks.wrapper, M::Call(leaving, &NoThanksPrizeButton::OnClick));

    auto* screen = root->AddComponent<ScreenPrizeManager>();
    ScreenPrizeManager::Parts parts;
    parts.storePageSettings = std::move(manikins);
    // Factories, not finished suitcases: each call builds a new one under the given object. The
    // lambdas fix the colours and the best flag, so only the PrizeItemDiamonds case carries the
    // star.
    parts.itemCoins = [](GameObject* under, ScreenPrizeManager* s) {
        return BuildAmountCase<PrizeItemCoins>(under, s, SoftCase, BeadYarn, false);
    };
    parts.itemDiamonds = [](GameObject* under, ScreenPrizeManager* s) {
        return BuildAmountCase<PrizeItemDiamonds>(under, s, HardCase, CoinYarn, true);
    };
    parts.itemSkins = &BuildSkinCase;
    parts.bestAwardContent = best;
    parts.noThankYouButton = noThanks.object;
    parts.nextButton = next.object;
    parts.content = content;
    parts.slots = {{-158, 0}, {0, 0}, {158, 0}};
    screen->Setup(parts, {});
    M::OnClick(next.wrapper, M::Call(screen, &ScreenPrizeManager::Close));
    screen->CloseOnLeaving(*leaving);
    // Next and no-thanks share an anchor and offset, so both start off, and showing them together
    // would overlap them.
    next.object->SetActive(false);
    noThanks.object->SetActive(false);
    return root;
}

}  // namespace Woolvane
