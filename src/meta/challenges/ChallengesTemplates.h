#pragma once
// The challenges' screens in the game's knitted look:
//
//   ChallengesPanel (9)       a wool card under the purple ribbon: a page of nine cells (one
//                             page showing), the page arrows and dots, the close button
//     .../Content/Card/{CloseButton, Pages/Content/Page/Cell_i, PreviousPage, NextPage, Dots}
//   cell                      the plain underlay, the number, and one content per state: locked
//                             (padlock, unlock level), available (play), failed and completed
//                             (their yarn, two cat pictures, the replay for a video)
//   GameChallengePanel (10)   around the level: the top bar with exit and restart (for a video),
//                             a blocker over that bar only, and the counter (moves, or time)
//                             standing above the manikins with its pulsing badge
//     .../Content/SafeArea/{TopBar/{ExitButton, RestartButton}, Counter/{Moves, Time}}
//   ChallengeLosePanel (12)   the card with the cat, the continue offer for a video and
//                             "No, thanks"
//     .../Content/Card/{ContinueButton, ExitButton}
//   ChallengeWinPanel (11)    the card with the opening chest, the coins, "Claim" and the extra
//                             coins for a video
//     .../Content/Card/{CollectButton, AddCoinsButton}
//
// Each builder puts its panel under the canvas, registered under its panel id, switched off so
// that its widgets wake with their parts in place.
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "framework/PanelId.h"
#include "kit/UIKnitParts.h"
#include "meta/challenges/UIWidgetAdsAvailabilityChallenge.h"

namespace Woolvane {
class DynamicPagesCounter;
class UIWidgetGridToFill;
}  // namespace Woolvane

namespace Woolvane::ChallengesTemplates {

inline constexpr const char* ChallengesPanelName = "ChallengesPanel";
inline constexpr const char* GamePanelName = "GameChallengePanel";
inline constexpr const char* LosePanelName = "ChallengeLosePanel";
inline constexpr const char* WinPanelName = "ChallengeWinPanel";

Engine::GameObject* BuildChallengesPanel(Engine::GameObject* parent);
Engine::GameObject* BuildCell(Engine::GameObject* page);

// The pieces the challenge panels and the ladder are made of: the wool card, the ribbon across its
// top edge, and the paged card of the challenges panel and the ladder panel (the card under its
// ribbon, nine cells a page made by buildCell behind a mask, the page dots, the page arrows and the
// close button; the caller wires the buttons).
inline constexpr Engine::Vector2 CellSize{140, 150};
Engine::GameObject* WoolCard(Engine::GameObject* parent, Engine::Vector2 position, Engine::Vector2 size);
void Ribbon(Engine::GameObject* card, Engine::Color yarn, const char* text, const char* term);
struct PagedCard {
    Engine::GameObject* card = nullptr;
    UIWidgetGridToFill* grid = nullptr;
    Engine::GameObject* pagesContent = nullptr;
    DynamicPagesCounter* counter = nullptr;
    UIKnitParts::KnitButton previous;
    UIKnitParts::KnitButton next;
    UIKnitParts::KnitButton close;
};
PagedCard BuildPagedCard(Engine::GameObject* content, Engine::Color yarn, const char* title, const char* term,
                         Engine::GameObject::Factory buildCell);
Engine::GameObject* BuildGamePanel(Engine::GameObject* parent);

// The game panel's frame, shared with the new challenges' game panel: the top bar's exit and
// restart (its video mark polled by restartAvailability; neither button wired), the blocker
// (the panel's IUIWidgetInput) and the limit counters over the manikins, on Badges.
struct GamePanelFrame {
    Engine::GameObject* root = nullptr;
    Engine::GameObject* safeArea = nullptr;
    Engine::GameObject* badges = nullptr;
    UIKnitParts::KnitButton exit;
    UIKnitParts::KnitButton restart;
    UIWidgetAdsAvailabilityChallenge* restartAvailability = nullptr;
};
GamePanelFrame BuildGamePanelFrame(Engine::GameObject* parent, const char* name, PanelId id);
Engine::GameObject* BuildLosePanel(Engine::GameObject* parent);
Engine::GameObject* BuildWinPanel(Engine::GameObject* parent);

}  // namespace Woolvane::ChallengesTemplates
