#pragma once
// The challenges: hand-made levels with a move or a time limit (ChallengesConfig), unlocked one
// by one by the main progress, played in the ordinary gameplay session with a challenge context;
// they never change the main progress.
//
//   state      Locked while the main progress is below the challenge's unlock level, else
//              Completed once won, Failed once begun and not won (also while first played),
//              Available otherwise
//   record     "EnteredChallenges": every challenge begun, in the order first begun, with whether
//              it was won, [{"Index":0,"IsCompleted":true},...]; written whole after each change.
//              A stored text that does not read is logged: the records that read are kept, the
//              rest dropped, and the challenges start from what was kept
//   badge      HasAvailableNotSeenLevels: a challenge unlocked since the challenges panel was
//              last shown ("LevelWhenChallengesLastOpened" < unlock level <= progress)
//   begin      the record, the level built on its preferred layout, the session with a new
//              challenge context, the challenge game panel, the manikins popping in with the
//              session paused and the panel's buttons held
//   win        the record marked completed together with the coins owed for it
//              ("PendingChallengeWinReward", the challenge's index, -1 when none), the finish
//              events, the session ended, the win effect, an interstitial "int_challenge_win",
//              the win panel; the panel's payout (GrantWin) pays the coins and clears what is
//              owed together, once. Coins still owed at start (the game ended on the win panel)
//              or at the next win are paid at the regular rate, with a log line
//   failure    the shared failure flow (ChallengesUtility); its exit leaves for the challenges
//              panel
//   restart, exit, and the pause of a running, unpaused time challenge when the game loses
//              focus (the pause popup shows; its continue resumes)
//
// A loadable service component beneath the application object; registered under its own type
// from Load to UnLoad. The win and failure handlers are registered from a challenge's begin to
// its session's end only.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/EnumNames.h"
#include "engine/Task.h"
#include "framework/GameplayMessages.h"
#include "framework/ILoadableAppService.h"
#include "framework/IMessageHandler.h"
#include "framework/IService.h"
#include "framework/IUnLoadableAppService.h"
#include "framework/UIMessages.h"
#include "meta/challenges/ChallengesConfig.h"
#include "sdk/VideoAdsService.h"

namespace Woolvane {

enum class ChallengeLevelState : int32_t { Locked = 0, Available = 1, Failed = 2, Completed = 3 };

// ToString gives the state's name ("Failed"); "Locked" for a number that names none.
using Engine::ToString;
using Engine::TryParse;

class ChallengesService : public Engine::Component,
                          public virtual IService,
                          public ILoadableAppService,
                          public IUnLoadableAppService,
                          public IMessageHandler<Gameplay::GpMessageLevelChallengeCompleted>,
                          public IMessageHandler<Gameplay::GpMessageLevelChallengeFailed>,
                          public IMessageHandler<UIMessages::MessageUIPausePopupClickedContinue> {
public:
    static constexpr const char* PlacementInterWin = VideoAdsService::PlacementInterChallengeWin;

    struct EnteredLevel {
        int32_t Index = 0;
        bool IsCompleted = false;
        bool operator==(const EnteredLevel&) const = default;
    };

    void SetConfig(ChallengesConfig config) { _config = std::move(config); }

    void Load() override;
    void UnLoad() override;

    const std::vector<ChallengeConfigEntry>& ChallengesList() const { return _config.ConfigList; }
    ChallengeLevelState GetLevelState(int32_t index) const;
    bool TryGetEnteredLevel(int32_t levelIndex, EnteredLevel& resultLevel) const;
    int32_t GetFirstAvailableLevelIndex() const;
    bool HasAvailableNotSeenLevels() const;
    const std::vector<EnteredLevel>& EnteredLevels() const { return _cachedEnteredLevels; }

    Engine::Task<void> AsyncBeginGameplay(int32_t index);
    void RestartGameplay();
    void ExitGameplay();
    void EndSession(bool isClearManikins);
    // The win of challenge index: its record completed and its coins owed, together.
    void RecordWin(int32_t index);
    // The won challenge's payout: the coins and the end of what is owed, together; false (and
    // logged, nothing paid) when nothing is owed for that challenge.
    bool GrantWin(int32_t index, int32_t coins);
    void ClearEnterLevels();
    void SaveEnteredLevels();

    // The stored record as far as it reads; what does not is logged and left out.
    static std::vector<EnteredLevel> ReadEnteredLevels(const std::string& text);

    void Handle(const Gameplay::GpMessageLevelChallengeCompleted& message) override;
    void Handle(const Gameplay::GpMessageLevelChallengeFailed& message) override;
    void Handle(const UIMessages::MessageUIPausePopupClickedContinue& message) override;
    void OnApplicationFocus(bool hasFocus) override;

    void DumpFields(nlohmann::json& fields) const override;

private:
    Engine::Task<void> AsyncEndGameplayWin();
    int32_t MainProgress() const;
    // Coins a won challenge left owed, paid at the regular rate (inside the caller's scope).
    static void PayOutstanding(const char* when);
    void RegisterSessionHandlers(bool value);

    ChallengesConfig _config;
    std::vector<EnteredLevel> _cachedEnteredLevels;
    bool _isSessionHandlersRegistered = false;
};

}  // namespace Woolvane

template <>
struct Engine::EnumNames<Woolvane::ChallengeLevelState> {
    using ChallengeLevelState = Woolvane::ChallengeLevelState;
    static constexpr const char* unknown = "Locked";
    static constexpr std::pair<ChallengeLevelState, const char*> rows[] = {
        {ChallengeLevelState::Locked, "Locked"}, {ChallengeLevelState::Available, "Available"},
        {ChallengeLevelState::Failed, "Failed"}, {ChallengeLevelState::Completed, "Completed"},
    };
};
