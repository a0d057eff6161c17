/*
 * Builds the challenges' cells, panels and dialogs as object trees in code. A builder places
 * pictures, labels and buttons under a parent, hands them to a widget through SetParts and binds
 * the clicks to that widget, which runs the panel from then on. BuildPagedCard and
 * BuildGamePanelFrame make shared pieces and return their buttons unbound; BuildChallengesPanel
 * and BuildGamePanel add the behaviour. Click flows hold a handle to their widget and do nothing
 * once it is gone. Many texts are left empty here for the widgets to fill.
 */
#include "meta/challenges/ChallengesTemplates.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "framework/PanelId.h"
#include "framework/UIPanel.h"
#include "framework/UIStyle.h"
#include "kit/KnitPatchGraphic.h"
#include "meta/challenges/UIWidgetAdsAvailabilityChallenge.h"
#include "meta/challenges/UIWidgetChallengeBadgePulse.h"
#include "meta/challenges/UIWidgetChallengeItem.h"
#include "meta/challenges/UIWidgetChallengeMoves.h"
#include "meta/challenges/UIWidgetChallengePanelLose.h"
#include "meta/challenges/UIWidgetChallengePanelWin.h"
#include "meta/challenges/UIWidgetChallengeTime.h"
#include "meta/challenges/UIWidgetChallengesPanel.h"
#include "meta/challenges/UIWidgetContainerGameplayChallenge.h"
#include "meta/challenges/UIWidgetExitGameplayChallenge.h"
#include "meta/challenges/UIWidgetRestartGameplayChallenge.h"
#include "meta/keychest/KeyChestGraphic.h"
#include "sdk/events/PanelAnalyticsHandlers.h"
#include "ui/store/DynamicPagesCounter.h"
#include "ui/menu/LoadingCatGraphic.h"
#include "kit/OffsetSafeArea.h"
#include "kit/UIKnitParts.h"
#include "ui/game/UIWidgetAnchorToManikin.h"
#include "kit/UIWidgetButtonWrapper.h"
#include "ui/store/UIWidgetGridToFill.h"
#include "kit/UIWidgetOpenPanel.h"

namespace Woolvane::ChallengesTemplates {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::RectLayout;
using Engine::Vector2;
using namespace UIKnitParts;

constexpr Color ChallengeYarn{0.55f, 0.47f, 0.78f, 1.f};
constexpr Color ChallengeYarnDark{0.42f, 0.35f, 0.64f, 1.f};
constexpr Color FailedYarn{0.96f, 0.8f, 0.76f, 1.f};
constexpr Color CompletedYarn{0.78f, 0.9f, 0.74f, 1.f};
constexpr Color Brass{0.98f, 0.78f, 0.33f, 1.f};
// White at 0.6 opacity, given to the availability widgets together with their labels and spinners.
constexpr Color InactiveText{1.f, 1.f, 1.f, 0.6f};

constexpr Vector2 CellSpacing{12, 14};
// Three columns with two gaps of 12 leave (444 - 24) / 3 = 140 for a cell's width, so a change
// here, to the spacing or to CellSize has to keep the three in step.
constexpr Vector2 PageSize{444, 478};
constexpr float TopBarHeight = 120.f;
// Inside a bar of 120 this leaves 12 above and 12 below a centred button.
constexpr float RoundButton = 96.f;
// How far the counter's middle stands above the point over the manikins.
constexpr float CounterRaise = 118.f;

// Runs from 0 at t = 0 to 1 at t = 1 but passes 1 on the way and settles back: t = 0.5 already
// gives about 1.09. Callers must clamp t to that range themselves, since nothing here does, and
// must allow for results above 1.
float EaseOutBack(float t) {
    constexpr float c1 = 1.70158f;
    constexpr float c3 = c1 + 1.f;
    const float u = t - 1.f;
    return 1.f + c3 * u * u * u + c1 * u * u;
}

// A pill that offers something for a rewarded video: the video mark (a spinner in its place
// while no video is ready) and the label; the challenge look of availability on it.
struct ChallengeVideoButton {
    KnitButton parts;
    UIWidgetAdsAvailabilityChallenge* availability = nullptr;
};
ChallengeVideoButton VideoButton(RectLayout* rect, const std::string& text, Color yarn, int textSize,
                                 const KnitGlyph* extraGlyph = nullptr) {
    // A named local because PillButton takes the glyph by address; the extra glyph is passed by
    // pointer in the same way.
    const KnitGlyph video = KnitGlyph::Video;
    ChallengeVideoButton made;
    made.parts = PillButton(rect, text, yarn, UIStyle::Wool, textSize, nullptr, &video);
    const RectLayout* icon = made.parts.glyph->GetGameObject()->GetComponent<RectLayout>();
    // Copies the video mark's anchors, pivot, position and size, so the spinner lands exactly on
    // it whatever the pill's size. It must follow PillButton, which creates the mark.
    GameObject* spinner = Glyph(Rect(made.parts.object, "Spinner", icon->AnchorMin(), icon->AnchorMax(), icon->Pivot(),
                                     icon->AnchoredPosition(), icon->SizeDelta()),
                                KnitGlyph::Spinner, UIStyle::Wool, yarn)
                              ->GetGameObject();
    // Starts hidden, with the video mark showing, until the availability widget changes them.
    spinner->SetActive(false);
    if (extraGlyph) {
        // The extra picture is measured from the pill's height: a height of 48 gives a 24 by 24
        // picture, 14.4 in from the right edge. SizeDelta must therefore be the real height, which
        // it is for a placed rect but not for a stretched one.
        const float h = rect->SizeDelta().y;
        Glyph(Rect(made.parts.object, "Extra", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-h * 0.3f, 0}, {h * 0.5f, h * 0.5f}),
              *extraGlyph, Brass, UIStyle::AccentDark);
    }
    made.availability = made.parts.object->AddComponent<UIWidgetAdsAvailabilityChallenge>();
    // The label, the mark and the spinner go over together, so the widget can change the whole
    // look of the button at once.
    made.availability->SetParts(
        {made.parts.button, {made.parts.label}, made.parts.glyph->GetGameObject(), spinner, InactiveText});
    return made;
}

GameObject* Cat(GameObject* parent, const char* name, Vector2 position, float size) {
    // Centred on the parent and square; size serves as both width and height.
    GameObject* cat = Place(parent, name, {0.5f, 0.5f}, position, {size, size})->GetGameObject();
    cat->AddComponent<LoadingCatGraphic>();
    return cat;
}

// The two pictures a failed or completed cell shows one of: the cat, or a ball of its yarn.
std::vector<GameObject*> CatIcons(GameObject* content, Color ballYarn) {
    GameObject* cat = Cat(content, "CatIcon_0", {0, 8}, 66);
    GameObject* ball = Glyph(Place(content, "CatIcon_1", {0.5f, 0.5f}, {0, 8}, {56, 56}), KnitGlyph::Yarn, ballYarn,
                             UIStyle::AccentDark)
                           ->GetGameObject();
    // Both start hidden, and the cell's widget receives them as one list with the cat first.
    cat->SetActive(false);
    ball->SetActive(false);
    return {cat, ball};
}

// The limit counter's badge: caption and value on a knitted plate that swells near the end.
UIWidgetChallengeBadgePulse* CounterBadge(GameObject* parent, const char* name, const char* caption, const char* term,
                                          Engine::Text** value) {
    // Two nested objects: the holder is what gets switched on and off as a whole and carries the
    // pulse, while the badge inside is the part handed to it to animate. The value label goes back
    // through the last parameter, which is written unchecked and so must not be null.
    GameObject* holder = Stretch(parent, name)->GetGameObject();
    GameObject* badge = Place(holder, "Badge", {0.5f, 0.5f}, {0, 0}, {170, 84})->GetGameObject();
    KnitPatchGraphic* underlay = Patch(badge, UIStyle::Wool, 4, 0.5f);
    underlay->SetRimShare(0.05f);
    Engine::Text* captionText =
        Localize(Label(Place(badge, "Caption", {0.5f, 1.f}, {0, -20}, {150, 26}), caption, 20, UIStyle::InkSoft, true), term);
    *value = Label(Place(badge, "Value", {0.5f, 0.f}, {0, 30}, {150, 44}), "", 38, UIStyle::Ink, true);
    auto* pulse = holder->AddComponent<UIWidgetChallengeBadgePulse>();
    pulse->SetParts({underlay, UIStyle::Wool, UIStyle::Accent, {captionText, *value}, UIStyle::Ink, UIStyle::Wool, badge});
    return pulse;
}

}  // namespace

// ---- the pieces shared with the ladder --------------------------------------------------------

GameObject* WoolCard(GameObject* parent, Vector2 position, Vector2 size) {
    // Centred in its parent. The ribbon, buttons and pages are anchored to the card's own edges,
    // so they follow when it is moved or resized.
    GameObject* card = Place(parent, "Card", {0.5f, 0.5f}, position, size)->GetGameObject();
    Patch(card, UIStyle::Wool, 18, 0.08f)->SetRimShare(0.016f);
    return card;
}

void Ribbon(GameObject* card, Color yarn, const char* text, const char* term) {
    // Anchored to the middle of the card's top edge, so half of its 86 stands above the card and
    // 43 hangs over it. Content placed below has to leave that much free.
    GameObject* ribbon = Place(card, "Ribbon", {0.5f, 1.f}, {0, 0}, {380, 86})->GetGameObject();
    Patch(ribbon, yarn, 3, 0.5f);
    // The given text is what the label starts with; term is the key Localize works from.
    Localize(Label(Place(ribbon, "Title", {0.5f, 0.5f}, {0, 2}, {340, 64}), text, 40, UIStyle::Wool, true), term);
}

// Lays out ribbon, pages, dots, arrows and close button, and returns them without a click bound.
// The caller supplies the cell builder and connects the buttons to its own widget.
PagedCard BuildPagedCard(GameObject* content, Color yarn, const char* title, const char* term,
                         GameObject::Factory buildCell) {
    PagedCard made;
    made.card = WoolCard(content, {0, -20}, {500, 760});
    Ribbon(made.card, yarn, title, term);

    // The middle lies 330 under the card's top, so the 478 high pages run from 91 to 569 down:
    // clear of the ribbon above, and of the arrows, whose tops are at 668 of 760.
    RectLayout* viewport = Place(made.card, "Pages", {0.5f, 1.f}, {0, -330}, PageSize);
    // Cuts off the pages that lie beside the viewport, which would otherwise be drawn across the
    // card and past it.
    viewport->GetGameObject()->AddComponent<Engine::RectMask>();
    // Starts with no width at the viewport's left edge, pivot on that edge and height stretched,
    // so the row of pages grows to the right.
    RectLayout* pagesContent = Rect(viewport->GetGameObject(), "Content", {0.f, 0.f}, {0.f, 1.f}, {0.f, 0.5f}, {0, 0}, {0, 0});
    auto* pages = pagesContent->GetGameObject()->AddComponent<Engine::GridLayout>();
    pages->SetCellSize(PageSize);
    pages->SetConstraint(Engine::GridConstraint::FixedColumnCount);
    made.pagesContent = pagesContent->GetGameObject();
    made.counter = Place(made.card, "Dots", {0.5f, 0.f}, {0, 60}, {200, 24})->GetGameObject()->AddComponent<DynamicPagesCounter>();
    made.grid = viewport->GetGameObject()->AddComponent<UIWidgetGridToFill>();
    // Builds an empty page of three columns, filled from the top. It captures nothing, so it can
    // be kept and called after this function has returned.
    auto buildPage = [](GameObject* parent) {
        GameObject* page = GameObject::Create("Page", parent);
        RectLayout::Ensure(*page)->SetSizeDelta(PageSize);
        auto* grid = page->AddComponent<Engine::GridLayout>();
        grid->SetCellSize(CellSize);
        grid->SetSpacing(CellSpacing);
        grid->SetConstraint(Engine::GridConstraint::FixedColumnCount);
        grid->SetConstraintCount(3);
        grid->SetChildAlignment(Engine::TextAnchor::UpperCenter);
        return page;
    };
    // buildCell is moved away here and must not be used below. The page builder, the content and
    // the dots go to the same widget, which does the filling.
    made.grid->Setup(buildPage, std::move(buildCell), pagesContent, nullptr, made.counter);

    // The arrows share the dots' height, 60 above the card's bottom. The dots span -100 to 100 and
    // an 84 wide arrow at 170 starts at 128, which leaves 28 between them. The lambda borrows the
    // locals by reference and is used just in the two calls below.
    auto arrow = [&](const char* name, const char* text, float x) {
        return PillButton(Place(made.card, name, {0.5f, 0.f}, {x, 60}, {84, 64}), text, yarn, UIStyle::Wool, 40);
    };
    made.previous = arrow("PreviousPage", "<", -170);
    made.next = arrow("NextPage", ">", 170);
    // Sits on the top right corner: with its centre 30 in and 4 down, half its size of 68 reaches
    // 4 past the card's right edge and 30 above the top.
    made.close = IconButton(Place(made.card, "CloseButton", {1.f, 1.f}, {-30, -4}, {68, 68}), KnitGlyph::Close,
                            UIStyle::Accent, UIStyle::Wool);
    return made;
}

// ---- the challenges panel ---------------------------------------------------------------------

GameObject* BuildCell(GameObject* page) {
    // Builds the contents of all four states into the cell at once; the item widget shows the one
    // that fits the challenge. Nothing here knows which challenge the cell will stand for, which
    // is why the number and level labels are empty.
    GameObject* cell = GameObject::Create("Cell", page);
    RectLayout::Ensure(*cell)->SetSizeDelta(CellSize);
    UIWidgetChallengeItem::Parts parts;

    // Made first so that it lies beneath everything else in the cell.
    GameObject* underlay = Stretch(cell, "NotEnteredUnderlay")->GetGameObject();
    Patch(underlay, UIStyle::Stitch, 6, 0.3f)->SetRimShare(0.04f);
    parts.goNotEnteredUnderlay = underlay;

    // Failed and completed cells wear their own yarn, under the number.
    GameObject* failed = Stretch(cell, "ContentFailed")->GetGameObject();
    Patch(failed, FailedYarn, 6, 0.3f)->SetRimShare(0.04f);
    GameObject* completed = Stretch(cell, "ContentCompleted")->GetGameObject();
    Patch(completed, CompletedYarn, 6, 0.3f)->SetRimShare(0.04f);

    // A child of the cell and not of a state's content, so the number shows in whichever state the
    // cell is.
    parts.textLevelNumber = Label(Place(cell, "LevelNumber", {0.5f, 1.f}, {0, -26}, {120, 40}), "", 32, UIStyle::Ink, true);

    GameObject* locked = Stretch(cell, "ContentLocked")->GetGameObject();
    Glyph(Place(locked, "Padlock", {0.5f, 0.5f}, {0, 16}, {60, 60}), KnitGlyph::Padlock, UIStyle::InkSoft, UIStyle::Stitch);
    parts.contentLocked = locked;
    // The term for the word that goes with the required level, not the finished text: the number
    // is known later.
    parts.localizedLevel = "LEVEL";
    parts.textRequiredMinLevelIndex =
        Label(Place(locked, "RequiredLevel", {0.5f, 0.f}, {0, 30}, {128, 32}), "", 22, UIStyle::InkSoft, true);

    GameObject* available = Stretch(cell, "ContentAvailable")->GetGameObject();
    Glyph(Place(available, "Star", {0.5f, 0.5f}, {0, 10}, {50, 50}), KnitGlyph::Star, ChallengeYarn, UIStyle::Wool);
    KnitButton playButton = PillButton(Place(available, "PlayButton", {0.5f, 0.f}, {0, 30}, {112, 48}), "", UIStyle::GreenYarn,
                                       UIStyle::Wool, 24);
    Glyph(Place(playButton.object, "Icon", {0.5f, 0.5f}, {3, 1}, {30, 30}), KnitGlyph::Play, UIStyle::Wool, UIStyle::GreenYarn);
    parts.contentAvailable = available;

    // The ball takes the state's colour, the accent for failed cells and green for completed ones.
    parts.catIconsFailed = CatIcons(failed, UIStyle::Accent);
    // Put on both replay buttons as the extra picture beside the video mark; it has to be a local
    // because VideoButton takes its address.
    const KnitGlyph again = KnitGlyph::Restart;
    ChallengeVideoButton replayFailed =
        VideoButton(Place(failed, "ReplayButton", {0.5f, 0.f}, {0, 30}, {112, 48}), "", UIStyle::VideoYarn, 22, &again);
    parts.contentFailed = failed;
    parts.widgetAdsAvailabilityFailed = replayFailed.availability;

    Glyph(Place(completed, "Check", {1.f, 1.f}, {-20, -20}, {34, 34}), KnitGlyph::Check, UIStyle::GreenYarn, UIStyle::Wool);
    parts.catIconsCompleted = CatIcons(completed, UIStyle::GreenYarn);
    ChallengeVideoButton replayCompleted =
        VideoButton(Place(completed, "ReplayButton", {0.5f, 0.f}, {0, 30}, {112, 48}), "", UIStyle::VideoYarn, 22, &again);
    parts.contentCompleted = completed;
    parts.widgetAdsAvailabilityCompleted = replayCompleted.availability;

    // Hides the four contents but not the underlay, so an undressed cell shows its plate and
    // number. A new state's content belongs in this list, or it would show over the others.
    for (GameObject* o : {locked, available, failed, completed}) o->SetActive(false);
    auto* item = cell->AddComponent<UIWidgetChallengeItem>();
    item->SetParts(parts);
    // The clicks can come after the cell has been destroyed, so they hold a handle and test it
    // before use.
    const Engine::Handle<UIWidgetChallengeItem> self(item);
    OnClickFlow(playButton.wrapper, [self]() -> Engine::Task<void> {
        if (self) co_await self->AsyncOnClickedPlay();
    });
    // Failed and completed cells have separate buttons but replay in the same way, so both get one
    // flow.
    for (UIWidgetButtonWrapper* wrapper : {replayFailed.parts.wrapper, replayCompleted.parts.wrapper})
        OnClickFlow(wrapper, [self]() -> Engine::Task<void> {
            if (self) co_await self->AsyncOnClickedReplay();
        });
    return cell;
}

// Joins the shared paged card to the challenges' own widget: the card gives the layout and
// BuildCell the contents, while the widget turns the pages.
GameObject* BuildChallengesPanel(GameObject* parent) {
    const DialogPanel dialog = BuildDialogPanel(parent, ChallengesPanelName, PanelId::ChallengesPanel);
    GameObject* root = dialog.root;
    GameObject* content = dialog.content;
    const PagedCard paged = BuildPagedCard(content, ChallengeYarn, "Challenges", "CHALLENGES", &BuildCell);
    auto* widget = content->AddComponent<UIWidgetChallengesPanel>();
    const Engine::Handle<UIWidgetChallengesPanel> handle(widget);
    // The arrows ask for a step of one page back or forward. What happens at the first and last
    // page is up to TurnPage, as no limit is tested here.
    OnClick(paged.previous.wrapper, [handle] {
        if (handle) handle->TurnPage(-1);
    });
    OnClick(paged.next.wrapper, [handle] {
        if (handle) handle->TurnPage(1);
    });
    // The arrows go in as whole objects and not as buttons, so the widget can act on their
    // visibility.
    widget->SetParts({{paged.grid, paged.pagesContent, paged.counter, paged.previous.object, paged.next.object}});

    const KnitButton& close = paged.close;
    // The close button has three listeners: this component, which is given the main panel to open,
    // the widget's own close, and the analytics handler. Removing one leaves the other two
    // working.
    close.object->AddComponent<UIWidgetOpenPanel>()->SetPanelId(PanelId::MainPanel);
    OnClick(close.wrapper, Call(widget, &UIWidgetChallengesPanel::OnClickedClose));
    auto* analytics = root->AddComponent<ChallengePanelAnalyticsHandler>();
    BindAnalytics(close.object, analytics, &ChallengePanelAnalyticsHandler::OnCloseClicked);

    // The content starts hidden while the root stays on, so components on the root are live before
    // the panel is first opened. The lose and win panels do it differently and use the root itself
    // as content.
    content->SetActive(false);
    root->SetActive(true);
    return root;
}

// ---- the challenge game panel ------------------------------------------------------------------

GamePanelFrame BuildGamePanelFrame(GameObject* parent, const char* name, PanelId id) {
    GamePanelFrame frame;
    auto* root = GameObject::Create(name, parent);
    // Switched off before the components are added, and returned that way: nothing in this
    // function turns the root on again.
    root->SetActive(false);
    RectLayout::Ensure(*root)->StretchToParent();
    auto* panel = root->AddComponent<UIPanel>();
    panel->SetId(id);
    auto* container = root->AddComponent<UIWidgetContainerGameplayChallenge>();

    GameObject* content = Stretch(root, "Content")->GetGameObject();
    GameObject* safeArea = SafeArea(content, "SafeArea");
    // Stretched across the safe area's width and hung from its top edge, so it keeps its height of
    // 120 on any screen.
    GameObject* bar = Rect(safeArea, "TopBar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, TopBarHeight})->GetGameObject();

    // The centre is 24 + 48 = 72 from the left, which leaves a margin of 24; restart mirrors this
    // on the right.
    frame.exit = IconButton(Place(bar, "ExitButton", {0, 0.5f}, {24 + RoundButton * 0.5f, 0}, {RoundButton, RoundButton}),
                            KnitGlyph::Home, UIStyle::Wool, UIStyle::Ink);
    frame.restart =
        IconButton(Place(bar, "RestartButton", {1, 0.5f}, {-24 - RoundButton * 0.5f, 0}, {RoundButton, RoundButton}),
                   KnitGlyph::Restart, UIStyle::Wool, UIStyle::Ink);
    // Rides on the restart button's upper right: the centre is 35 out both ways, and half of 44
    // carries it to 57, 9 past the button's edge at 48.
    GameObject* badge = Place(frame.restart.object, "VideoBadge", {0.5f, 0.5f}, {35, 35}, {44, 44})->GetGameObject();
    Patch(badge, UIStyle::VideoYarn, 2);
    GameObject* adsIcon = Glyph(Place(badge, "AdsIcon", {0.5f, 0.5f}, {0, 0}, {30, 30}), KnitGlyph::Video, UIStyle::Wool,
                                UIStyle::VideoYarn)
                              ->GetGameObject();
    GameObject* spinner = Glyph(Place(badge, "Spinner", {0.5f, 0.5f}, {0, 0}, {28, 28}), KnitGlyph::Spinner,
                                UIStyle::Wool, UIStyle::VideoYarn)
                              ->GetGameObject();
    spinner->SetActive(false);
    frame.restartAvailability = frame.restart.object->AddComponent<UIWidgetAdsAvailabilityChallenge>();
    // The label list is empty because the round button has no text; the mark and spinner on the
    // badge show the state instead.
    frame.restartAvailability->SetParts({frame.restart.button, {}, adsIcon, spinner, InactiveText});

    // Holds back the bar's buttons only: the level below takes moves while transfers run.
    GameObject* blocker = Stretch(bar, "Blocker")->GetGameObject();
    // An image in a clear colour is unseen but still takes the taps meant for what lies under it.
    // It is created after the two buttons, and so covers them; the container gets it to switch on
    // and off.
    auto* blockerImage = blocker->AddComponent<Engine::UIImage>();
    blockerImage->SetColor(Color::Clear());
    container->SetGoBlocker(blocker);

    // The counter just above the manikins, never higher than a little under the bar.
    // The anchor is the point above the manikins' tops; the badges stand over it, clear of the
    // caps.
    RectLayout* counter = Place(safeArea, "Counter", {0.5f, 0.5f}, {0, 0}, {0, 0});
    // Comes to -120 - 118 - 52 = -290. The badges stand 118 higher, with their middle 172 below
    // the top, and half their height of 84 brings the upper edge to 130, which is 10 under the
    // bar.
    RectLayout* maxTop = Place(safeArea, "CounterMaxTop", {0.5f, 1.f}, {0, -TopBarHeight - CounterRaise - 52}, {0, 0});
    GameObject* badges = Place(counter->GetGameObject(), "Badges", {0.5f, 0.5f}, {0, CounterRaise}, {170, 84})->GetGameObject();
    Engine::Text* movesText = nullptr;
    UIWidgetChallengeBadgePulse* movesPulse = CounterBadge(badges, "Moves", "MOVES", "MOVES", &movesText);
    Engine::Text* timeText = nullptr;
    UIWidgetChallengeBadgePulse* timePulse = CounterBadge(badges, "Time", "TIME", "TIME", &timeText);
    // Both counters start hidden. The widgets that own them sit on the parent, which stays on, so
    // they can still run and show the one that matches the challenge's limit.
    movesPulse->GetGameObject()->SetActive(false);
    timePulse->GetGameObject()->SetActive(false);
    badges->AddComponent<UIWidgetChallengeMoves>()->SetParts({movesPulse->GetGameObject(), movesText, movesPulse});
    badges->AddComponent<UIWidgetChallengeTime>()->SetParts({timePulse->GetGameObject(), timeText, timePulse});
    auto* anchor = content->AddComponent<UIWidgetAnchorToManikin>();
    // The counter and its upper limit are both children of the safe area, so their positions can
    // be compared directly.
    anchor->SetParts({safeArea->GetComponent<OffsetSafeArea>(), counter, safeArea->GetComponent<RectLayout>(), maxTop});

    // The root is its own content, so bar, blocker and counters are shown and hidden together.
    panel->SetContent(root);
    frame.root = root;
    frame.safeArea = safeArea;
    frame.badges = badges;
    return frame;
}

GameObject* BuildGamePanel(GameObject* parent) {
    // The frame brings the buttons, the counters and the blocker; what is added here is just what
    // exit and restart do in a plain challenge.
    const GamePanelFrame frame = BuildGamePanelFrame(parent, GamePanelName, PanelId::GameChallengePanel);
    auto* exitWidget = frame.exit.object->AddComponent<UIWidgetExitGameplayChallenge>();
    OnClick(frame.exit.wrapper, Call(exitWidget, &UIWidgetExitGameplayChallenge::OnClicked));
    auto* restartWidget = frame.restart.object->AddComponent<UIWidgetRestartGameplayChallenge>();
    // Restart shares the availability widget that drives the badge, so the click and the picture
    // go by the same state.
    restartWidget->SetWidgetAdsAvailability(frame.restartAvailability);
    const Engine::Handle<UIWidgetRestartGameplayChallenge> restartHandle(restartWidget);
    // Restart is a flow the wrapper can wait for, whereas exit above is a plain call.
    OnClickFlow(frame.restart.wrapper, [restartHandle]() -> Engine::Task<void> {
        if (restartHandle) co_await restartHandle->AsyncOnClickedRestart();
    });
    return frame.root;
}

// ---- the lose panel ---------------------------------------------------------------------------

GameObject* BuildLosePanel(GameObject* parent) {
    const DialogPanel dialog = BuildDialogPanel(parent, LosePanelName, PanelId::ChallengeLosePanel);
    GameObject* root = dialog.root;
    GameObject* content = dialog.content;
    // Shown and hidden whole, so that its widget is on when its record comes.
    dialog.panel->SetContent(root);
    GameObject* window = Stretch(content, "Window")->GetGameObject();
    // Inside a window of its own and not straight in the content, unlike the win card.
    GameObject* card = WoolCard(window, {0, -20}, {460, 560});
    Ribbon(card, UIStyle::Accent, "Challenge failed", "CHALLENGE_FAILED");
    GameObject* plate = Place(card, "Plate", {0.5f, 1.f}, {0, -200}, {230, 200})->GetGameObject();
    Patch(plate, UIStyle::Stitch, 5, 0.5f)->SetRimShare(0.03f);
    Cat(plate, "Cat", {0, 0}, 190);

    // The label is left empty and passed to the widget, which sets what the offer says.
    ChallengeVideoButton more = VideoButton(Place(card, "ContinueButton", {0.5f, 0.f}, {0, 170}, {320, 88}), "",
                                            UIStyle::VideoYarn, 34);
    KnitButton exit =
        PillButton(Place(card, "ExitButton", {0.5f, 0.f}, {0, 70}, {240, 64}), "No, thanks", UIStyle::Stitch, UIStyle::InkSoft, 26);
    Localize(exit.label, "NO_THANKS");

    // Placed on the root, the object that is shown and hidden, which is why the root was made the
    // panel's content above.
    auto* widget = root->AddComponent<UIWidgetChallengePanelLose>();
    widget->SetParts({more.parts.label, more.availability});
    const Engine::Handle<UIWidgetChallengePanelLose> self(widget);
    OnClickFlow(more.parts.wrapper, [self]() -> Engine::Task<void> {
        if (self) co_await self->AsyncOnClickedContinue();
    });
    OnClick(exit.wrapper, Call(widget, &UIWidgetChallengePanelLose::OnClickedExit));
    auto* analytics = root->AddComponent<LoseChallengePanelAnalyticsHandler>();
    // Analytics listens to the same two buttons apart from the widget, so neither depends on the
    // other.
    BindAnalytics(more.parts.object, analytics, &LoseChallengePanelAnalyticsHandler::OnNextClicked);
    BindAnalytics(exit.object, analytics, &LoseChallengePanelAnalyticsHandler::OnNoClicked);

    return root;
}

// ---- the win panel ----------------------------------------------------------------------------

GameObject* BuildWinPanel(GameObject* parent) {
    const DialogPanel dialog = BuildDialogPanel(parent, WinPanelName, PanelId::ChallengeWinPanel);
    GameObject* root = dialog.root;
    GameObject* content = dialog.content;
    // Shown and hidden whole, so that its widget is on when its record comes.
    dialog.panel->SetContent(root);
    GameObject* card = WoolCard(content, {0, -20}, {460, 600});
    Ribbon(card, UIStyle::GreenYarn, "Victory!", "VICTORY");

    // The chest opens and the coins rise out of it.
    GameObject* box = Place(card, "WinBox", {0.5f, 1.f}, {0, -200}, {190, 190})->GetGameObject();
    // The chest fills the box and the coin is created after it, so the coin is drawn in front as
    // it rises.
    auto* chest = Stretch(box, "Chest")->GetGameObject()->AddComponent<KeyChestGraphic>();
    chest->SetPicture(KeyChestPicture::Chest);
    // The pictures are decoration and take no taps; the coin is treated the same way.
    chest->SetRaycastTarget(false);
    GameObject* coin = Place(box, "Coin", {0.5f, 0.5f}, {0, 30}, {80, 80})->GetGameObject();
    auto* coinPicture = coin->AddComponent<KeyChestGraphic>();
    coinPicture->SetPicture(KeyChestPicture::Coin);
    coinPicture->SetRaycastTarget(false);
    const Engine::Handle<KeyChestGraphic> chestHandle(chest);
    const Engine::Handle<GameObject> coinHandle(coin);
    // Sets the whole picture for one moment t from 0 to 1, with no memory of earlier calls. The
    // chest is fully open at t = 0.5. The coin stays hidden until 0.35, then climbs from 10 to 70:
    // at t = 0.675 rise is 0.5 and the height about 75, above its resting place because of the
    // overshoot. The handles guard against a frame played after the objects are gone.
    auto open = [chestHandle, coinHandle](float t) {
        if (KeyChestGraphic* c = chestHandle.Get()) c->SetOpened(std::min(1.f, t * 2.f));
        if (GameObject* o = coinHandle.Get()) {
            const float rise = std::clamp((t - 0.35f) / 0.65f, 0.f, 1.f);
            // Hidden at rise 0, so the coin is not seen in front of the closed chest.
            o->SetActive(rise > 0.f);
            o->GetTransform().SetLocalPosition({0, 10 + 60 * EaseOutBack(rise), 0});
        }
    };
    auto* animator = box->AddComponent<Engine::Animator>();
    // Holds the closed chest: the state's own time is ignored and t is fixed at 0, just as
    // "Opened" fixes it at 1.
    animator->AddState("Idle", 1.f, true, {}, [open](float) { open(0.f); });
    // Plays once for 0.8 and goes on to "Opened", which keeps the last picture. Without that state
    // nothing would hold the chest open.
    animator->AddState(UIWidgetChallengePanelWin::TriggerComplete, 0.8f, false, "Opened", open);
    animator->AddState("Opened", 1.f, true, {}, [open](float) { open(1.f); });
    // The trigger and the state share one name. Starting from any state lets the opening play
    // again on a panel shown before, when the animator still rests in "Opened".
    animator->AddAnyStateTransition(UIWidgetChallengePanelWin::TriggerComplete, UIWidgetChallengePanelWin::TriggerComplete);

    GameObject* reward = Place(card, "Reward", {0.5f, 0.5f}, {0, -40}, {240, 70})->GetGameObject();
    Patch(reward, UIStyle::Stitch, 3, 0.5f);
    Glyph(Place(reward, "Coin", {0.f, 0.5f}, {50, 0}, {50, 50}), KnitGlyph::Coin, Brass, UIStyle::AccentDark);
    Engine::Text* regular = Label(Place(reward, "Text", {0.5f, 0.5f}, {20, 2}, {150, 56}), "", 40, UIStyle::Ink, true);

    // The coin stands on the video button as its extra picture, to show what the video brings.
    const KnitGlyph coinGlyph = KnitGlyph::Coin;
    ChallengeVideoButton more =
        VideoButton(Place(card, "AddCoinsButton", {0.5f, 0.f}, {0, 160}, {300, 84}), "", UIStyle::VideoYarn, 34, &coinGlyph);
    KnitButton collect =
        PillButton(Place(card, "CollectButton", {0.5f, 0.f}, {0, 62}, {240, 70}), "Claim", UIStyle::GreenYarn, UIStyle::Wool, 30);
    Localize(collect.label, "CLAIM");

    auto* widget = root->AddComponent<UIWidgetChallengePanelWin>();
    // The animator goes to the widget, which fires the opening; nothing in this function starts
    // it.
    widget->SetParts({regular, more.parts.label, more.availability, animator});
    const Engine::Handle<UIWidgetChallengePanelWin> self(widget);
    OnClickFlow(more.parts.wrapper, [self]() -> Engine::Task<void> {
        if (self) co_await self->AsyncOnClickedAddCoins();
    });
    // Collecting is a plain call while the video offer above is a flow, since that one has to wait
    // for the video.
    OnClick(collect.wrapper, Call(widget, &UIWidgetChallengePanelWin::OnClickedCollect));
    auto* analytics = root->AddComponent<WinChallengePanelAnalyticsHandler>();
    BindAnalytics(more.parts.object, analytics, &WinChallengePanelAnalyticsHandler::OnGetItClicked);
    BindAnalytics(collect.object, analytics, &WinChallengePanelAnalyticsHandler::OnClaimClicked);

    return root;
}

}  // namespace Woolvane::ChallengesTemplates
