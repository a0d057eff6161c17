#pragma once
// The application flow as seen by gameplay, screens and features, which cannot reach the flow
// itself: the level progress, the undo steps its configuration grants per rewarded video, the
// rewarded and interstitial advertisements that the game shows with the
// gameplay session paused, and the begin, exit and restart of a level that the screens' buttons
// ask for, and the skip of a level. The flow registers itself under this type while it is loaded.
#include <string>

#include "engine/Task.h"
#include "framework/IService.h"

namespace Woolvane {

// The result of a rewarded advertisement.
struct RewardAdsAns {
    bool IsRewarded = false;
};

// The result of an interstitial advertisement.
struct InterAdsAns {
    bool IsShown = false;
};

class IAppFlow : public virtual IService {
public:
    // The current ordinary level's index, 0-based: the number of completed ordinary levels.
    virtual int CurrentLevelIndex() const = 0;
    // The distinct colours of the current ordinary level (the one the next begin plays; a
    // generated level is made and kept by the asking).
    virtual int CurrentLevelColorsCount() = 0;
    // Undo steps added to the stock for each rewarded advertisement watched for them (the
    // application configuration's rollbacksCountPerRewardedAds).
    virtual int RollbacksCountPerRewardedAds() const = 0;
    // Shows a rewarded advertisement of the placement with the running session paused (and
    // resumed after, when the session was not paused before); answers at once, not rewarded,
    // when no advertisement can be shown.
    virtual Engine::Task<RewardAdsAns> AsyncShowRewarded(std::string placement) = 0;
    // Shows an interstitial of the placement (with the loading overlay before it when asked)
    // in the same way, for the current level; answers at once, not shown, when none can be.
    virtual Engine::Task<InterAdsAns> AsyncShowInterstitial(std::string placement, bool isUseLoadingPopup) = 0;
    // Begins the current level; the game panel opens once its manikins stand.
    virtual Engine::Task<void> AsyncBeginGameplay() = 0;
    // Leaves the running level (kept to resume later) for the main panel's way.
    virtual void ExitGameplay() = 0;
    // Ends the running level and begins it again from its start.
    virtual void RestartGameplay() = 0;
    // Ends the running level as skipped and begins the next one.
    virtual void SkipLevel() = 0;
    // Keeps the running ordinary level (its stacks, counters and undo state) to resume later;
    // nothing for a tutorial or challenge level. Joins the caller's preference transaction, so
    // that a change of the undo stock is kept together with the level it belongs to.
    virtual void SaveGameplaySessionState() = 0;
};

}  // namespace Woolvane
