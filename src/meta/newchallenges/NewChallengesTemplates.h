#pragma once
// The new-challenge ladder's screens in the game's knitted look:
//
//   NewChallengesPanel (17)      a wool card under the coral ribbon: a page of nine rungs (one
//                                page showing), the page arrows and dots, the close button
//     .../Content/Card/{CloseButton, Pages/Content/Page_p/Cell_<rung>, PreviousPage, NextPage, Dots}
//   cell                         one content per state: ContentLocked (padlock, number),
//                                ContentActive (number; ContentActiveAvailable/PlayButton, or
//                                ContentActiveTimer/{Timer, SkipButton}), ContentCompleted
//                                (level, cat or ball, praise)
//   GameNewChallengePanel (18)   the challenge game panel's frame: the top bar with exit and
//                                restart (for a video), the moves counter, and the question
//                                badge of a question-layer rung
//     .../Content/SafeArea/{TopBar/{ExitButton, RestartButton}, Counter/Badges/{Moves, Questions}}
//   NewChallengeWinPanel (19)    the card with the league, the climb strip, the you-earned block,
//                                the increase for a video, the skip link and the continue button
//     .../SafeArea/Card/{Strip, Earned, IncreaseButton, SkipButton, ContinueButton}
//
// Each builder puts its panel under the canvas, registered under its panel id, switched off so
// that its widgets wake with their parts in place. The win panel's skip link waits skipAdDelay.
#include <functional>

#include "engine/GameObject.h"

namespace Woolvane::NewChallengesTemplates {

inline constexpr const char* LadderPanelName = "NewChallengesPanel";
inline constexpr const char* GamePanelName = "GameNewChallengePanel";
inline constexpr const char* WinPanelName = "NewChallengeWinPanel";

Engine::GameObject* BuildLadderPanel(Engine::GameObject* parent);
Engine::GameObject* BuildCell(Engine::GameObject* page);
Engine::GameObject* BuildGamePanel(Engine::GameObject* parent);
Engine::GameObject* BuildWinPanel(Engine::GameObject* parent, std::function<float()> skipAdDelay);

}  // namespace Woolvane::NewChallengesTemplates
