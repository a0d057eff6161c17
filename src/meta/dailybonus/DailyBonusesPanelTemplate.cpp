/*
 * Builds the daily-bonus panel as a tree of game objects and wires its widgets, leaving the
 * contents switched off. Build starts from the shared dialog frame, lays out the card from top to
 * bottom, then adds the effect layer and gathers the pieces into the Parts of
 * UIWidgetDailyBonusesPanel. The usual days are not created directly here: two builder functions
 * go to UIWidgetGridToFill. Pictures and texts begin as stars and empty strings, and colours as
 * stitch yarn, because the widgets that receive the Parts own the real look. Positions are plain
 * numbers that depend on one another, so a changed size usually means checking its neighbours.
 */
#include "meta/dailybonus/DailyBonusesPanelTemplate.h"

#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "framework/PanelId.h"
#include "framework/UIStyle.h"
#include "kit/KnitPatchGraphic.h"
#include "meta/dailybonus/UIWidgetDailyBonusesFX.h"
#include "meta/dailybonus/UIWidgetDailyBonusesItem.h"
#include "meta/dailybonus/UIWidgetDailyBonusesPanel.h"
#include "meta/dailybonus/UIWidgetLastDayBonus.h"
#include "kit/UIKnitParts.h"
#include "ui/store/UIWidgetGridToFill.h"
#include "kit/UIWidgetOpenPanel.h"

namespace Woolvane {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::RectLayout;
using Engine::Vector2;
using namespace UIKnitParts;

constexpr Color HeaderYarn{0.98f, 0.72f, 0.33f, 1.f};
constexpr Color CheckYarn{0.38f, 0.7f, 0.44f, 1.f};
constexpr Color PlateWool{1.f, 0.97f, 0.92f, 1.f};

// Leaves 18 units on either side of the 444-wide day grid and last-day cell.
constexpr Vector2 CardSize{480, 740};
// Follows from the cells: three columns give 3 * 140 + 2 * 12 = 444 and two rows give 2 * 155 + 16
// = 326. Change CellSize or CellSpacing and this has to be worked out again, or the page no longer
// fits its cells exactly.
constexpr Vector2 DaysSize{444, 326};
constexpr Vector2 CellSize{140, 155};
constexpr Vector2 CellSpacing{12, 16};
// Has the width of the day grid, so the last day's edges line up with the columns above it.
constexpr Vector2 LastDaySize{444, 170};
constexpr Vector2 ButtonSize{320, 88};

// A green round checkmark, switched off.
GameObject* Checkmark(GameObject* parent, Vector2 position, float size) {
    RectLayout* rect = Place(parent, "Checkmark", {0.5f, 0.5f}, position, {size, size});
    auto* disc = rect->GetGameObject()->AddComponent<Engine::UIImage>();
    disc->SetColor(CheckYarn);
    // Half the side turns the square image into a disc: a size of 64 gets a radius of 32, and the
    // glyph inside takes 0.7 of it, 44.8.
    disc->SetCornerRadius(size * 0.5f);
    disc->SetRaycastTarget(false);
    Glyph(Place(rect->GetGameObject(), "Glyph", {0.5f, 0.5f}, {0, 0}, {size * 0.7f, size * 0.7f}), KnitGlyph::Check,
          UIStyle::Wool);
    // Starts hidden, and the returned object is the disc with its glyph as a child, so a widget
    // shows or hides both with one switch.
    rect->GetGameObject()->SetActive(false);
    return rect->GetGameObject();
}

// The light backing behind bonus pictures. It takes no part in raycasts, so it cannot catch a
// touch meant for something else.
Engine::UIImage* Plate(GameObject* parent, const std::string& name, Vector2 position, Vector2 size) {
    auto* plate = Place(parent, name, {0.5f, 0.5f}, position, size)->GetGameObject()->AddComponent<Engine::UIImage>();
    plate->SetColor(PlateWool);
    plate->SetCornerRadius(18);
    plate->SetRaycastTarget(false);
    return plate;
}

// One usual day: the day on the cell's yarn, the bonus on a wool plate, the checkmark.
GameObject* BuildDayCell(GameObject* page) {
    // Handed to UIWidgetGridToFill as the cell builder. The parent grid decides the position, so
    // only a size is set here.
    GameObject* cell = Engine::GameObject::Create("Day", page);
    RectLayout::Ensure(*cell)->SetSizeDelta(CellSize);
    UIWidgetDailyBonusesItem::Parts parts;
    parts.back = Patch(cell, UIStyle::Stitch, 6, 0.3f);
    parts.back->SetRimShare(0.04f);
    parts.dayNumberText = Label(Place(cell, "DayNumber", {0.5f, 1.f}, {0, -34}, {124, 30}), "", 22, Color::White(), true);
    Plate(cell, "Plate", {0, -22}, {112, 90});
    // Icon and value hang under this one object, so the widget can switch the whole bonus
    // description at once while the plate and the checkmark, its siblings, stay independent of it.
    GameObject* bonus = Stretch(cell, "Bonus")->GetGameObject();
    parts.bonusDescription = bonus;
    parts.bonusIcon = Glyph(Place(bonus, "Icon", {0.5f, 0.5f}, {0, -8}, {52, 52}), KnitGlyph::Star, UIStyle::Ink);
    parts.bonusValue = Label(Place(bonus, "Value", {0.5f, 0.f}, {0, 30}, {112, 28}), "", 22, UIStyle::Ink, true);
    // Shares the plate's offset of -22, which puts the mark over the middle of the plate.
    parts.checkmark = Checkmark(cell, {0, -22}, 64);
    cell->AddComponent<UIWidgetDailyBonusesItem>()->SetParts(parts);
    return cell;
}

// The page builder for UIWidgetGridToFill. Three fixed columns make six days fall into two rows,
// which fill DaysSize without a remainder.
GameObject* BuildDaysPage(GameObject* content) {
    GameObject* page = Engine::GameObject::Create("Page", content);
    RectLayout::Ensure(*page)->SetSizeDelta(DaysSize);
    auto* grid = page->AddComponent<Engine::GridLayout>();
    grid->SetCellSize(CellSize);
    grid->SetSpacing(CellSpacing);
    grid->SetConstraint(Engine::GridConstraint::FixedColumnCount);
    grid->SetConstraintCount(3);
    grid->SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    return page;
}

// Builds the wide last-day cell by hand instead of through a grid, since its three slots are fixed
// and share one plate.
UIWidgetLastDayBonus* BuildLastDay(GameObject* card) {
    GameObject* cell = Place(card, "LastDay", {0.5f, 1.f}, {0, -534}, LastDaySize)->GetGameObject();
    UIWidgetLastDayBonus::Parts parts;
    parts.back = Patch(cell, UIStyle::Stitch, 7, 0.25f);
    parts.back->SetRimShare(0.03f);
    parts.dayNumberText = Label(Place(cell, "DayNumber", {0.5f, 1.f}, {0, -36}, {300, 32}), "", 24, Color::White(), true);
    Plate(cell, "Plate", {0, -22}, {404, 100});
    // Slot centres, one entry per bonus: the loop below indexes this array up to BonusesCount, so
    // the two must change together. Slots 120 wide at a step of 140 span 400, just inside the
    // 404-wide plate.
    const float xs[] = {-140, 0, 140};
    for (int i = 0; i < UIWidgetLastDayBonus::BonusesCount; ++i) {
        GameObject* slot = Place(cell, "Bonus_" + std::to_string(i), {0.5f, 0.5f}, {xs[i], -22}, {120, 100})->GetGameObject();
        parts.bonuses[i].bonus = Glyph(Place(slot, "Icon", {0.5f, 0.5f}, {0, 12}, {54, 54}), KnitGlyph::Star, UIStyle::Ink);
        parts.bonuses[i].text = Label(Place(slot, "Text", {0.5f, 0.f}, {0, 18}, {120, 28}), "", 22, UIStyle::Ink, true);
        // Each slot has its own checkmark, so the widget receives three separate ones rather than
        // one for the day.
        parts.bonuses[i].checkmark = Checkmark(slot, {0, 0}, 64);
    }
    // The marks sit midway between the slots: (0 - 0.5) * 140 = -70 and (1 - 0.5) * 140 = 70.
    // Their height of -10 is that of the icons, which are 12 above the slot's -22.
    for (int i = 0; i < 2; ++i)
        parts.plusImages.push_back(Glyph(Place(cell, "Plus_" + std::to_string(i), {0.5f, 0.5f}, {(i - 0.5f) * 140.f, -10}, {26, 26}),
                                         KnitGlyph::Plus, UIStyle::InkSoft));
    auto* widget = cell->AddComponent<UIWidgetLastDayBonus>();
    widget->SetParts(parts);
    return widget;
}

// Builds the claim effect: a dimming background, one element for a single bonus and one for three,
// and the animator that drives them.
UIWidgetDailyBonusesFX* BuildEffects(GameObject* content) {
    GameObject* root = Stretch(content, "Effects")->GetGameObject();
    Engine::UIImage* background = Blocker(root, "Background", UIStyle::Backdrop);
    // The dimming image must let touches through while no effect runs, or it would cover the
    // card's buttons. UIWidgetDailyBonusesFX turns this on in Play and off again when the effect
    // ends.
    background->SetRaycastTarget(false);
    auto element = [&](const char* name, int count, float size, float spacing) {
        GameObject* object = Stretch(root, name)->GetGameObject();
        std::vector<KnitGlyphGraphic*> icons;
        for (int i = 0; i < count; ++i) {
            // Centres the row on zero: one icon lands at 0, three with a spacing of 160 land at
            // -160, 0 and 160.
            const float x = (static_cast<float>(i) - static_cast<float>(count - 1) * 0.5f) * spacing;
            RectLayout* halo = Place(object, "Halo_" + std::to_string(i), {0.5f, 0.5f}, {x, 40}, {size * 1.35f, size * 1.35f});
            auto* glow = halo->GetGameObject()->AddComponent<Engine::UIImage>();
            glow->SetColor(PlateWool.WithAlpha(0.9f));
            // Half of the halo's side of size * 1.35, which makes it round: for 150 the side is
            // 202.5 and the radius 101.25.
            glow->SetCornerRadius(size * 0.675f);
            glow->SetRaycastTarget(false);
            icons.push_back(Glyph(Place(halo->GetGameObject(), "Icon_" + std::to_string(i), {0.5f, 0.5f}, {0, 0}, {size, size}),
                                  KnitGlyph::Star, UIStyle::Ink));
        }
        auto* widget = object->AddComponent<UIWidgetDailyBonusesFXAnimationElement>();
        // The count doubles as the key by which UIWidgetDailyBonusesFX picks the element to show,
        // so it has to match a Play state there: 1 or 3.
        widget->Setup(count, icons);
        return widget;
    };
    UIWidgetDailyBonusesFXAnimationElement* single = element("Single", 1, 150, 0);
    UIWidgetDailyBonusesFXAnimationElement* triple = element("Triple", 3, 104, 160);
    auto* animator = root->AddComponent<Engine::Animator>();
    auto* fx = root->AddComponent<UIWidgetDailyBonusesFX>();
    // Comes after both elements are complete, because Setup samples the idle state at once and
    // thereby switches them off.
    fx->Setup(animator, {single, triple}, background);
    return fx;
}

}  // namespace

// Parts of the card are placed against its top edge with negative offsets, the claim button
// against its bottom edge. The returned root is active, its content is not.
GameObject* DailyBonusesPanelTemplate::Build(GameObject* parent) {
    const DialogPanel dialog = BuildDialogPanel(parent, ObjectName, PanelId::DailyBonusesPanel);
    GameObject* root = dialog.root;
    GameObject* content = dialog.content;

    GameObject* card = Place(content, "Card", {0.5f, 0.5f}, {0, -10}, CardSize)->GetGameObject();
    Patch(card, UIStyle::Wool, 22, 0.1f)->SetRimShare(0.014f);
    GameObject* header = Place(card, "Header", {0.5f, 1.f}, {0, 0}, {340, 92})->GetGameObject();
    Patch(header, HeaderYarn, 4, 0.5f)->SetRimShare(0.05f);
    Localize(Label(Place(header, "Title", {0.5f, 0.5f}, {0, 2}, {300, 60}), "Daily Bonus", 40, UIStyle::Wool, true),
             "DAILY_BONUS_TITLE");
    Engine::Text* text = Localize(Label(Place(card, "Text", {0.5f, 1.f}, {0, -78}, {420, 36}),
                                        "Come back every day for a bigger gift!", 21, UIStyle::InkSoft),
                                  "DAILY_BONUS_TEXT");
    text->SetWordWrap(true);

    RectLayout* viewport = Place(card, "Days", {0.5f, 1.f}, {0, -270}, DaysSize);
    RectLayout* daysContent = Rect(viewport->GetGameObject(), "Content", {0.f, 0.f}, {0.f, 1.f}, {0.f, 0.5f}, {0, 0}, {0, 0});
    auto* pages = daysContent->GetGameObject()->AddComponent<Engine::GridLayout>();
    // A cell of the outer grid is a whole page of the viewport's size, so one page fills the
    // viewport exactly.
    pages->SetCellSize(DaysSize);
    pages->SetConstraint(Engine::GridConstraint::FixedColumnCount);
    auto* grid = viewport->GetGameObject()->AddComponent<UIWidgetGridToFill>();
    // Passes functions, not finished cells: the first builds a page under the content, the second
    // a day cell under a page. The widget can therefore make cells to suit the days it is given.
    grid->Setup(&BuildDaysPage, &BuildDayCell, daysContent);

    UIWidgetLastDayBonus* lastDay = BuildLastDay(card);

    KnitButton claim = PillButton(Place(card, "ClaimButton", {0.5f, 0.f}, {0, 66}, ButtonSize), "CLAIM",
                                  UIStyle::GreenYarn, UIStyle::Wool, 34);
    KnitButton close = IconButton(Place(card, "CloseButton", {1.f, 1.f}, {-30, -4}, {68, 68}), KnitGlyph::Close,
                                  UIStyle::Accent, UIStyle::Wool);
    // Closing is wired in two places: this component names the panel to open, and the click
    // handler set further down tells the panel's own widget.
    close.object->AddComponent<UIWidgetOpenPanel>()->SetPanelId(PanelId::MainPanel);

    // Created after the card, so the effect is a later sibling and draws above it.
    UIWidgetDailyBonusesFX* effects = BuildEffects(content);

    // The widget lives on the content, not on the root, so it goes inactive together with what it
    // controls.
    auto* widget = content->AddComponent<UIWidgetDailyBonusesPanel>();
    UIWidgetDailyBonusesPanel::Parts parts;
    parts.gridToFill = grid;
    parts.lastDay = lastDay;
    parts.claimButton = claim.button;
    parts.claimText = claim.label;
    parts.claimPatch = claim.patch;
    parts.backButton = close.button;
    parts.effects = effects;
    widget->SetParts(parts);
    OnClick(close.wrapper, Call(widget, &UIWidgetDailyBonusesPanel::OnBackClicked));

    // Switched off last, once the Parts and the click handler are in place. The root stays active,
    // so showing the panel is a matter of activating the content.
    content->SetActive(false);
    root->SetActive(true);
    return root;
}

}  // namespace Woolvane
