/*
 * Builds the store screen in code: canvas, backdrop, header, two tabs of skin pages, tab buttons,
 * an automatic-skin switch and a close button. Build makes the whole tree while its root is off,
 * and the components are wired to each other as they are created. Each tab comes from BuildTab,
 * which hands its StoreController a callback to BuildCell for the cells and BuildPage for the
 * pages. Build leaves a handle to the newest root, which StoreRoot returns, and
 * AddStoreButtonBadges decorates a button that lies outside this tree.
 */
#include "ui/store/StoreTemplate.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIImage.h"
#include "framework/UIStyle.h"
#include "kit/KnitPatchGraphic.h"
#include "meta/autoskin/UIWidgetAutoSkinSwitcherToggle.h"
#include "ui/store/DynamicPagesCounter.h"
#include "ui/store/StoreScrollSnap.h"
#include "kit/UIKnitParts.h"
#include "kit/UIWidgetAdsAvailabilityRollback.h"
#include "ui/game/UIWidgetBannerInset.h"
#include "kit/UIWidgetButtonWrapper.h"
#include "ui/store/BadgeNotification.h"
#include "ui/store/CloseStoreButton.h"
#include "ui/store/CurrencyGoldUpdater.h"
#include "ui/store/OpenStoreItemButton.h"
#include "ui/store/StoreController.h"
#include "ui/store/StoreItemComponent.h"
#include "ui/store/StoreManager.h"
#include "ui/store/StoreNotification.h"
#include "ui/store/StoreOpenCloseDispatcher.h"
#include "ui/store/StoreSkinGraphic.h"
#include "ui/store/StoreTabController.h"
#include "ui/store/StoreTabsNotification.h"
#include "ui/store/VideoAdsComponentButton.h"
#include "ui/store/WatchVideoForStarsButton.h"

namespace Woolvane {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::RectLayout;
using Engine::Vector2;
namespace M = UIKnitParts;

constexpr Color Backdrop{0.80f, 0.75f, 0.89f, 1.f};
constexpr Color TileYarn{0.99f, 0.96f, 0.92f, 1.f};
constexpr Color HighlightGold{1.f, 0.8f, 0.3f, 1.f};
constexpr Color CoinYarn{0.98f, 0.76f, 0.28f, 1.f};
constexpr Color TabInactive{0.9f, 0.84f, 0.8f, 1.f};
constexpr Vector2 PageSize{444, 404};
constexpr Vector2 CellSize{138, 190};
// The cells have to fit the page: three columns take 3 * 138 + 2 * 10 = 434 of 444, and two rows
// take 2 * 190 + 12 = 392 of 404. That leaves 5 at each side and 6 above and below, which the
// highlight round a cell uses up.
constexpr Vector2 CellSpacing{10, 12};
// The card's centre and the bottom buttons' height above the safe area's bottom.
constexpr float CardY = -9.f;
constexpr float ButtonsY = 134.f;

// Holds a handle and not a raw pointer, because the store may be gone when StoreRoot asks. A later
// Build replaces the entry, so the newest store is the one found.
Engine::Handle<GameObject>& LatestRoot() {
    static Engine::Handle<GameObject> root;
    return root;
}

// For decoration: the image takes no raycasts, so a touch on it is left to the clear hit image of
// the control it belongs to.
Engine::UIImage* Rounded(RectLayout* rect, Color color, float radius) {
    auto* image = rect->GetGameObject()->AddComponent<Engine::UIImage>();
    image->SetColor(color);
    image->SetCornerRadius(radius);
    image->SetRaycastTarget(false);
    return image;
}

// A page of the strip: its cells in a grid of three columns, two rows.
GameObject* BuildPage(GameObject* strip) {
    RectLayout* rect = M::At(strip, "Page", {0.f, 1.f}, {0, 0}, PageSize);
    auto* grid = rect->GetGameObject()->AddComponent<Engine::GridLayout>();
    grid->SetCellSize(CellSize);
    grid->SetSpacing(CellSpacing);
    grid->SetConstraint(Engine::GridConstraint::FixedColumnCount);
    grid->SetConstraintCount(3);
    grid->SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    return rect->GetGameObject();
}

// The round page arrow at one side of the pages.
GameObject* Arrow(GameObject* parent, const std::string& name, const char* arrow, float x,
                  std::function<void()> onClick) {
    M::KnitButton made = M::IconButton(M::Place(parent, name, {0.5f, 0.5f}, {x, 0}, {64, 64}), KnitGlyph::Plus,
                                       UIStyle::Wool, UIStyle::Ink, std::move(onClick));
    // The icon button comes with a glyph, which is switched off here so that the text arrow can
    // stand in its place.
    made.glyph->GetGameObject()->SetActive(false);
    M::Label(M::Rect(made.object, "Arrow", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 3}, {0, 0}), arrow, 40, UIStyle::Ink, true);
    return made.object;
}

// The random-unlock button: the caption, then a coin and the flat price.
OpenStoreItemButton* BuildRandomUnlock(GameObject* parent, StoreType type, StoreController* controller) {
    // Shares the bottom line with the video button and must not run into it: this one ends at -92
    // + 135 = 43, the other begins at 142 - 95 = 47.
    M::KnitButton made = M::PillButton(M::Place(parent, "RandomUnlockButton", {0.5f, 0.f}, {-92, ButtonsY}, {270, 86}),
                                       "RANDOM", UIStyle::GreenYarn, UIStyle::Wool, 24);
    M::Localize(made.label, "STORE_RANDOM");
    RectLayout* label = made.label->GetGameObject()->GetComponent<RectLayout>();
    // The caption keeps to the upper half of the button; the price row fills the lower half.
    label->SetAnchors({0, 0.5f}, {1, 1});
    label->SetSizeDelta({-40, 0});
    label->SetAnchoredPosition({0, -6});
    GameObject* row = M::Place(made.object, "Price", {0.5f, 0.f}, {0, 27}, {130, 34})->GetGameObject();
    RectLayout* coin = M::Place(row, "CoinActive", {0.f, 0.5f}, {18, 0}, {32, 32});
    M::Patch(coin->GetGameObject(), CoinYarn, 2, 0.5f);
    // Lies exactly on top of CoinActive. Both go to OpenStoreItemButton as a pair, one for each
    // state of the price.
    RectLayout* coinOff = M::Place(row, "CoinInactive", {0.f, 0.5f}, {18, 0}, {32, 32});
    M::Patch(coinOff->GetGameObject(), UIStyle::WaitingYarn, 2, 0.5f);
    // Stretched over the row but 40 narrower and shifted by 20, so it spans 40 to 130 of the 130
    // wide row and leaves the left end to the coin. The "0" is a first text; the label is handed
    // on as textCurrency.
    Engine::Text* price =
        M::Label(M::Rect(row, "Text", {0, 0}, {1, 1}, {0.5f, 0.5f}, {20, 1}, {-40, 0}), "0", 26, UIStyle::Wool, true);
    GameObject* fx = M::Place(made.object, "Gloss", {0.5f, 1.f}, {0, -14}, {210, 12})->GetGameObject();
    Rounded(fx->GetComponent<RectLayout>(), Color::White().WithAlpha(0.35f), 6);
    auto* button = made.object->AddComponent<OpenStoreItemButton>();
    button->type = type;
    OpenStoreItemButton::Parts parts;
    parts.storeController = controller;
    parts.button = made.button;
    parts.textCurrency = price;
    parts.textOpen = made.label;
    parts.goCurrencyActive = coin->GetGameObject();
    parts.goCurrencyInactive = coinOff->GetGameObject();
    parts.buttonFx = fx;
    parts.inactiveColor = UIStyle::Wool.WithAlpha(0.6f);
    button->SetParts(parts);
    M::OnClick(made.wrapper, M::Call(button, &OpenStoreItemButton::OnClick));
    return button;
}

void BuildCoinsForVideo(GameObject* parent, StoreType type) {
    M::VideoButton made = M::VideoPillButton(M::Place(parent, "CoinsForVideoButton", {0.5f, 0.f}, {142, ButtonsY}, {190, 86}),
                                             "+150", UIStyle::VideoYarn, 30);
    auto* button = made.parts.object->AddComponent<WatchVideoForStarsButton>();
    // The same button stands on both tabs, so it has to be told which one it belongs to.
    button->type = type;
    button->SetText(made.parts.label);
    M::OnClick(made.parts.wrapper, M::Call(button, &WatchVideoForStarsButton::OnClicked));
}

// One tab's content: the pages in a knitted card between the arrows, the dots under it, the
// random unlock and the coins for a video.
GameObject* BuildTab(GameObject* parent, const std::string& name, StoreType type,
                     std::shared_ptr<const StorePageSettings> settings) {
    GameObject* tab = M::Stretch(parent, name)->GetGameObject();
    // The tab is put together switched off, and StoreTabController::Show turns on the one to view.
    // Its components are therefore fully set up before they are enabled for the first time.
    tab->SetActive(false);
    GameObject* card = M::Place(tab, "Card", {0.5f, 0.5f}, {0, CardY}, {496, 450})->GetGameObject();
    M::Patch(card, UIStyle::Wool, 20, 0.1f)->SetRimShare(0.014f);

    RectLayout* viewport = M::Place(card, "Pages", {0.5f, 0.5f}, {0, 0}, PageSize);
    GameObject* viewObject = viewport->GetGameObject();
    viewObject->AddComponent<Engine::RectMask>();
    // Invisible, but it gives a touch something to land on where no cell lies, so a drag can begin
    // in the gaps too.
    auto* hit = viewObject->AddComponent<Engine::UIImage>();
    hit->SetColor(Color::Clear());
    // Anchored and pivoted at the left edge, so x = 0 shows page 0 and x = -444 shows page 1,
    // which is how StoreScrollSnap computes its positions. The width is zero here; its Setup sets
    // it from the number of pages.
    RectLayout* strip = M::Rect(viewObject, "Content", {0.f, 0.f}, {0.f, 1.f}, {0.f, 0.5f}, {0, 0}, {0, 0});
    auto* pages = strip->GetGameObject()->AddComponent<Engine::GridLayout>();
    // StoreScrollSnap takes this cell size as its page width and counts in whole cells, so spacing
    // between the pages would make it stop beside them. The viewport has the same size, so one
    // page shows at a time.
    pages->SetCellSize(PageSize);
    pages->SetConstraint(Engine::GridConstraint::FixedColumnCount);
    auto* scroll = viewObject->AddComponent<Engine::ScrollView>();
    scroll->SetContent(strip);
    scroll->SetViewport(viewport);
    scroll->SetHorizontal(true);
    scroll->SetVertical(false);
    // The strip can be dragged beyond its first and last page. StoreScrollSnap then limits the
    // index and slides the strip back.
    scroll->SetMovementType(Engine::MovementType::Unrestricted);
    // StoreScrollSnap looks for the scroll view and this group on its own object when it is set
    // up. The group is what shuts out touches during a slide.
    viewObject->AddComponent<Engine::CanvasGroup>();
    auto* snap = viewObject->AddComponent<StoreScrollSnap>();

    // The arrows are children of the tab and not of the view, so the mask does not cut them and
    // the canvas group does not block them. A tap during a slide counts and sends the strip on
    // from where it is.
    GameObject* left = Arrow(tab, "PrevButton", "<", -246, M::Call(snap, &StoreScrollSnap::SnapToPrev));
    GameObject* right = Arrow(tab, "NextButton", ">", 246, M::Call(snap, &StoreScrollSnap::SnapToNext));
    // Arrow places its button at height 0; this lowers it to the middle of the card. At 246 from
    // the centre it straddles the card's edge, which lies at 248.
    left->GetComponent<RectLayout>()->SetAnchoredPosition({-246, CardY});
    right->GetComponent<RectLayout>()->SetAnchoredPosition({246, CardY});
    snap->SetNavigationButtons(left, right);

    auto* controller = tab->AddComponent<StoreController>();
    // The type is captured by value, because the controller keeps the callback for cells it builds
    // after this function has returned.
    controller->Setup(type, settings, [type](GameObject* under) { return StoreTemplate::BuildCell(under, type); },
                      strip, snap, {});
    // Both page names lead to the same builder, since the two kinds of page differ in their cells
    // and not in their grid.
    controller->SetPageTemplates({{"StorePageItems", &BuildPage}, {"StorePageRopes", &BuildPage}});

    // The card's lower edge is 225 below its centre, so the dots have their middle 18 below that
    // edge.
    GameObject* dots = M::Place(tab, "PageDots", {0.5f, 0.5f}, {0, CardY - 243}, {120, 30})->GetGameObject();
    GameObject* dotsRow = M::Stretch(dots, "Dots")->GetGameObject();
    auto* counter = dots->AddComponent<DynamicPagesCounter>();
    counter->SetStoreScrollSnap(snap);
    counter->SetStoreController(controller);
    // The width one dot adds to the row: the dot itself and the gap to the next.
    counter->SetOnePageBackgroundPanelSize(DynamicPagesCounter::DotSize + DynamicPagesCounter::DotSpacing);
    counter->SetParent(dotsRow);
    counter->SetIsHideIfOneOrLessPointers(true);

    // The random unlock stands on every page; shown again with each page, it looks at what
    // that page has for sale.
    GameObject* random = BuildRandomUnlock(tab, type, controller)->GetGameObject();
    // One entry per configured page, and each points to the same button. Without settings the list
    // stays empty.
    std::vector<StorePageViewElements> elements;
    if (settings)
        for (const StorePage& page : settings->StorePages())
            elements.push_back({page.PageType(), {Engine::Handle<GameObject>(random)}});
    controller->SetViewElements(std::move(elements));
    BuildCoinsForVideo(tab, type);
    return tab;
}

// A tab button with its caption, pictogram and new-skin badge.
M::KnitButton TabButton(GameObject* parent, const std::string& name, float x, const std::string& text,
                        const char* term, KnitGlyph glyph, StoreType type) {
    // Two buttons 214 wide at -116 and 116 leave a gap of 18 between them. They start in the
    // inactive colour; StoreTabController::Show colours both when the store is enabled.
    M::KnitButton made = M::PillButton(M::Place(parent, name, {0.5f, 1.f}, {x, -190}, {214, 68}), text, TabInactive,
                                       UIStyle::Ink, 28, nullptr, &glyph);
    M::Localize(made.label, term);
    GameObject* badge = M::Place(made.object, "Badge", {1.f, 1.f}, {-14, -10}, {30, 30})->GetGameObject();
    M::Patch(badge, UIStyle::Accent, 2, 0.5f);
    M::Label(M::Stretch(badge, "Mark"), "!", 22, UIStyle::Wool, true);
    badge->SetActive(false);
    auto* news = made.object->AddComponent<StoreTabsNotification>();
    // Must be set before the object is enabled, because OnEnable copies it and follows the flag of
    // that copy. The badge starts off, and the same OnEnable then decides whether it shows.
    news->type = type;
    news->SetBadge(badge);
    return made;
}

// The automatic-skin-switching switch: a knitted check box with its caption.
void BuildAutoSkinToggle(GameObject* parent) {
    RectLayout* rowRect = M::Place(parent, "AutoSkinToggle", {0.5f, 0.f}, {0, 42}, {330, 48});
    GameObject* row = rowRect->GetGameObject();
    Rounded(M::Stretch(row, "Chip"), UIStyle::Wool.WithAlpha(0.55f), 26);
    RectLayout* box = M::Place(row, "Box", {0.f, 0.5f}, {32, 0}, {36, 36});
    Rounded(box, UIStyle::Ink, 9);
    // Six smaller than the box in both directions, which leaves the dark box showing as a border 3
    // wide.
    Rounded(M::Rect(box->GetGameObject(), "Inner", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-6, -6}), UIStyle::Wool, 6);
    RectLayout* check = M::Rect(box->GetGameObject(), "Check", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-4, -4});
    KnitGlyphGraphic* mark = M::Glyph(check, KnitGlyph::Check, UIStyle::GreenYarn);
    M::Localize(M::Label(M::Rect(row, "Label", {0, 0}, {1, 1}, {0.5f, 0.5f}, {26, 0}, {-82, 0}), "Change skins by itself", 22,
                         UIStyle::Ink, false, Engine::TextAnchor::MiddleLeft),
                "STORE_AUTO_SKIN");
    // The hit image covers the whole row, so a touch on the caption works the switch as well as
    // one on the box.
    auto* hit = row->AddComponent<Engine::UIImage>();
    hit->SetColor(Color::Clear());
    auto* toggle = row->AddComponent<Engine::Toggle>();
    toggle->SetTargetGraphic(hit);
    toggle->SetCheckGraphic(mark);
    row->AddComponent<UIWidgetAutoSkinSwitcherToggle>()->SetToggle(toggle);
}

}  // namespace

// Parts made later are drawn over earlier ones, so the order here matters: highlight, tile,
// selection, picture, locks and unlock stars. The state overlays end up switched off, and a new
// cell shows its tile and picture until its component is told more.
GameObject* StoreTemplate::BuildCell(GameObject* parent, StoreType type) {
    RectLayout* rect = M::At(parent, "Cell", {0.f, 1.f}, {0, 0}, CellSize);
    GameObject* object = rect->GetGameObject();
    // Ten larger than the cell, so it looks out 5 on each side from behind the tile. That just
    // fits the 10 between columns and the 5 left at the edge of the page, where the mask would cut
    // anything wider.
    RectLayout* glowRect = M::Rect(object, "HighLighted", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {10, 10});
    Rounded(glowRect, HighlightGold, 26);
    GameObject* glow = glowRect->GetGameObject();
    GameObject* tile = M::Stretch(object, "Tile")->GetGameObject();
    KnitPatchGraphic* patch = M::Patch(tile, TileYarn, 6, 0.22f);
    patch->SetRimShare(0.04f);
    RectLayout* selectRect = M::Rect(object, "Selected", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    GameObject* select = selectRect->GetGameObject();
    KnitPatchGraphic* selectPatch = M::Patch(select, UIStyle::GreenYarn, 6, 0.22f);
    selectPatch->SetRimShare(0.05f);
    // Made translucent so that the tile stays visible through the selection.
    selectPatch->SetColor(UIStyle::GreenYarn.WithAlpha(0.32f));
    GameObject* checkBadge = M::Place(select, "Check", {1.f, 1.f}, {-20, -20}, {40, 40})->GetGameObject();
    M::Patch(checkBadge, UIStyle::GreenYarn, 2, 0.5f);
    M::Glyph(M::Rect(checkBadge, "Glyph", {0.2f, 0.2f}, {0.8f, 0.8f}, {0.5f, 0.5f}, {0, 0}, {0, 0}), KnitGlyph::Check,
             UIStyle::Wool);

    auto* image = M::Place(object, "Image", {0.5f, 0.5f}, {0, 14}, {128, 128})
                      ->GetGameObject()
                      ->AddComponent<StoreSkinGraphic>();
    // The picture must not catch the touch that is meant for the cell's button.
    image->SetRaycastTarget(false);

    // A clear image over the whole cell gives the button its touch area, so the gaps between the
    // visible parts react too.
    auto* hit = object->AddComponent<Engine::UIImage>();
    hit->SetColor(Color::Clear());
    auto* button = object->AddComponent<Engine::Button>();
    button->SetTargetGraphic(hit);
    UIWidgetButtonWrapper* wrapper = M::WrapButton(button);

    GameObject* locked = M::Place(object, "Locked", {0.5f, 0.f}, {0, 30}, {46, 46})->GetGameObject();
    M::Patch(locked, UIStyle::Ink, 2, 0.5f);
    M::Glyph(M::Rect(locked, "Glyph", {0.2f, 0.2f}, {0.8f, 0.8f}, {0.5f, 0.5f}, {0, 0}, {0, 0}), KnitGlyph::Padlock,
             UIStyle::Wool);

    GameObject* lockedVideo = M::Stretch(object, "LockedVideo")->GetGameObject();
    // A button of its own inside the cell: pressing it goes to VideoAdsComponentButton, while the
    // rest of the cell goes to StoreItemComponent. The "0/0" is a first text, and the label is
    // passed to the video component below.
    M::VideoButton video =
        M::VideoPillButton(M::Place(lockedVideo, "VideoButton", {0.5f, 0.f}, {0, 32}, {120, 52}), "0/0", UIStyle::VideoYarn, 24);
    video.availability->SetupAdsPlacement(VideoAdsComponentButton::RewardedPlacement);

    GameObject* effect = M::Stretch(object, "UnlockEffect")->GetGameObject();
    const std::pair<Vector2, float> stars[] = {{{-48, 58}, 30}, {{50, 66}, 24}, {{-40, -40}, 20}, {{46, -34}, 28}};
    int k = 0;
    // Each entry is a place relative to the cell's centre and a size. The counter gives the stars
    // distinct names, Star_0 to Star_3.
    for (const auto& [at, size] : stars)
        M::Glyph(M::Place(effect, "Star_" + std::to_string(k++), {0.5f, 0.5f}, at, {size, size}), KnitGlyph::Star,
                 HighlightGold);
    effect->SetActive(false);

    // Ropes get their own component, derived from StoreItemComponent, so the wiring below is the
    // same for both kinds.
    StoreItemComponent* cell = type == StoreType::Ropes ? object->AddComponent<StoreRopeComponent>()
                                                        : object->AddComponent<StoreItemComponent>();
    StoreItemComponent::Parts parts;
    parts.itemImage = image;
    parts.itemSelect = select;
    parts.itemLocked = locked;
    parts.itemLockedVideo = lockedVideo;
    parts.highLighted = glow;
    parts.unlockEffect = effect;
    cell->SetParts(parts);
    glow->SetActive(false);
    select->SetActive(false);
    locked->SetActive(false);
    lockedVideo->SetActive(false);
    M::OnClick(wrapper, M::Call(cell, &StoreItemComponent::OnClickedInvoke));
    auto* videoButton = video.parts.object->AddComponent<VideoAdsComponentButton>();
    videoButton->SetParts(cell, video.parts.label);
    M::OnClick(video.parts.wrapper, M::Call(videoButton, &VideoAdsComponentButton::OnClicked));
    return object;
}

GameObject* StoreTemplate::Build(GameObject* parent, std::shared_ptr<const StorePageSettings> items,
                                 std::shared_ptr<const StorePageSettings> ropes) {
    GameObject* root = GameObject::Create(ObjectName, parent);
    // Switched off before anything is added. Otherwise components would be enabled half built;
    // StoreTabController, for one, would choose a tab before SetParts had given it any. The caller
    // receives the root still off and has to switch it on.
    root->SetActive(false);
    root->AddComponent<Engine::Canvas>()->SetSortingOrder(SortingOrder);
    M::AddScreenScaler(*root);
    root->AddComponent<StoreOpenCloseDispatcher>();
    // Hangs on the root and not in the safe area, so it also covers the margins that the safe area
    // leaves free.
    M::Blocker(root, "Backdrop", Backdrop);
    GameObject* safe = M::SafeArea(root, "SafeArea");
    safe->AddComponent<UIWidgetBannerInset>();  // the buttons along the bottom stand above a banner

    GameObject* header = M::Place(safe, "Header", {0.5f, 1.f}, {-8, -96}, {204, 76})->GetGameObject();
    M::Patch(header, UIStyle::Accent, 4, 0.5f)->SetRimShare(0.05f);
    M::Localize(M::Label(M::Place(header, "Title", {0.5f, 0.5f}, {0, 2}, {180, 56}), "Store", 40, UIStyle::Wool, true),
                "STORE");
    CurrencyGoldUpdater::Build(safe, {1.f, 1.f}, {-20, -34});

    GameObject* itemsTab = BuildTab(safe, "ItemsTab", StoreType::Items, std::move(items));
    GameObject* ropesTab = BuildTab(safe, "RopesTab", StoreType::Ropes, std::move(ropes));
    M::KnitButton itemsButton = TabButton(safe, "ItemsTabButton", -116, "Skins", "STORE_TAB_SKINS", KnitGlyph::Manikin,
                                          StoreType::Items);
    M::KnitButton ropesButton =
        TabButton(safe, "RopesTabButton", 116, "Ropes", "STORE_TAB_ROPES", KnitGlyph::Yarn, StoreType::Ropes);
    auto* tabs = safe->AddComponent<StoreTabController>();
    StoreTabController::Parts parts;
    // These two are named sprites but hold colours, which Show applies to the button patches.
    parts.activeSprite = UIStyle::Accent;
    parts.inactiveSprite = TabInactive;
    parts.activeTextColor = UIStyle::Wool;
    parts.inactiveTextColor = UIStyle::InkSoft;
    parts.itemsBtnImg = itemsButton.patch;
    parts.ropesBtnImg = ropesButton.patch;
    parts.itemsBtnText = itemsButton.label;
    parts.ropesBtnText = ropesButton.label;
    parts.itemsObj = itemsTab;
    parts.ropesObj = ropesTab;
    tabs->SetParts(parts);
    // The buttons use the variants that also clear the news of the tab being left. The plain ones
    // serve the opening of the store, where nothing has been seen yet.
    M::OnClick(itemsButton.wrapper, M::Call(tabs, &StoreTabController::Tab0_pressedAndNotified));
    M::OnClick(ropesButton.wrapper, M::Call(tabs, &StoreTabController::Tab1_pressedAndNotified));

    BuildAutoSkinToggle(safe);

    M::KnitButton close = M::IconButton(M::At(safe, "CloseButton", {0.f, 1.f}, {20, -20}, {84, 84}), KnitGlyph::Close,
                                        UIStyle::Wool, UIStyle::Ink);
    auto* closer = close.object->AddComponent<CloseStoreButton>();
    // Gets the tab controller as well as the root, since closing concerns the news flag of the
    // open tab too.
    closer->Setup(root, tabs);
    M::OnClick(close.wrapper, M::Call(closer, &CloseStoreButton::OnClick));

    // Stored last, when the tree is complete, so StoreRoot does not hand out a store that is still
    // being built.
    LatestRoot() = Engine::Handle<GameObject>(root);
    return root;
}

GameObject* StoreTemplate::StoreRoot() { return LatestRoot().Get(); }

// Adds up to two badges in different corners, so both can show at once. They start switched off,
// and the components added here get them to control.
void StoreTemplate::AddStoreButtonBadges(GameObject* button) {
    GameObject* news = M::Place(button, "NewsBadge", {1.f, 1.f}, {-8, -8}, {30, 30})->GetGameObject();
    M::Patch(news, UIStyle::Accent, 1);
    M::Label(M::Stretch(news, "Mark"), "!", 22, UIStyle::Wool, true);
    news->SetActive(false);
    button->AddComponent<StoreNotification>()->SetNotificationObj(news);
    StoreManager* store = StoreManager::Instance();
    // Without a store manager there is no shared store to ask, so the button keeps its news badge
    // and gets no coin.
    if (!store) return;
    GameObject* coin = M::Place(button, "AffordableBadge", {1.f, 0.f}, {-10, 10}, {28, 28})->GetGameObject();
    M::Patch(coin, CoinYarn, 2, 0.5f);
    coin->SetActive(false);
    // The coin follows the shared store of the figure skins; the rope store is not consulted here.
    button->AddComponent<BadgeNotification>()->SetParts(coin, store->SharedStore(StoreType::Items));
}

}  // namespace Woolvane
