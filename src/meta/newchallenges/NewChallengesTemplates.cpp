/*
 * Builds the object trees of the ladder panel, its cells, the game panel and the win panel, and
 * ties their buttons to the widgets that run them. The code keeps no state of its own: a builder
 * creates the objects, attaches a widget and hands it, through SetParts, the pieces that change at
 * run time. From then on the widget switches and fills those pieces, so many labels start empty
 * and many objects start switched off. BuildLadderPanel passes BuildCell on as the maker of its
 * cells, while the game and win panels are built independently of it. Widgets that read their
 * parts on waking need those parts before their panel is switched on.
 */
#include "meta/newchallenges/NewChallengesTemplates.h"

#include <string>
#include <utility>
#include <vector>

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
#include "kit/UIKnitParts.h"
#include "kit/UIWidgetAdsAvailabilityRollback.h"
#include "kit/UIWidgetButtonWrapper.h"
#include "kit/UIWidgetOpenPanel.h"
#include "meta/challenges/ChallengesTemplates.h"
#include "meta/leaderboard/LeaderboardPanelsTemplate.h"
#include "meta/newchallenges/UIWidgetNewChallengeGameplay.h"
#include "meta/newchallenges/UIWidgetNewChallengeItem.h"
#include "meta/newchallenges/UIWidgetNewChallengePanelWin.h"
#include "meta/newchallenges/UIWidgetNewChallengesPanel.h"
#include "ui/menu/LoadingCatGraphic.h"
#include "ui/store/DynamicPagesCounter.h"
#include "ui/store/UIWidgetGridToFill.h"

namespace Woolvane::NewChallengesTemplates {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::RectLayout;
using Engine::Vector2;
using namespace UIKnitParts;

constexpr Color LadderYarn{0.93f, 0.5f, 0.45f, 1.f};
constexpr Color LockedYarn{0.86f, 0.83f, 0.8f, 1.f};
constexpr Color ActiveYarn{1.f, 0.9f, 0.7f, 1.f};
constexpr Color CompletedYarn{0.78f, 0.9f, 0.74f, 1.f};
constexpr Color TimerInk{0.72f, 0.3f, 0.26f, 1.f};


// The keys run from 0 at time 0 up to 1.1 at 0.7 and back to 1 at time 1, so a button scaled by
// this curve overshoots its full size by a tenth and then settles. The last key must stay at 1, or
// the button would rest at another size.
Engine::AnimationCurve PopCurve() {
    return Engine::AnimationCurve({{0.f, 0.f, 0.f, 3.2f}, {0.7f, 1.1f, 0.f, 0.f}, {1.f, 1.f, 0.f, 0.f}});
}

// A content of the cell on its own yarn.
GameObject* Content(GameObject* cell, const char* name, Color yarn) {
    GameObject* content = Stretch(cell, name)->GetGameObject();
    Patch(content, yarn, 6, 0.3f)->SetRimShare(0.04f);
    return content;
}

}  // namespace

// ---- the ladder panel --------------------------------------------------------------------------

GameObject* BuildCell(GameObject* page) {
    // The three state contents are stretched over the same cell and lie on top of each other, so
    // only one may be on at a time. UIWidgetNewChallengeItem::Setup keeps that rule by switching
    // all three on every call.
    GameObject* cell = GameObject::Create("Cell", page);
    RectLayout::Ensure(*cell)->SetSizeDelta(ChallengesTemplates::CellSize);
    UIWidgetNewChallengeItem::Parts parts;

    GameObject* locked = Content(cell, "ContentLocked", LockedYarn);
    // The locked and active contents each have a number label of their own. Both go into
    // numberTexts, and Setup writes the same rung number to both, whichever of them is showing.
    // The completed content is filled separately through textLevelNumber.
    parts.numberTexts.push_back(
        Label(Place(locked, "Number", {0.5f, 1.f}, {0, -26}, {120, 40}), "", 32, UIStyle::InkSoft, true));
    Glyph(Place(locked, "Padlock", {0.5f, 0.5f}, {0, -14}, {58, 58}), KnitGlyph::Padlock, UIStyle::InkSoft, UIStyle::Stitch);
    parts.contentLocked = locked;

    GameObject* active = Content(cell, "ContentActive", ActiveYarn);
    parts.numberTexts.push_back(Label(Place(active, "Number", {0.5f, 1.f}, {0, -26}, {120, 40}), "", 32, UIStyle::Ink, true));
    // The active content holds two alternatives under the shared number: the play button here and
    // the countdown with its skip button below. They are children of the active content, so they
    // show only while it is on too.
    GameObject* available = Stretch(active, "ContentActiveAvailable")->GetGameObject();
    Glyph(Place(available, "Star", {0.5f, 0.5f}, {0, 8}, {48, 48}), KnitGlyph::Star, LadderYarn, UIStyle::Wool);
    KnitButton play = PillButton(Place(available, "PlayButton", {0.5f, 0.f}, {0, 30}, {112, 48}), "", UIStyle::GreenYarn,
                                 UIStyle::Wool, 24);
    Glyph(Place(play.object, "Icon", {0.5f, 0.5f}, {3, 1}, {30, 30}), KnitGlyph::Play, UIStyle::Wool, UIStyle::GreenYarn);
    parts.contentActiveAvailable = available;
    GameObject* timer = Stretch(active, "ContentActiveTimer")->GetGameObject();
    // "10:00" is only a starting text. HandleNextActiveTime writes the real remaining time in the
    // same call that switches the timer on.
    parts.textTimer = Label(Place(timer, "Timer", {0.5f, 0.5f}, {0, 8}, {128, 40}), "10:00", 30, TimerInk, true);
    VideoButton skip = VideoPillButton(Place(timer, "SkipButton", {0.5f, 0.f}, {0, 30}, {120, 48}), "Skip",
                                       UIStyle::VideoYarn, 22);
    Localize(skip.parts.label, "NEW_CHALLENGE_SKIP");
    // The item keeps this so that it can set the ad placement when a countdown starts; no
    // placement is set here.
    parts.widgetAdsAvailabilityActive = skip.availability;
    parts.contentActiveTimer = timer;
    // Both alternatives start off, and Setup does not choose between them. An active cell
    // therefore shows its number alone until HandleNextActiveTime is called, so a caller must
    // follow Setup with that call.
    available->SetActive(false);
    timer->SetActive(false);
    parts.contentActive = active;

    GameObject* completed = Content(cell, "ContentCompleted", CompletedYarn);
    parts.textLevelNumber = Label(Place(completed, "LevelNumber", {0.5f, 1.f}, {0, -24}, {130, 36}), "", 24, UIStyle::Ink, true);
    GameObject* cat = Place(completed, "CatIcon_0", {0.5f, 0.5f}, {0, 2}, {62, 62})->GetGameObject();
    cat->AddComponent<LoadingCatGraphic>();
    GameObject* ball = Glyph(Place(completed, "CatIcon_1", {0.5f, 0.5f}, {0, 2}, {52, 52}), KnitGlyph::Yarn,
                             UIStyle::GreenYarn, UIStyle::AccentDark)
                           ->GetGameObject();
    // The order matters, since Setup picks the picture by rung index modulo this list's size. With
    // two entries, index 0 shows the cat, index 1 the ball and index 2 the cat again. Another
    // picture needs only another entry here.
    parts.completedCatIcons = {cat, ball};
    parts.textSuccess = Label(Place(completed, "Success", {0.5f, 0.f}, {0, 24}, {130, 32}), "", 22, UIStyle::GreenYarn, true);
    Glyph(Place(completed, "Check", {1.f, 1.f}, {-20, -20}, {30, 30}), KnitGlyph::Check, UIStyle::GreenYarn, UIStyle::Wool);
    parts.contentCompleted = completed;

    // A fresh cell shows nothing until Setup turns on the content of its state.
    for (GameObject* o : {locked, active, completed}) o->SetActive(false);
    auto* item = cell->AddComponent<UIWidgetNewChallengeItem>();
    item->SetParts(parts);
    // The click flows hold the item by handle and test it when they start, so a click that comes
    // after the item is gone does nothing. The item's own methods take over from there and do not
    // need the cell after their first wait.
    const Engine::Handle<UIWidgetNewChallengeItem> self(item);
    OnClickFlow(play.wrapper, [self]() -> Engine::Task<void> {
        if (self) co_await self->AsyncOnClickedPlay();
    });
    OnClickFlow(skip.parts.wrapper, [self]() -> Engine::Task<void> {
        if (self) co_await self->AsyncOnClickedSkip();
    });
    return cell;
}

// The dialog comes as a root with a separate content under it. The widget sits on the content, not
// on the root, so switching the content on or off is what wakes the widget or puts it to sleep.
GameObject* BuildLadderPanel(GameObject* parent) {
    const DialogPanel dialog = BuildDialogPanel(parent, LadderPanelName, PanelId::NewChallengesPanel);
    GameObject* root = dialog.root;
    GameObject* content = dialog.content;
    const ChallengesTemplates::PagedCard paged =
        ChallengesTemplates::BuildPagedCard(content, LadderYarn, "Ladder", "NEW_CHALLENGE_TITLE", &BuildCell);
    auto* widget = content->AddComponent<UIWidgetNewChallengesPanel>();
    const Engine::Handle<UIWidgetNewChallengesPanel> handle(widget);
    // Both arrows share TurnPage and differ only in the sign of the step: -1 goes one page back, 1
    // one page on.
    OnClick(paged.previous.wrapper, [handle] {
        if (handle) handle->TurnPage(-1);
    });
    OnClick(paged.next.wrapper, [handle] {
        if (handle) handle->TurnPage(1);
    });
    // The braces fill the parts by position, so the order must match the widget's struct. The
    // previous and next buttons have the same type, and swapping them would still compile.
    widget->SetParts({{paged.grid, paged.pagesContent, paged.counter, paged.previous.object, paged.next.object},
                      {"NEW_CHALLENGE_DONE_0", "NEW_CHALLENGE_DONE_1", "NEW_CHALLENGE_DONE_2"}});

    const KnitButton& close = paged.close;
    // The close button carries an open-panel widget aimed at the main panel, besides the click
    // bound to the ladder widget on the next line.
    close.object->AddComponent<UIWidgetOpenPanel>()->SetPanelId(PanelId::MainPanel);
    OnClick(close.wrapper, Call(widget, &UIWidgetNewChallengesPanel::OnClickedClose));

    // The content goes off only after the widget has its parts, and the root goes on last. The
    // root can then stay active while the content waits to be shown.
    content->SetActive(false);
    root->SetActive(true);
    return root;
}

// ---- the game panel ----------------------------------------------------------------------------

GameObject* BuildGamePanel(GameObject* parent) {
    // The shared frame brings the bar, the buttons and the badge holder. Only the widgets
    // particular to this challenge are added here: exit, restart and the question badge.
    const ChallengesTemplates::GamePanelFrame frame =
        ChallengesTemplates::BuildGamePanelFrame(parent, GamePanelName, PanelId::GameNewChallengePanel);
    auto* exitWidget = frame.exit.object->AddComponent<UIWidgetExitGameplayNewChallenge>();
    OnClick(frame.exit.wrapper, Call(exitWidget, &UIWidgetExitGameplayNewChallenge::OnClicked));
    auto* restartWidget = frame.restart.object->AddComponent<UIWidgetRestartGameplayNewChallenge>();
    // This also sets the restart placement on the button's availability widget, so the button and
    // the video it asks for use the same placement.
    restartWidget->SetWidgetAdsAvailability(frame.restartAvailability);
    const Engine::Handle<UIWidgetRestartGameplayNewChallenge> restartHandle(restartWidget);
    OnClickFlow(frame.restart.wrapper, [restartHandle]() -> Engine::Task<void> {
        if (restartHandle) co_await restartHandle->AsyncOnClickedRestart();
    });

    // A question-layer rung wears a badge of hidden yarn where a moves rung counts its moves.
    GameObject* questions = Stretch(frame.badges, "Questions")->GetGameObject();
    GameObject* badge = Place(questions, "Badge", {0.5f, 0.5f}, {0, 0}, {120, 84})->GetGameObject();
    Patch(badge, LadderYarn, 4, 0.5f)->SetRimShare(0.05f);
    Label(Place(badge, "Mark", {0.5f, 0.5f}, {0, 2}, {100, 70}), "?", 56, UIStyle::Wool, true);
    // The badge stays off until the content widget's OnEnable finds a question-layer rung.
    questions->SetActive(false);
    // The widget sits on the parent of the badge, because it must be enabled to switch the badge
    // on; on the badge itself it would never wake. The second list is empty, so this widget hides
    // nothing for a question-layer rung.
    frame.badges->AddComponent<UIWidgetNewChallengeQuestionLayersContent>()->SetParts({questions}, {});
    return frame.root;
}

// ---- the win panel -----------------------------------------------------------------------------

GameObject* BuildWinPanel(GameObject* parent, std::function<float()> skipAdDelay) {
    GameObject* root = Stretch(parent, WinPanelName)->GetGameObject();
    // Switched off before any component is added, so that the widgets do not wake before SetParts
    // has run at the end.
    root->SetActive(false);
    auto* panel = root->AddComponent<UIPanel>();
    panel->SetId(PanelId::NewChallengeWinPanel);
    // The root is its own content here, unlike in the ladder panel, so the whole panel, backdrop
    // included, goes on and off as one.
    panel->SetContent(root);
    Blocker(root, "Backdrop", UIStyle::Backdrop);
    GameObject* safe = SafeArea(root, "SafeArea");
    constexpr Vector2 CardSize{510, 860};
    GameObject* card = ChallengesTemplates::WoolCard(safe, {0, -32}, CardSize);
    const Leaderboard::LeaderboardPanelsTemplate::Climb climb = Leaderboard::LeaderboardPanelsTemplate::BuildClimb(card);

    // The buttons are laid out downwards from here, 20 below the earned block, so they follow if
    // that block's bottom moves.
    constexpr float ButtonsTop = Leaderboard::LeaderboardPanelsTemplate::EarnedBottom + 20;
    // The increase and continue buttons share one position, 44 below ButtonsTop, and both start
    // off; showing them together would overlap them. The skip link sits 80 lower, at 124, and can
    // be shown with either. "+0" is a starting text, and its label is handed to the widget.
    VideoButton increase =
        VideoPillButton(Place(card, "IncreaseButton", {0.5f, 1.f}, {0, -ButtonsTop - 44}, {320, 88}), "+0", UIStyle::VideoYarn, 36);
    Glyph(Place(increase.parts.object, "Cup", {1.f, 0.5f}, {-40, 0}, {44, 44}), KnitGlyph::Star, UIStyle::Wool,
          UIStyle::VideoYarn);
    increase.parts.object->SetActive(false);

    RectLayout* skipRect = Place(card, "SkipButton", {0.5f, 1.f}, {0, -ButtonsTop - 124}, {220, 44});
    // The link has only text to show, so a fully clear image serves as the button's target graphic
    // and gives it an area of 220 by 44.
    auto* skipHit = skipRect->GetGameObject()->AddComponent<Engine::UIImage>();
    skipHit->SetColor(Color::Clear());
    auto* skipButton = skipRect->GetGameObject()->AddComponent<Engine::Button>();
    skipButton->SetTargetGraphic(skipHit);
    UIWidgetButtonWrapper* skipWrapper = WrapButton(skipButton);
    Localize(Label(Stretch(skipRect->GetGameObject(), "Label"), "No, thanks", 24, UIStyle::InkSoft, true), "NO_THANKS");
    skipRect->GetGameObject()->SetActive(false);

    KnitButton next = PillButton(Place(card, "ContinueButton", {0.5f, 1.f}, {0, -ButtonsTop - 44}, {300, 84}), "Continue",
                                 UIStyle::GreenYarn, UIStyle::Wool, 34);
    Localize(next.label, "CONTINUE");
    next.object->SetActive(false);

    auto* widget = root->AddComponent<UIWidgetNewChallengePanelWin>();
    UIWidgetNewChallengePanelWin::Parts parts;
    parts.widgetLeaderboardSpinner = climb.spinner;
    parts.widgetEarnedContainer = climb.earned;
    parts.buttonContinue = next.button;
    parts.buttonIncrease = increase.parts.button;
    parts.increaseAvailability = increase.availability;
    parts.buttonCurve = PopCurve();
    parts.goButtonSkip = skipRect->GetGameObject();
    parts.textIncreasedLeaderPoints = increase.parts.label;
    // The delay is handed over as a function, not a number, so its value is worked out when the
    // widget calls it. Both skipAdDelay and parts are moved from here on and must not be read
    // again.
    parts.skipAdDelay = std::move(skipAdDelay);
    widget->SetParts(std::move(parts));
    const Engine::Handle<UIWidgetNewChallengePanelWin> self(widget);
    OnClickFlow(increase.parts.wrapper, [self]() -> Engine::Task<void> {
        if (self) co_await self->AsyncOnClickedIncrease();
    });
    OnClick(skipWrapper, Call(widget, &UIWidgetNewChallengePanelWin::OnClickedSkip));
    OnClick(next.wrapper, Call(widget, &UIWidgetNewChallengePanelWin::OnClickedContinue));
    return root;
}

}  // namespace Woolvane::NewChallengesTemplates
