/*
 * Assembles the widget trees of the leaderboard panel and the win leaderboard panel, and hands
 * their pieces to the widgets that drive them. Both builders follow one path: an inactive root,
 * its panel component, the backdrop and card, the children, and then SetParts on the panel's
 * widget with pointers to what was built. BuildRow is the shared unit behind the three leaders,
 * the list cells, the strip's rows and the lifted player row. BuildClimb makes the upper part of
 * the win card, and the lower part is placed under it through the same chained offsets. A
 * component must be added before it is looked up or passed to SetParts, which fixes much of the
 * order.
 */
#include "meta/leaderboard/LeaderboardPanelsTemplate.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/RecyclableScrollRect.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UIImage.h"
#include "framework/PanelId.h"
#include "framework/UI.h"
#include "framework/UIPanel.h"
#include "framework/UIStyle.h"
#include "kit/KnitPatchGraphic.h"
#include "meta/leaderboard/UIWidgetLeaderboardEntry.h"
#include "meta/leaderboard/UIWidgetLeaderboardLeague.h"
#include "meta/leaderboard/UIWidgetLeaderboardPanel.h"
#include "meta/leaderboard/UIWidgetLeaderboardSpinner.h"
#include "meta/leaderboard/UIWidgetLeaderboardSpinnerPlayer.h"
#include "meta/leaderboard/UIWidgetWinLeaderboardPanel.h"
#include "kit/UIKnitParts.h"
#include "ui/win/ParticleSystemGoal_FX.h"
#include "ui/win/UIParticleGoalService.h"
#include "ui/store/CurrencyGoldUpdater.h"
#include "kit/UIWidgetAdsAvailabilityRollback.h"
#include "kit/UIWidgetButtonWrapper.h"
#include "ui/win/UIWidgetEarnedContainer.h"
#include "ui/win/UIWidgetEarnedMultiplier.h"
#include "ui/win/UIWidgetGiftEarnedContainerEntry.h"
#include "ui/win/UIWidgetRoulette.h"

namespace Woolvane::Leaderboard {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::RectLayout;
using Engine::Vector2;
using namespace UIKnitParts;

constexpr float StripTop = 128.f;
// Measured down from the card's top edge. It comes to 140 plus five row spacings, so one more unit
// of StripRowSpacing lowers the earned block, and the multiplier chained under it, by 5.
constexpr float EarnedTop = StripTop + LeaderboardPanelsTemplate::StripRowSpacing * 5 + 12;
constexpr float EarnedHeight = 118.f;
constexpr Color RowChip = UIStyle::Stitch.WithAlpha(0.38f);
constexpr Color PlayerYarn{0.99f, 0.85f, 0.52f, 1.f};
constexpr Color CoinYarn{0.98f, 0.78f, 0.28f, 1.f};
constexpr Color RopeYarn{0.56f, 0.72f, 0.92f, 1.f};
constexpr Color PointsInk{0.93f, 0.6f, 0.2f, 1.f};
// One colour per roulette sector, indexed by the loop in BuildWinLeaderboardPanel, so it needs an
// entry for every turn of that loop. Sectors 0 and 4 share a colour, as do 1 and 3, matching the
// pairs that share a multiplier there.
constexpr Color SectorYarns[] = {{0.62f, 0.8f, 0.95f}, {0.7f, 0.86f, 0.62f}, {0.98f, 0.74f, 0.4f},
                                 {0.7f, 0.86f, 0.62f}, {0.62f, 0.8f, 0.95f}};

// For decoration only: the raycast target is switched off so that the image does not take touches
// meant for a button or list. Images that must catch touches are therefore added directly instead
// of through this helper.
Engine::UIImage* Rounded(RectLayout* rect, Color color, float radius) {
    auto* image = rect->GetGameObject()->AddComponent<Engine::UIImage>();
    image->SetColor(color);
    image->SetCornerRadius(radius);
    image->SetRaycastTarget(false);
    return image;
}

// The panel's frame: the dimmed backdrop and the wool card in the safe area.
GameObject* PanelCard(GameObject* root, Vector2 size) {
    // The blocker hangs on the root and not in the safe area, so the dimming is not confined to
    // the safe area as the card is.
    Blocker(root, "Backdrop", UIStyle::Backdrop);
    GameObject* safe = SafeArea(root, "SafeArea");
    return Card(safe, "Card", {0, 0}, size)->GetGameObject();
}

UIPanel* MakePanel(GameObject* root, PanelId id) {
    auto* panel = root->AddComponent<UIPanel>();
    panel->SetId(id);
    panel->SetContent(root);  // shown and hidden whole: its widgets are on when the data comes
    return panel;
}

// The league header: a knitted underlay in the league's colour, the big cup with its glow and
// the title.
UIWidgetLeaderboardLeague* BuildHeader(GameObject* card, float top, Vector2 size) {
    RectLayout* rect = At(card, "Header", {0.5f, 1.f}, {0, top}, size);
    // The pivot moves to the middle and the position follows by half the height, which leaves the
    // top edge at the requested offset. With top -22 and height 128 the centre lands at -86.
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition({0, top - size.y * 0.5f});
    GameObject* header = rect->GetGameObject();
    KnitPatchGraphic* underlay = Patch(Stretch(header, "Underlay")->GetGameObject(), UIStyle::Stitch, 6, 0.35f);
    const float cup = size.y * 0.72f;
    RectLayout* glowRect = Place(header, "Glow", {0.f, 0.5f}, {size.y * 0.62f, 0}, {cup * 1.35f, cup * 1.35f});
    // The radius is half of the glow's side (1.35 / 2 = 0.675), which makes the square a circle.
    // It starts clear, so nothing of it shows until a colour is set through the league widget.
    Engine::UIImage* glow = Rounded(glowRect, Color::Clear(), cup * 0.675f);
    RectLayout* cupRect = Place(header, "Cup", {0.f, 0.5f}, {size.y * 0.62f, 0}, {cup, cup});
    KnitGlyphGraphic* cupIcon = Glyph(cupRect, KnitGlyph::Star, UIStyle::Ink, UIStyle::Wool);
    // The title fills the header to the right of the cup. At height 128 its width is the header's
    // less 166.4 and it is shifted right by 70.4, so it runs from 153.6 after the left edge to
    // 12.8 before the right one.
    Engine::Text* title = Label(Rect(header, "Title", {0, 0}, {1, 1}, {0.5f, 0.5f}, {size.y * 0.55f, 0},
                                     {-size.y * 1.3f, -size.y * 0.3f}),
                                "", static_cast<int>(size.y * 0.3f), UIStyle::Ink, true);
    auto* league = header->AddComponent<UIWidgetLeaderboardLeague>();
    league->SetParts(underlay, cupIcon, title, glow);
    return league;
}

Engine::AnimationCurve PopCurve() {
    // Overshoots a little before it settles, the way the game's buttons pop in.
    return Engine::AnimationCurve({{0.f, 0.f, 0.f, 3.2f}, {0.7f, 1.1f, 0.f, 0.f}, {1.f, 1.f, 0.f, 0.f}});
}

}  // namespace

// Builds both faces of a row on top of each other, the user's content and the league separator,
// along with a plain and a player underlay of the same size. The entry widget gets all of them as
// parts, so one row can serve for any kind of entry. Callers find that widget with GetComponent on
// the returned object, so it must stay on the row itself and not on a child.
GameObject* LeaderboardPanelsTemplate::BuildRow(GameObject* parent, float h) {
    RectLayout* rect = Rect(parent, "Row", {0.f, 1.f}, {1.f, 1.f}, {0.5f, 1.f}, {0, 0}, {0, h});
    GameObject* row = rect->GetGameObject();
    // Taken from the full height, before h is cut to 88 below. A row of 100 gets a gap of 14 and
    // contents sized for 88; a row of 76 gets 10.64 and keeps its own size. Swapping the two steps
    // would stop the gap from growing with tall rows.
    const float gap = std::max(10.f, h * 0.14f);
    // Tall rows keep the look of a row of 88 and show more space between them.
    const float s = std::min(h, 88.f);
    h = s;
    const int text = static_cast<int>(std::lround(h * 0.32f));

    RectLayout* underlayRect = Rect(row, "Underlay", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-8, -gap});
    Rounded(underlayRect, RowChip, 30.f);
    RectLayout* playerRect = Rect(row, "UnderlayPlayer", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-8, -gap});
    Patch(playerRect->GetGameObject(), PlayerYarn, 4, 0.9f);

    GameObject* user = Stretch(row, "User")->GetGameObject();
    Engine::Text* place = Label(At(user, "Place", {0.f, 0.5f}, {16, 0}, {h * 0.9f, h * 0.6f}), "", text,
                                UIStyle::InkSoft, true, Engine::TextAnchor::MiddleLeft);
    place->GetGameObject()->GetComponent<RectLayout>()->SetPivot({0.f, 0.5f});
    // The columns are chained from left to right, each offset built on the one before. For a row
    // of 76, cupX is 88.2, the cup sits at 103.4, the flag at 149 and the name starts at 179.4. A
    // change to one factor moves every column after it except the points, which hang on the right
    // edge.
    const float cupX = 16 + h * 0.95f;
    RectLayout* cupRect = Place(user, "Cup", {0.f, 0.5f}, {cupX + h * 0.2f, 0}, {h * 0.4f, h * 0.4f});
    KnitGlyphGraphic* cup = Glyph(cupRect, KnitGlyph::Star, UIStyle::Ink, UIStyle::Wool);
    const float flagX = cupX + h * 0.5f + h * 0.3f;
    RectLayout* flagRect = Place(user, "Flag", {0.f, 0.5f}, {flagX, 0}, {h * 0.56f, h * 0.4f});
    Engine::UIImage* flag = Rounded(flagRect, UIStyle::Stitch, h * 0.1f);
    Engine::Text* flagCode = Label(Stretch(flagRect->GetGameObject(), "Code"), "", static_cast<int>(h * 0.2f),
                                   UIStyle::Wool, true);
    // Stands at the same spot as the country flag. Both are handed to the entry widget, and they
    // would cover each other if shown together.
    RectLayout* playerFlagRect = Place(user, "FlagPlayer", {0.f, 0.5f}, {flagX, 0}, {h * 0.46f, h * 0.46f});
    Patch(playerFlagRect->GetGameObject(), UIStyle::Accent, 2);
    Glyph(Rect(playerFlagRect->GetGameObject(), "Star", {0.2f, 0.2f}, {0.8f, 0.8f}, {0.5f, 0.5f}, {0, 0}, {0, 0}),
          KnitGlyph::Star, UIStyle::Wool, UIStyle::Accent);
    const float nameX = flagX + h * 0.4f;
    // The width given is a reduction of the row's width: the start offset plus 1.2 h kept free on
    // the right for the points. For a row of 76 that is 179.4 + 91.2 = 270.6.
    Engine::Text* name = Label(Rect(user, "Name", {0, 0}, {1, 1}, {0.f, 0.5f}, {nameX, 0}, {-(nameX + h * 1.2f), 0}),
                               "", text, UIStyle::Ink, true, Engine::TextAnchor::MiddleLeft);
    RectLayout* pointsRect = Rect(user, "Points", {1, 0}, {1, 1}, {1.f, 0.5f}, {-20, 0}, {h * 1.15f, 0});
    Engine::Text* points = Label(pointsRect, "", text, UIStyle::AccentDark, true, Engine::TextAnchor::MiddleRight);

    GameObject* league = Stretch(row, "League")->GetGameObject();
    // Each line covers its half of the row less 150: 18 at the outer edge and 132 at the middle,
    // which leaves 264 free for the cup and title. In a row 470 wide a line is 235 - 150 = 85
    // long.
    Rounded(Rect(league, "LineLeft", {0.f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.5f}, {18, 0}, {-150, 4}), UIStyle::Stitch, 2);
    Rounded(Rect(league, "LineRight", {0.5f, 0.5f}, {1.f, 0.5f}, {1.f, 0.5f}, {-18, 0}, {-150, 4}), UIStyle::Stitch, 2);
    KnitGlyphGraphic* markCup =
        Glyph(Place(league, "Cup", {0.5f, 0.5f}, {-112, 0}, {h * 0.4f, h * 0.4f}), KnitGlyph::Star, UIStyle::Ink, UIStyle::Wool);
    Engine::Text* leagueTitle = Label(Place(league, "Title", {0.5f, 0.5f}, {14, 0}, {210, h * 0.6f}), "",
                                      static_cast<int>(h * 0.28f), UIStyle::InkSoft, true);

    auto* entry = row->AddComponent<UIWidgetLeaderboardEntry>();
    UIWidgetLeaderboardEntry::Parts parts;
    parts.contentUser = user;
    parts.textPlaceNumber = place;
    parts.textUserName = name;
    parts.textPoints = points;
    parts.iconLeagueCup = cup;
    parts.iconFlag = flag;
    parts.textFlag = flagCode;
    parts.goIconFlagPlayer = playerFlagRect->GetGameObject();
    parts.goUnderlay = underlayRect->GetGameObject();
    parts.goUnderlayPlayer = playerRect->GetGameObject();
    parts.contentLeague = league;
    parts.textLeague = leagueTitle;
    parts.iconLeagueMark = markCup;
    entry->SetParts(parts);
    // Puts the new row into the empty state, so it does not show both faces before real data
    // comes. It has to follow SetParts, which gives the widget the pieces to set up. The configs
    // passed are temporaries that live just for this call.
    entry->SetupView(UILeaderboardEntryData{.IsEmpty = true}, "", UILeaderboardConfig(), FlagsConfig());
    return row;
}

GameObject* LeaderboardPanelsTemplate::BuildCell(GameObject* parent) {
    GameObject* cell = GameObject::Create("Cell", parent);
    // The row is anchored to its parent's rect, so the cell needs a layout before BuildRow runs.
    RectLayout::Ensure(*cell);
    GameObject* row = BuildRow(cell, UILeaderboardConfig::LineHeight);
    cell->AddComponent<UIWidgetLeaderboardEntryWrapperCell>()->SetLeaderboardEntry(
        row->GetComponent<UIWidgetLeaderboardEntry>());
    return cell;
}

GameObject* LeaderboardPanelsTemplate::BuildLeaderboardPanel(GameObject* parent) {
    GameObject* root = Stretch(parent, LeaderboardPanelName)->GetGameObject();
    // Switched off before any component is added, and nothing in this builder switches it on
    // again, so the panel is returned hidden.
    root->SetActive(false);
    MakePanel(root, PanelId::LeaderboardPanel);
    constexpr Vector2 CardSize{510, 900};
    GameObject* card = PanelCard(root, CardSize);

    UIWidgetLeaderboardLeague* header = BuildHeader(card, -22, {462, 128});
    // The positive offsets push the button 14 past the card's top right corner, so it overhangs
    // the edge.
    IconButton(At(card, "CloseButton", {1.f, 1.f}, {14, 14}, {72, 72}), KnitGlyph::Close, UIStyle::Accent, UIStyle::Wool,
               [] { UI::TryOpen(PanelId::MainPanel); });

    constexpr float LeaderHeight = 76.f;
    // The header ends 150 below the card's top (22 + 128), so the leaders start 12 under it and
    // end at 390, after three rows of 76.
    GameObject* leaders = Rect(card, "Leaders", {0, 1}, {1, 1}, {0.5f, 1.f}, {0, -162}, {-40, LeaderHeight * 3})
                              ->GetGameObject();
    std::array<UIWidgetLeaderboardEntry*, 3> leaderRows{};
    for (int i = 0; i < 3; ++i) {
        GameObject* row = BuildRow(leaders, LeaderHeight);
        row->SetName("Leader" + std::to_string(i));
        // BuildRow puts every row at the top of its parent, so the rows have to be moved apart
        // here: to 0, -76 and -152.
        row->GetComponent<RectLayout>()->SetAnchoredPosition({0, -LeaderHeight * static_cast<float>(i)});
        leaderRows[static_cast<size_t>(i)] = row->GetComponent<UIWidgetLeaderboardEntry>();
    }

    // The list fills the rest of the card under a stitched line.
    const float listTop = 162 + LeaderHeight * 3 + 18;
    Rounded(Rect(card, "Divider", {0, 1}, {1, 1}, {0.5f, 0.5f}, {0, -(listTop - 9)}, {-60, 4}), UIStyle::Stitch, 2);
    // The list keeps 24 free at the bottom and listTop (162 + 228 + 18 = 408) at the top, so on a
    // card of 900 it is 468 high. The next two lines move the pivot to the middle without moving
    // the list: (24 - 408) / 2 = -192 from the card's centre is 258 from its bottom, which is 24 +
    // 234.
    RectLayout* listRect = Rect(card, "List", {0, 0}, {1, 1}, {0.5f, 0.f}, {0, 24}, {-40, -(listTop + 24)});
    listRect->SetPivot({0.5f, 0.5f});
    listRect->SetAnchoredPosition({0, (24 - listTop) * 0.5f});
    GameObject* listObject = listRect->GetGameObject();
    auto* hit = listObject->AddComponent<Engine::UIImage>();  // takes the drags over the whole list
    // Invisible, yet still a raycast target; Rounded would have switched that off and the drags
    // would be lost.
    hit->SetColor(Color::Clear());
    listObject->AddComponent<Engine::RectMask>();
    auto* scroll = listObject->AddComponent<Engine::ScrollView>();
    // Hangs from the top edge with no height of its own yet, so any height it is given extends
    // downwards.
    RectLayout* content = Rect(listObject, "Content", {0, 1}, {1, 1}, {0.5f, 1.f}, {0, 0}, {0, 0});
    scroll->SetContent(content);
    scroll->SetViewport(listRect);
    auto* list = listObject->AddComponent<Engine::RecyclableScrollRect>();
    // Must be the same height BuildCell gives its rows, or the cells would overlap or leave gaps.
    list->SetCellHeight(UILeaderboardConfig::LineHeight);
    list->SetCellFactory(&LeaderboardPanelsTemplate::BuildCell);

    root->AddComponent<UIWidgetLeaderboardPanel>()->SetParts(header, leaderRows, list);
    return root;
}

// Builds the header, the climb strip and the earned block, and returns the pieces the caller still
// has to connect. All three hang from the card's top edge, so the card's height does not shift
// them, but it must leave room for EarnedTop + EarnedHeight, which is 258 plus five row spacings.
LeaderboardPanelsTemplate::Climb LeaderboardPanelsTemplate::BuildClimb(GameObject* card) {
    UIWidgetLeaderboardLeague* header = BuildHeader(card, -20, {440, 96});

    // The climb strip: five rows in view, the player's in the middle.
    constexpr float Spacing = StripRowSpacing;
    RectLayout* stripRect = Rect(card, "Strip", {0, 1}, {1, 1}, {0.5f, 1.f}, {0, -StripTop}, {-40, Spacing * 5});
    GameObject* strip = stripRect->GetGameObject();
    GameObject* viewport = Stretch(strip, "Viewport")->GetGameObject();
    viewport->AddComponent<Engine::RectMask>();
    // The bottom row of the six stands just under the view.
    GameObject* holder = Rect(viewport, "Holder", {0, 0}, {1, 0}, {0.5f, 0.f}, {0, -Spacing}, {0, 0})->GetGameObject();
    GameObject* container = Rect(holder, "Container", {0, 0}, {1, 0}, {0.5f, 0.f}, {0, 0}, {0, 0})->GetGameObject();
    // A sibling of the viewport and not its child, so the viewport's mask does not clip the lifted
    // row when it is enlarged. Its holder repeats the offset of the masked one, so the same
    // vertical position means the same height in both.
    GameObject* overlay = Stretch(strip, "Overlay")->GetGameObject();
    GameObject* overlayHolder =
        Rect(overlay, "Holder", {0, 0}, {1, 0}, {0.5f, 0.f}, {0, -Spacing}, {0, 0})->GetGameObject();
    // A little narrower than the strip, so that it stays on the card while it stands out enlarged.
    RectLayout* playerRect = Rect(overlayHolder, "Player", {0, 0}, {1, 0}, {0.5f, 0.5f}, {0, 0}, {-90, Spacing});
    GameObject* playerObject = playerRect->GetGameObject();
    KnitPatchGraphic* liftedUnderlay =
        Patch(Rect(playerObject, "Glow", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {12, 8})->GetGameObject(),
              UIStyle::Accent, 4, 0.9f);
    liftedUnderlay->SetColor(UIStyle::Accent.WithAlpha(0.f));
    GameObject* liftedRow = BuildRow(playerObject, Spacing);
    // BuildRow anchors a row to its parent's top with a fixed height. Here it is stretched over
    // the whole player object instead, so it follows that object's size and stays centred in it.
    liftedRow->GetComponent<RectLayout>()->SetAnchors({0.f, 0.f}, {1.f, 1.f});
    liftedRow->GetComponent<RectLayout>()->SetPivot({0.5f, 0.5f});
    liftedRow->GetComponent<RectLayout>()->SetSizeDelta({0, 0});
    GameObject* stars = Place(playerObject, "Stars", {0.5f, 0.5f}, {0, 0}, {10, 10})->GetGameObject();
    auto* lifted = playerObject->AddComponent<UIWidgetLeaderboardSpinnerPlayer>();
    lifted->SetParts(liftedRow->GetComponent<UIWidgetLeaderboardEntry>(), liftedUnderlay, stars);
    // Starts hidden, and only after SetParts, so that the widget already holds the row, glow and
    // stars it has to hide.
    lifted->SetVisible(false);

    auto* spinner = strip->AddComponent<UIWidgetLeaderboardSpinner>();
    UIWidgetLeaderboardSpinner::Parts spinnerParts;
    spinnerParts.trWidgetsContainer = container;
    // A factory, not a finished object: each call builds a fresh row under the parent it is given.
    // Spacing is a compile-time constant, so the lambda needs no capture and can safely outlive
    // this function.
    spinnerParts.prefabWidgetLeaderboardEntry = [](GameObject* p) { return BuildRow(p, Spacing); };
    spinnerParts.widgetLeague = header;
    spinnerParts.widgetPlayerSeparate = lifted;
    spinnerParts.widgetsOffset = Spacing;
    spinner->SetParts(std::move(spinnerParts));

    // The you-earned block: coins, ropes and leader points side by side.
    GameObject* earned =
        Rect(card, "Earned", {0, 1}, {1, 1}, {0.5f, 1.f}, {0, -EarnedTop}, {-40, EarnedHeight})->GetGameObject();
    GameObject* message = Stretch(earned, "Message")->GetGameObject();
    RectLayout* underlayDefault = Rect(message, "UnderlayDefault", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Engine::UIImage* background = Rounded(underlayDefault, RowChip, 28);
    RectLayout* underlayTip = Rect(message, "UnderlayTip", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Patch(underlayTip->GetGameObject(), PlayerYarn, 5, 0.3f);
    // The two underlays fill the same area, so the block starts with the default one alone.
    underlayTip->GetGameObject()->SetActive(false);
    Engine::Text* youEarned = Localize(
        Label(At(message, "Title", {0.5f, 1.f}, {0, -6}, {300, 36}), "You earned", 26, UIStyle::InkSoft, true),
        "YOU_EARNED");
    youEarned->GetGameObject()->GetComponent<RectLayout>()->SetPivot({0.5f, 1.f});
    // Builds one earned entry: a backing, an icon drawn by the callback and a text, which is also
    // handed out through the last argument. At a width of 136 and steps of 150, neighbouring
    // entries stand 14 apart. The lambda captures by reference and is used only inside this
    // function.
    auto entry = [&](const char* name, float x, std::function<void(RectLayout*)> icon,
                     Engine::Text** text) -> UIWidgetGiftEarnedContainerEntry* {
        RectLayout* rect = Place(message, name, {0.5f, 0.f}, {x, 38}, {136, 58});
        GameObject* o = rect->GetGameObject();
        Engine::UIImage* back = Rounded(Stretch(o, "Back"), UIStyle::Wool, 30);
        RectLayout* iconRect = Place(o, "Icon", {0.f, 0.5f}, {30, 0}, {46, 46});
        // Must run before SetParts: the callback adds the graphic to iconRect, and the
        // GetComponent below would otherwise find none.
        icon(iconRect);
        *text = Label(Rect(o, "Text", {0, 0}, {1, 1}, {0.5f, 0.5f}, {26, 0}, {-64, -8}), "", 30, UIStyle::Ink, true);
        auto* widget = o->AddComponent<UIWidgetGiftEarnedContainerEntry>();
        widget->SetParts(*text, iconRect->GetGameObject()->GetComponent<Engine::Graphic>(), back);
        return widget;
    };
    Engine::Text* goldText = nullptr;
    Engine::Text* ropesText = nullptr;
    Engine::Text* pointsText = nullptr;
    UIWidgetGiftEarnedContainerEntry* gold =
        entry("Gold", -150, [](RectLayout* r) { Patch(r->GetGameObject(), CoinYarn, 3); }, &goldText);
    UIWidgetGiftEarnedContainerEntry* ropes =
        entry("Ropes", 0, [](RectLayout* r) { Patch(r->GetGameObject(), RopeYarn, 4, 0.5f); }, &ropesText);
    UIWidgetGiftEarnedContainerEntry* points = entry(
        "LeaderPoints", 150, [](RectLayout* r) { Glyph(r, KnitGlyph::Star, PointsInk, UIStyle::Wool); }, &pointsText);
    auto* earnedWidget = earned->AddComponent<UIWidgetEarnedContainer>();
    UIWidgetEarnedContainer::Parts earnedParts;
    earnedParts.earnedContainersBackground = background;
    earnedParts.youEarnedText = youEarned;
    earnedParts.earnedMessageObj = message;
    earnedParts.earnedPanelCurve = PopCurve();
    earnedParts.isUsePlusSignInEarnText = true;
    earnedParts.earnedContainerGold = gold;
    earnedParts.earnedTextGold = goldText;
    earnedParts.earnedContainerRopes = ropes;
    earnedParts.earnedTextRopes = ropesText;
    earnedParts.earnedContainerLeaderPoints = points;
    earnedParts.earnedTextLeaderPoints = pointsText;
    earnedParts.underlayDefault = underlayDefault->GetGameObject();
    earnedParts.underlayTip = underlayTip->GetGameObject();
    earnedWidget->SetParts(earnedParts);
    // The members are filled by position, so this order has to match the declaration of Climb.
    return {header, spinner, earnedWidget, earned};
}

// Builds the climb part first, then the multiplier and the continue button under it, and connects
// them through the panel's widget. The roulette, the multiply, skip and continue buttons and the
// effect text all start switched off, so showing them at the right moment is left to the widgets.
GameObject* LeaderboardPanelsTemplate::BuildWinLeaderboardPanel(GameObject* parent, const WinSettings& settings) {
    GameObject* root = Stretch(parent, WinLeaderboardPanelName)->GetGameObject();
    root->SetActive(false);
    MakePanel(root, PanelId::WinLeaderboardPanel);
    // The card stands low, leaving the top of the screen to the coin counter.
    constexpr Vector2 CardSize{510, 875};
    constexpr float CardDrop = 32.f;
    GameObject* card = PanelCard(root, CardSize);
    card->GetComponent<RectLayout>()->SetAnchoredPosition({0, -CardDrop});
    // The player's coins, where the earned coins fly when the panel closes.
    CurrencyGoldUpdater::Build(root->FindChild("SafeArea"), {1.f, 1.f}, {-14, -10});

    // The header needs no connecting here, since BuildClimb has already given it to the spinner.
    const Climb climb = BuildClimb(card);
    UIWidgetEarnedContainer* earnedWidget = climb.earned;
    UIWidgetLeaderboardSpinner* spinner = climb.spinner;
    GameObject* earned = climb.earnedObject;

    // The multiplier: an arc of five sectors under a swinging pointer, the multiply button and
    // the skip link.
    constexpr float MultiplierTop = EarnedTop + EarnedHeight + 4;
    // Takes what is left of the card down to a margin of 16. With the chained offsets its top is
    // 262 plus five row spacings and its height 597 minus the same five, so wider strip rows
    // squeeze the roulette and buttons.
    GameObject* multiplierObject =
        Rect(card, "Multiplier", {0, 1}, {1, 1}, {0.5f, 1.f}, {0, -MultiplierTop}, {-40, CardSize.y - MultiplierTop - 16})
            ->GetGameObject();
    GameObject* rouletteContent = Place(multiplierObject, "Roulette", {0.5f, 1.f}, {0, -52}, {440, 104})->GetGameObject();
    constexpr float Radius = 330.f;
    constexpr float SectorAngle = 14.4f;
    // The centre of the sectors' circle, far below the content, so that the top of the arc comes
    // out at y = 4. At a radius of 330, steps of 14.4 degrees put neighbouring sectors about 83
    // apart, just over their width of 78.
    const Vector2 pivot{0, 4 - Radius};
    std::vector<UIWidgetRoulette::Sector> sectors;
    for (int i = 0; i < 5; ++i) {
        // Angles run counterclockwise from straight up, which is why the sine is subtracted.
        // Sector 0 is at 28.8 degrees, about (-159, -37); sector 2 at 0 degrees, (0, 4); sector 4
        // mirrors sector 0.
        const float angle = SectorAngle * static_cast<float>(2 - i);  // left to right
        const float rad = angle * 3.14159265f / 180.f;
        RectLayout* sectorRect = Place(rouletteContent, "Sector" + std::to_string(i), {0.5f, 0.5f},
                                       {pivot.x - std::sin(rad) * Radius, pivot.y + std::cos(rad) * Radius}, {78, 52});
        Patch(sectorRect->GetGameObject(), SectorYarns[i], 3, 0.35f);
        Engine::Text* text = Label(Stretch(sectorRect->GetGameObject(), "Text"), "", 28, UIStyle::Ink, true);
        // Half a step clockwise from the sector's centre, its right-hand border. For sector 0 that
        // is 21.6 degrees, about (-121, -19), halfway to sector 1.
        const float end = (angle - SectorAngle * 0.5f) * 3.14159265f / 180.f;
        RectLayout* spot = Place(rouletteContent, "SectorEnd" + std::to_string(i), {0.5f, 0.5f},
                                 {pivot.x - std::sin(end) * Radius, pivot.y + std::cos(end) * Radius}, {2, 2});
        sectors.push_back({text, spot->GetGameObject()});
    }
    // Sits at the circle's centre with the needle and tip as children, so turning this one object
    // carries both along the arc. Unturned, it points at the middle sector.
    RectLayout* pointer = Place(rouletteContent, "Pointer", {0.5f, 0.5f}, pivot, {4, 4});
    // A bead on a short stitch that swings along the sectors' arc.
    RectLayout* needle = Place(pointer->GetGameObject(), "Needle", {0.5f, 0.5f}, {0, Radius + 30}, {6, 22});
    Rounded(needle, UIStyle::AccentDark, 3);
    RectLayout* tip = Place(pointer->GetGameObject(), "Tip", {0.5f, 0.5f}, {0, Radius + 44}, {26, 26});
    Rounded(tip, UIStyle::AccentDark, 13);
    Rounded(Place(tip->GetGameObject(), "Shine", {0.5f, 0.5f}, {-3, 3}, {9, 9}), UIStyle::Wool.WithAlpha(0.7f), 4.5f);
    auto* roulette = rouletteContent->AddComponent<UIWidgetRoulette>();
    roulette->SetParts(rouletteContent, std::move(sectors), pointer);
    rouletteContent->SetActive(false);

    GameObject* buttons = Place(multiplierObject, "Buttons", {0.5f, 1.f}, {0, -182}, {440, 128})->GetGameObject();
    const VideoButton multiplyVideo = VideoPillButton(
        Place(buttons, "MultiplyButton", {0.5f, 1.f}, {0, -40}, {300, 80}), "MULTIPLY", UIStyle::VideoYarn, 32);
    // Refers into multiplyVideo, so that local has to stay alive as long as this name is used.
    const KnitButton& multiply = multiplyVideo.parts;
    Localize(multiply.label, "MULTIPLY");
    // Lies exactly over the video button, so only one of the two should be shown at a time. Both
    // start switched off.
    KnitButton free = PillButton(Place(buttons, "MultiplyFreeButton", {0.5f, 1.f}, {0, -40}, {300, 80}), "MULTIPLY",
                                 UIStyle::GreenYarn, UIStyle::Wool, 32);
    Localize(free.label, "MULTIPLY");
    free.object->SetActive(false);
    multiply.object->SetActive(false);
    RectLayout* skipRect = Place(buttons, "SkipButton", {0.5f, 0.f}, {0, 20}, {220, 40});
    // A clear image that gives the text link an area to press. It is added directly because
    // Rounded would take it out of raycasts.
    auto* skipHit = skipRect->GetGameObject()->AddComponent<Engine::UIImage>();
    skipHit->SetColor(Color::Clear());
    auto* skipButton = skipRect->GetGameObject()->AddComponent<Engine::Button>();
    skipButton->SetTargetGraphic(skipHit);
    UIWidgetButtonWrapper* skipWrapper = WrapButton(skipButton);
    Localize(Label(Stretch(skipRect->GetGameObject(), "Label"), "No, thanks", 24, UIStyle::InkSoft, true), "NO_THANKS");
    skipRect->GetGameObject()->SetActive(false);

    // The multiplier's effect: the chosen multiplier pops over the block.
    Engine::Text* effect = Label(Place(earned, "MultiplierEffect", {1.f, 1.f}, {-44, -10}, {110, 56}), "", 40,
                                 UIStyle::AccentDark, true);
    effect->GetGameObject()->SetActive(false);

    auto* multiplier = multiplierObject->AddComponent<UIWidgetEarnedMultiplier>();
    UIWidgetEarnedMultiplier::Parts multiplierParts;
    multiplierParts.contentButtons = buttons;
    multiplierParts.buttonMultiply = multiply.button;
    multiplierParts.buttonMultiplyFree = free.button;
    multiplierParts.buttonCurve = PopCurve();
    multiplierParts.goButtonSkip = skipRect->GetGameObject();
    multiplierParts.imageMultiplierCommon = effect;
    // Each multiplier names the sectors that grant it by their index in the vector built above:
    // the outer pair doubles, the inner pair triples and the middle one gives five. Every index
    // from 0 to 4 appears once; a change in the number of sectors has to be carried through here,
    // in SectorYarns and in the loop.
    multiplierParts.widgetMultipliers = {UIWidgetEarnedMultiplier::WidgetMultiplier(2.f, {0, 4}),
                                         UIWidgetEarnedMultiplier::WidgetMultiplier(3.f, {1, 3}),
                                         UIWidgetEarnedMultiplier::WidgetMultiplier(5.f, {2})};
    multiplierParts.widgetRoulette = roulette;
    multiplier->SetParts(std::move(multiplierParts));
    multiplier->SetSkipAdDelay(settings.skipAdDelay);
    // Connected only now because the handler needs the multiplier, which is created after the
    // button. The two multiply buttons get no handler here and go to the multiplier as parts.
    OnClick(skipWrapper, Call(multiplier, &UIWidgetEarnedMultiplier::OnClickedSkip));

    // A child of the multiplier's object but handed to the panel as its main button, so switching
    // off the whole multiplier object would hide it too. It takes up the same area as the multiply
    // and skip buttons.
    KnitButton next = PillButton(Place(multiplierObject, "ContinueButton", {0.5f, 1.f}, {0, -208}, {300, 80}),
                                 "Continue", UIStyle::GreenYarn, UIStyle::Wool, 34);
    Localize(next.label, "CONTINUE");
    next.object->SetActive(false);

    auto* panel = root->AddComponent<UIWidgetWinLeaderboardPanel>();
    UIWidgetWinLeaderboardPanel::Parts parts;
    parts.widgetEarnedContainer = earnedWidget;
    parts.widgetLeaderboardSpinner = spinner;
    parts.widgetEarnedMultiplier = multiplier;
    parts.buttonMain = next.button;
    parts.buttonCurve = PopCurve();
    panel->SetParts(std::move(parts));
    panel->SetLevelMoney(settings.levelMoney);
    UIParticleGoalService::BuildCoins(root);
    return root;
}

}  // namespace Woolvane::Leaderboard
