/*
 * Takes a rung from begin to win, failure or exit, and keeps the timed lock between tries.
 * Beginning builds the level, starts a session whose context marks it as a new challenge, and
 * registers the message handlers that lead to the win or failure flow. Progress, lock and
 * indicator live in saves rather than fields, so they outlast the service, and both configurations
 * share them. The other flows find their rung through RunningRung, so whatever they need from it
 * must be read before EndSession clears the context.
 */
#include "meta/newchallenges/NewChallengesService.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <memory>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/Routine.h"
#include "framework/GameplaySession.h"
#include "framework/MessageExt.h"
#include "framework/PrefsTransaction.h"
#include "framework/Saves.h"
#include "framework/ServiceLocator.h"
#include "framework/SessionContext.h"
#include "framework/UI.h"
#include "framework/services/IAppFlow.h"
#include "framework/services/IBannerAdsService.h"
#include "framework/services/IRemoteConfigSwitches.h"
#include "framework/services/IWinFxService.h"
#include "gameplay/grid/LevelGridService.h"
#include "gameplay/manikin/ILevelBuilder.h"
#include "gameplay/rules/LevelConfigExt.h"
#include "meta/challenges/ChallengeTypeUtility.h"
#include "meta/challenges/ChallengesUtility.h"
#include "meta/newchallenges/LocalDateTimeJson.h"
#include "meta/newchallenges/NewChallengesLog.h"
#include "meta/newchallenges/UINewChallengeWinData.h"

namespace Woolvane {
namespace {

using Engine::WallClock;
using Gameplay::GpMessageLevelChallengeCompleted;
using Gameplay::GpMessageLevelChallengeFailed;

// Dereferences without a check, so the service must be registered. Where it may be absent, the
// callers here use TryResolve or ask IsRegistered first.
template <class T>
T& Resolve() {
    return *ServiceLocator::Resolve<T>();
}

bool Open(PanelId id, std::shared_ptr<IDataProvider> data = nullptr) {
    UI* ui = UI::Instance();
    return ui && ui->Open(id, std::move(data));
}

// The running session's new-challenge rung, or null.
GameplayChallengeContext* RunningRung() {
    // The pointer returned is borrowed from the session's context and must not be used after
    // EndSession. An ordinary session or another kind of challenge gives null, which makes the
    // callers do nothing.
    if (!ServiceLocator::IsRegistered<GameplaySession>()) return nullptr;
    const SessionContext* context = Resolve<GameplaySession>().GetSessionContext();
    GameplayChallengeContext* challenge = context ? context->ChallengeContext.get() : nullptr;
    return challenge && challenge->IsNewChallenge ? challenge : nullptr;
}

}  // namespace

void NewChallengesService::SetConfigs(NewChallengesConfig newChallenge, NewChallengesConfig together) {
    _challengesConfigNewChallenge = std::move(newChallenge);
    _challengesConfigTogether = std::move(together);
}

// Both configurations are checked, not just the one in use, because GetChallengesConfig chooses
// anew on each call. SetConfigs has to come first, or the check sees empty ones. The service
// registers even if both ladders are closed.
void NewChallengesService::Load() {
    for (const auto& [name, config] : {std::pair{"new-challenge", &_challengesConfigNewChallenge},
                                       std::pair{"together", &_challengesConfigTogether}}) {
        const std::string problem = config->Problem();
        if (!problem.empty()) NewChallengesLog::Warning(std::string("the ") + name + " ladder stays closed: " + problem);
    }
    ServiceLocator::Register<NewChallengesService>(this);
}

void NewChallengesService::UnLoad() {
    RegisterSessionHandlers(false);
    ServiceLocator::UnRegister<NewChallengesService>(this);
}

// Without the switches service the new-challenge configuration is used. A change of mode keeps the
// active rung's number but may give it a different level, as the number is one save for both.
const NewChallengesConfig& NewChallengesService::GetChallengesConfig() const {
    const auto* switches = ServiceLocator::TryResolve<IRemoteConfigSwitches>();
    const bool together = switches && switches->GetNewModeType() == NewModeType::Together;
    return together ? _challengesConfigTogether : _challengesConfigNewChallenge;
}

// ---- the active rung and the lock --------------------------------------------------------------

ActiveLevelParams NewChallengesService::GetActiveLevel() const {
    return {std::max(Saves::NewChallengesActiveLevel().Value(), 0), GetNextActiveTime()};
}

// With no usable stored end this returns the current time, which IsLocked does not count as a
// lock. Though const, it can write the save, when it shortens an end that lies too far ahead.
WallClock::TimePoint NewChallengesService::GetNextActiveTime() const {
    const WallClock::TimePoint now = WallClock::Now();
    const std::string& text = Saves::NewChallengesNextActiveTime().Value();
    if (text.empty()) return now;
    std::string error;
    const std::optional<WallClock::TimePoint> stored = LocalDateTimeJson::Read(text, error);
    if (!stored) {
        NewChallengesLog::Warning("stored lock end " + text + " does not read (" + error + "); the ladder is free");
        return now;
    }
    // A clock set back leaves an end further away than a lock can be: the lock ends a full lock
    // from now, and that end is kept, so that it does not keep moving with the clock.
    const WallClock::TimePoint latest = now + std::chrono::seconds(NextTimeDurationInSec);
    // At 12:00:00 the latest possible end is 12:10:00. A stored 12:09:00 is returned as it is, and
    // so is one already past; a stored 13:00:00 becomes 12:10:00.
    if (*stored <= latest) return *stored;
    NewChallengesLog::Warning("stored lock end " + text + " lies beyond a full lock from now (the clock was set back); "
                              "the lock ends " + std::to_string(NextTimeDurationInSec) + " s from now");
    SetupNextActiveTime(latest);
    return latest;
}

NewChallengeLevelState NewChallengesService::GetLevelState(int32_t currentIndex, int32_t activeIndex) {
    if (currentIndex == activeIndex) return NewChallengeLevelState::Active;
    return currentIndex < activeIndex ? NewChallengeLevelState::Completed : NewChallengeLevelState::Locked;
}

void NewChallengesService::SetupNextActiveTime(WallClock::TimePoint time) {
    Saves::NewChallengesNextActiveTime().SetValue(LocalDateTimeJson::Write(time));
}

// Each call starts a full lock from now, replacing one still running. The flag is raised at the
// start of the lock, so IsShowIndicator must also wait for the end time.
void NewChallengesService::ScheduleNextTimer() {
    PrefsTransaction::Run([] {
        Saves::NewChallengesHasNotSeenIndicator().SetValue(1);
        SetupNextActiveTime(WallClock::Now() + std::chrono::seconds(NextTimeDurationInSec));
    });
    NewChallengesLog::Info("the ladder is locked for " + std::to_string(NextTimeDurationInSec) + " s");
}

void NewChallengesService::ResetNextTimer() {
    PrefsTransaction::Run([] {
        Saves::NewChallengesHasNotSeenIndicator().SetValue(0);
        SetupNextActiveTime(WallClock::Now());
    });
}

bool NewChallengesService::IsShowIndicator() const {
    return GetNextActiveTime() < WallClock::Now() && Saves::NewChallengesHasNotSeenIndicator().Value() > 0;
}

// While the lock still runs this leaves the flag alone, so looking at the ladder early does not
// use up the indicator.
void NewChallengesService::TryResolveShownIndicator() {
    if (IsShowIndicator()) Saves::NewChallengesHasNotSeenIndicator().SetValue(0);
}

void NewChallengesService::ClearCachedGeneratedLevel() { Saves::NewChallengesCachedGeneratedLevel().SetValue(""); }

// ResetNextTimer opens a transaction of its own inside this one, as it does in RecordWin, so both
// rely on PrefsTransaction::Run being allowed to nest.
void NewChallengesService::DebugClearActiveLevel() {
    PrefsTransaction::Run([this] {
        Saves::NewChallengesActiveLevel().SetValue(0);
        ResetNextTimer();
        ClearCachedGeneratedLevel();
    });
}

// A rung of 7 colours pays 7 × 2 = 14 points, and a negative count pays none. The stored rung is
// raised by one whatever rung was played, so this must run once per win.
int32_t NewChallengesService::RecordWin(int32_t manikinColorsCount) {
    const int32_t received = std::max(manikinColorsCount, 0) * RewardBaseLeaderPoints;
    PrefsTransaction::Run([this, received] {
        Saves::NewChallengesActiveLevel().Add(1);
        ResetNextTimer();
        ClearCachedGeneratedLevel();
        Saves::LeaderPoints().Add(received);
    });
    NewChallengesLog::Info("rung won: " + std::to_string(received) + " leader points");
    return received;
}

void NewChallengesService::GrantIncrease(int32_t points) {
    if (points <= 0) return;
    Saves::LeaderPoints().Add(points);
    NewChallengesLog::Info("the video added " + std::to_string(points) + " leader points");
}

// ---- begin, restart, exit, end -----------------------------------------------------------------

Engine::Task<void> NewChallengesService::AsyncBeginGameplay(int32_t index) {
    co_await Engine::BindTo(*this);
    const NewChallengesConfig& config = GetChallengesConfig();
    if (!config.IsValid()) {
        NewChallengesLog::Warning("rung " + std::to_string(index) + " not begun: " + config.Problem());
        co_return;
    }
    Open(PanelId::EmptyPanel);
    // Without a grid service the layouts are null, and a newly generated level keeps layout index
    // -1. The lambda puts off resolving IAppFlow until a generated rung needs the colour count.
    const auto* grid = ServiceLocator::TryResolve<LevelGridService>();
    const std::optional<ChallengeLevelConfigPlain> found = config.GetLevelConfig(
        index, [] { return Resolve<IAppFlow>().CurrentLevelColorsCount(); }, grid ? &grid->LayoutsConfig() : nullptr);
    const ChallengeLevelConfigPlain level = *found;
    const bool isQuestionLayers = level.ChallengeType == ChallengeType::QuestionLayers;
    co_await Resolve<ILevelBuilder>().AsyncBuildLevel(level.LevelConfig, level.LevelGridLayoutIndex, isQuestionLayers);

    auto context = std::make_shared<SessionContext>();
    context->ChallengeContext = std::make_shared<GameplayChallengeContext>();
    GameplayChallengeContext& challenge = *context->ChallengeContext;
    challenge.LevelIndex = index;
    challenge.ChallengeType = level.ChallengeType;
    challenge.MovesCount = level.MovesCount;
    challenge.TimeInSeconds = static_cast<float>(level.TimeInSeconds);
    challenge.ChallengeTypeHelper = ChallengeTypeUtility::CreateGpChallengeTypeHelper(level.ChallengeType);
    // RunningRung looks for this flag: without it the win, failure, restart, exit and focus code
    // would all pass over the session.
    challenge.IsNewChallenge = true;
    // Counted now because RecordWin pays by this number, and the level's configuration is not kept
    // in the context.
    challenge.ManikinColorsCount = LevelConfigExt::GetColorsCount(level.LevelConfig);
    Resolve<GameplaySession>().Begin(context);
    RegisterSessionHandlers(true);
    Open(PanelId::GameNewChallengePanel);

    co_await ChallengesUtility::AsyncShowLevel();
    NewChallengesLog::Info("rung " + std::to_string(index) + " begun");
}

// The index is copied first because EndSession clears the context that rung points into. Unlike
// ExitGameplay this sets no lock, and a generated level stays cached, so the same one is played
// again.
void NewChallengesService::RestartGameplay() {
    const GameplayChallengeContext* rung = RunningRung();
    if (!rung) return;
    const int32_t index = rung->LevelIndex;
    EndSession(true);
    AsyncBeginGameplay(index);
}

// The guard makes a second call harmless: with the session ended, it cannot start the lock afresh.
// The lock is stored before the ladder panel opens, so the panel finds the ladder locked.
void NewChallengesService::ExitGameplay() {
    if (!RunningRung()) return;
    ScheduleNextTimer();
    EndSession(true);
    Open(PanelId::NewChallengesPanel);
}

// A win passes false to keep the manikins on screen during the effect and the interstitial, and
// clears them itself afterwards.
void NewChallengesService::EndSession(bool isClearManikins) {
    GameplaySession& session = Resolve<GameplaySession>();
    session.End();
    session.ClearSessionContext();
    RegisterSessionHandlers(false);
    if (isClearManikins) Resolve<ILevelBuilder>().ClearManikins();
}

// The flag makes repeated calls do nothing, so UnLoad may follow EndSession, and a handler is not
// registered twice.
void NewChallengesService::RegisterSessionHandlers(bool value) {
    if (value == _isSessionHandlersRegistered) return;
    _isSessionHandlersRegistered = value;
    if (value) {
        MessageExt::RegisterHandler<GpMessageLevelChallengeCompleted>(this);
        MessageExt::RegisterHandler<GpMessageLevelChallengeFailed>(this);
    } else {
        MessageExt::UnRegisterHandler<GpMessageLevelChallengeCompleted>(this);
        MessageExt::UnRegisterHandler<GpMessageLevelChallengeFailed>(this);
    }
}

// ---- win and failure ---------------------------------------------------------------------------

void NewChallengesService::Handle(const GpMessageLevelChallengeCompleted&) {
    if (ChallengesUtility::IsResolving()) {
        NewChallengesLog::Warning("a win reported while a failure is being resolved is ignored");
        return;
    }
    AsyncEndGameplayWin();
}

// The win is recorded before the first long wait, so closing the game during the effect or the
// interstitial loses no progress. Ending the session straight after also means a repeated win
// message finds no rung and pays nothing.
Engine::Task<void> NewChallengesService::AsyncEndGameplayWin() {
    co_await Engine::BindTo(*this);
    const GameplayChallengeContext* rung = RunningRung();
    if (!rung) co_return;
    const int32_t received = RecordWin(rung->ManikinColorsCount);
    EndSession(false);
    Resolve<IBannerAdsService>().HideBanner();

    co_await Resolve<IWinFxService>().AsyncPlayFullFx();
    co_await Resolve<IAppFlow>().AsyncShowInterstitial(PlacementInterWin, false);

    Resolve<ILevelBuilder>().ClearManikins();
    Resolve<IWinFxService>().StopFx();
    auto data = std::make_shared<UINewChallengeWinData>();
    data->PanelIdOnClose = PanelId::NewChallengesPanel;
    data->ReceivedLeaderPoints = received;
    // For 7 colours, received is 14 and the video offer is 140. The offer is only shown here;
    // GrantIncrease is what adds such points.
    data->IncreasedLeaderPoints = received * RewardIncreaseLeaderPointsMultiplier;
    if (!Open(PanelId::NewChallengeWinPanel, data)) {
        NewChallengesLog::Warning("the win panel could not be shown");
        Open(PanelId::NewChallengesPanel);
    }
}

void NewChallengesService::Handle(const GpMessageLevelChallengeFailed&) {
    if (ChallengesUtility::IsResolving()) return;  // the flow under way answers for this loss too
    if (!RunningRung()) return;
    // The failure flow may outlast this component, so its exit callback holds a handle and tests
    // it instead of capturing this.
    const Engine::Handle<NewChallengesService> self(this);
    ChallengesUtility::AsyncResolveChallengeFailed(*this, PanelId::GameNewChallengePanel, false, [self] {
        if (self) self->ExitGameplay();
    });
}

// ---- focus -------------------------------------------------------------------------------------

void NewChallengesService::OnApplicationFocus(bool hasFocus) {
    if (hasFocus || !ServiceLocator::IsRegistered<GameplaySession>()) return;
    // A later win takes this lock back through ResetNextTimer, while each further loss of focus
    // starts the 600 s again.
    if (!Resolve<GameplaySession>().HasActiveSession() || !RunningRung()) return;
    // The rung goes on; leaving it now, or not coming back, costs the lock all the same.
    ScheduleNextTimer();
}

// Reading the state is not wholly passive: both GetActiveLevel and IsLocked go through
// GetNextActiveTime, which may log a warning or store a corrected lock end.
void NewChallengesService::DumpFields(nlohmann::json& fields) const {
    const ActiveLevelParams active = GetActiveLevel();
    fields["ActiveLevel"] = active.LevelIndex;
    fields["IsLocked"] = IsLocked();
    fields["IsLadderOpen"] = IsLadderOpen();
}

}  // namespace Woolvane
