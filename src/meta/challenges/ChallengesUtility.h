#pragma once
// The failure flow of a lost challenge, shared by challenges and new challenges: the banner
// hides, the session pauses at once, the empty panel opens, (when asked) the finish event goes
// out, an interstitial "int_challenge_lose" shows with the loading overlay, and the lose panel
// opens with the challenge's kind rules. Its choice (MessageUIChallengeLoseNextActionSelected)
// decides: Exit runs the caller's exit action; ContinueWithBonus adds the kind's bonus (5 moves
// or 60 seconds) to the challenge, resumes the session and opens the caller's game panel. The
// banner shows again at the end.
//
// One failure flow resolves at a time: while one waits for the player, a further failure is
// ignored (IsResolving), and each flow keeps its own choice, heard only while it waits. A lose
// panel that cannot be shown is logged and the flow takes the exit.
#include <functional>

#include "engine/Object.h"
#include "engine/Task.h"
#include "framework/PanelId.h"
#include "sdk/VideoAdsService.h"

namespace Woolvane {

class ChallengesUtility {
public:
    static constexpr const char* PlacementInterLose = VideoAdsService::PlacementInterChallengeLose;

    // owner: the object the flow is bound to (the calling service).
    static Engine::Task<void> AsyncResolveChallengeFailed(Engine::Object& owner, PanelId gamePanelId,
                                                          bool isSendAnalyticsFinish,
                                                          std::function<void()> actionOnExitSelected);
    // A failure flow has begun and not yet ended.
    static bool IsResolving();
    // The opening of a challenge level, shared too: the manikins pop in with the session paused and the game
    // panel's buttons held (once the panel's input is registered), then the session resumes.
    static Engine::Task<void> AsyncShowLevel();
};

}  // namespace Woolvane
