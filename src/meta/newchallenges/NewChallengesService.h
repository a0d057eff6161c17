#pragma once
// The new-challenge ladder: challenge levels played one rung at a time, only the active rung
// ("NewChallengesActiveLevel", 0-based). The rungs come from one of two configurations, chosen
// by the remote new mode (Together: the together configuration, else the new-challenge one).
//
//   begin      the empty panel, the rung's level built on its preferred layout (a question-layer
//              rung with the extra manikin on offer and its hidden layers), the session with a
//              new-challenge context, the new-challenge game panel (18), the manikins popping in
//              with the session paused and the panel's buttons held
//   win        one store transaction: the active rung + 1, the lock cleared, the generated level
//              dropped, "LeaderPoints" + colours × 2; then the session ends, the banner hides, the
//              win effect, an interstitial "int_new_challenge", the win panel (19) with the
//              points and ten times as many for a video
//   failure    the shared failure flow (ChallengesUtility) over panel 18, its exit ExitGameplay
//   lock       leaving a rung (ExitGameplay) or losing focus during one locks the ladder until
//              now + 600 s ("NewChallengesNextActiveTime", LocalDateTimeJson; empty = no lock)
//              and raises the unseen flag ("NewChallengesHasNotSeenIndicator"); a win or a skip
//              for a video clears the lock. A stored end that does not read counts as no lock;
//              one further than 600 s away (the clock was set back) reads as now + 600 s, and
//              that end is stored in its place
//   indicator  shown once the lock has ended and the ladder panel has not been shown since
//
// A configuration that is not valid (NewChallengesConfig::Problem) is logged at load and keeps
// the ladder closed: IsLadderOpen is false and nothing begins.
//
// A loadable service component beneath the application object; registered under its own type
// from Load to UnLoad. The win and failure handlers are registered from a rung's begin to its
// session's end only.
#include <cstdint>
#include <utility>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/EnumNames.h"
#include "engine/Task.h"
#include "engine/Time.h"
#include "framework/GameplayMessages.h"
#include "framework/ILoadableAppService.h"
#include "framework/IMessageHandler.h"
#include "framework/IService.h"
#include "framework/IUnLoadableAppService.h"
#include "meta/newchallenges/NewChallengesConfig.h"
#include "sdk/VideoAdsService.h"

namespace Woolvane {

enum class NewChallengeLevelState : int32_t { Locked = 0, Active = 1, Completed = 2 };

// ToString gives the state's name ("Active"); "Locked" for a number that names none.
using Engine::ToString;
using Engine::TryParse;

struct ActiveLevelParams {
    int32_t LevelIndex = 0;
    Engine::WallClock::TimePoint NextActiveTime;
};

class NewChallengesService : public Engine::Component,
                             public virtual IService,
                             public ILoadableAppService,
                             public IUnLoadableAppService,
                             public IMessageHandler<Gameplay::GpMessageLevelChallengeCompleted>,
                             public IMessageHandler<Gameplay::GpMessageLevelChallengeFailed> {
public:
    static constexpr int32_t NextTimeDurationInSec = 600;
    static constexpr int32_t RewardBaseLeaderPoints = 2;
    static constexpr int32_t RewardIncreaseLeaderPointsMultiplier = 10;
    static constexpr const char* PlacementInterWin = VideoAdsService::PlacementInterNewChallengeWin;
    static constexpr const char* AssetNewChallenge = "config/NewChallengesConfigNewChallenge.json";
    static constexpr const char* AssetTogether = "config/NewChallengesConfigTogether.json";

    void SetConfigs(NewChallengesConfig newChallenge, NewChallengesConfig together);

    void Load() override;
    void UnLoad() override;

    const NewChallengesConfig& GetChallengesConfig() const;
    bool IsLadderOpen() const { return GetChallengesConfig().IsValid(); }
    ActiveLevelParams GetActiveLevel() const;
    Engine::WallClock::TimePoint GetNextActiveTime() const;
    bool IsLocked() const { return GetNextActiveTime() > Engine::WallClock::Now(); }
    static NewChallengeLevelState GetLevelState(int32_t currentIndex, int32_t activeIndex);

    Engine::Task<void> AsyncBeginGameplay(int32_t index);
    void RestartGameplay();
    void ExitGameplay();
    void EndSession(bool isClearManikins);

    void ScheduleNextTimer();
    void ResetNextTimer();
    static void SetupNextActiveTime(Engine::WallClock::TimePoint time);
    bool IsShowIndicator() const;
    void TryResolveShownIndicator();
    static void ClearCachedGeneratedLevel();
    void DebugClearActiveLevel();

    // The win of a rung of that many colours, kept in one store transaction; the points paid.
    int32_t RecordWin(int32_t manikinColorsCount);
    // The extra points of the win panel's video offer.
    static void GrantIncrease(int32_t points);

    void Handle(const Gameplay::GpMessageLevelChallengeCompleted& message) override;
    void Handle(const Gameplay::GpMessageLevelChallengeFailed& message) override;
    void OnApplicationFocus(bool hasFocus) override;

    void DumpFields(nlohmann::json& fields) const override;

private:
    Engine::Task<void> AsyncEndGameplayWin();
    void RegisterSessionHandlers(bool value);

    NewChallengesConfig _challengesConfigNewChallenge;
    NewChallengesConfig _challengesConfigTogether;
    bool _isSessionHandlersRegistered = false;
};

}  // namespace Woolvane

template <>
struct Engine::EnumNames<Woolvane::NewChallengeLevelState> {
    using NewChallengeLevelState = Woolvane::NewChallengeLevelState;
    static constexpr const char* unknown = "Locked";
    static constexpr std::pair<NewChallengeLevelState, const char*> rows[] = {
        {NewChallengeLevelState::Locked, "Locked"}, {NewChallengeLevelState::Active, "Active"},
        {NewChallengeLevelState::Completed, "Completed"},
    };
};
