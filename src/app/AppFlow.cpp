/*
 * Carries the player from application start through levels to the next screen, as coroutines and
 * message handlers on one object. Load registers that object as a service and message handler;
 * StartApp then settles the progress counter and opens the main panel or a level. A level is
 * obtained, built by the generator and shown before its session begins, and EndSession closes that
 * session whether the level is won, skipped, restarted or left. A win is recorded in one
 * transaction before its effects, panels and advertisements run. The progress counter is shared by
 * these paths, so work on the finished level has to come before the counter moves on.
 */
#include "app/AppFlow.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "app/FirebaseRemoteConfigService.h"
#include "app/GameSettings.h"
#include "app/IManikinPrefabsService.h"
#include "app/LevelGenerator.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "framework/AppMessages.h"
#include "framework/GameplaySession.h"
#include "framework/MessageExt.h"
#include "framework/Saves.h"
#include "framework/ServiceLocator.h"
#include "framework/UI.h"
#include "framework/UIGameplayContainerData.h"
#include "framework/services/IAppMetricaCustomEvents.h"
#include "framework/services/IAutoSkinSwitcherService.h"
#include "framework/services/IBannerAdsService.h"
#include "framework/services/ICameraMainReference.h"
#include "framework/services/ICommonEvents.h"
#include "framework/services/IDailyBonusesService.h"
#include "framework/services/IGiftManager.h"
#include "framework/services/IInternetConnectionCheck.h"
#include "framework/services/ILeaderboardService.h"
#include "framework/services/IMetaKnitService.h"
#include "framework/services/IOdeeoService.h"
#include "framework/services/IRateUsService.h"
#include "framework/services/IVideoAdsService.h"
#include "framework/services/IWinFxService.h"
#include "framework/services/LoadingPopupRequest.h"
#include "gameplay/extramanikin/ExtraManikinService.h"
#include "gameplay/grid/LevelGridService.h"
#include "gameplay/modules/StepRollbackModule.h"
#include "gameplay/modules/StepRollbackState.h"
#include "gameplay/questions/QuestionLayersService.h"
#include "gameplay/rules/LevelConfigExt.h"
#include "gameplay/rules/LevelConfigGenerator.h"
#include "framework/PrefsTransaction.h"
#include "meta/keychest/KeyChestConfig.h"
#include "meta/metaknit/CurrencyRopesConfig.h"
#include "meta/rewards/PendingWinReward.h"


namespace Woolvane {
namespace {

using Gameplay::GpMessageLevelCompleted;
using Gameplay::GpMessageManikinUpdatedLockedExtraLayers;
using Modules::Store::MessageStoreClosed;
using UIMessages::MessageUIKeyChestPanelIsReadyToBeClosed;
using UIMessages::MessageUIWinLeaderboardPanelIsReadyToBeClosed;
using UIMessages::MessageUIWinPanelIsReadyToBeClosed;

// These two values reach the session context only when the developer override is on; otherwise the
// flag comes from the saves.
constexpr const char* TutorTapFlag = "tutor_tap";
constexpr const char* TutorDragFlag = "tutor_drag";

template <class T>
T& Resolve() {
    // The result is dereferenced at once, so the service has to be registered before the call.
    // Where a service may be absent, as with the undo module, TryResolve is used instead.
    return *ServiceLocator::Resolve<T>();
}

std::string PanelName(PanelId id) {
    // The name may be null, and building a std::string from null is undefined, so a plain word
    // stands in: a nameless panel with number 7 gives "panel (7)".
    const char* name = ToString(id);
    return std::string(name ? name : "panel") + " (" + std::to_string(ToNumber(id)) + ")";
}

// The flow's handler of a panel's ready message, registered for as long as the scope lives
// (the frame of a waiting flow ends it, also when the flow ends early).
template <IMessage T>
class ReadyHandlerScope {
public:
    // The scope keeps a plain pointer and owns nothing, so the handler must outlive it.
    explicit ReadyHandlerScope(IMessageHandler<T>* handler) : _handler(handler) {
        MessageExt::RegisterHandler<T>(_handler);
    }
    ~ReadyHandlerScope() { MessageExt::UnRegisterHandler<T>(_handler); }
    // A copy would unregister the same handler a second time, and the first one destroyed would
    // cut off a flow still waiting.
    ReadyHandlerScope(const ReadyHandlerScope&) = delete;
    ReadyHandlerScope& operator=(const ReadyHandlerScope&) = delete;

private:
    IMessageHandler<T>* _handler;
};

}  // namespace

// ---- loading ---------------------------------------------------------------------------------

void AppFlow::Load() {
    // The configuration is read before the flow is registered, so whoever resolves the flow finds
    // it filled.
    _appConfig = AppConfig::LoadOrDefault();
    // Registered under both the concrete class and the interface, as each is looked up by its own
    // type; UnLoad has to remove both.
    ServiceLocator::Register<AppFlow>(this);
    ServiceLocator::Register<IAppFlow>(this);
    MessageExt::RegisterHandler<GpMessageLevelCompleted>(this);
    MessageExt::RegisterHandler<MessageStoreClosed>(this);
    MessageExt::RegisterHandler<GpMessageManikinUpdatedLockedExtraLayers>(this);
}

// Takes back what Load registered. The three panel-ready messages are missing here because
// ReadyHandlerScope registers them just for the time of each wait.
void AppFlow::UnLoad() {
    MessageExt::UnRegisterHandler<GpMessageLevelCompleted>(this);
    MessageExt::UnRegisterHandler<MessageStoreClosed>(this);
    MessageExt::UnRegisterHandler<GpMessageManikinUpdatedLockedExtraLayers>(this);
    ServiceLocator::UnRegister<IAppFlow>(this);
    ServiceLocator::UnRegister<AppFlow>(this);
}

GameplaySession& AppFlow::Session() { return Resolve<GameplaySession>(); }

// ---- start, main panel or direct begin --------------------------------------------------------

void AppFlow::StartApp() {
    // A win's rewards that no panel paid: the process ended on the way.
    PendingWinReward::PayOutstanding(KeyChest(), "at start");
    if (_debugLevelChoice.IsSet()) {
        // GetLevelConfig prefers a saved level to the developer's stacks, so a saved one has to go
        // first or the choice would have no effect.
        if (Saves::HasCachedLevelConfig()) {
            Engine::Log::Info("Developer level choice: the saved unfinished level is dropped");
            ClearGameplaySessionState();
        }
        // Without a chosen index the saved progress is kept. A chosen one is written to the saves
        // like ordinary progress, so it outlasts this run.
        SetProgressLevelCounter(_debugLevelChoice.levelIndex.value_or(Saves::LevelComplete().Value()));
        // Ties the stacks to the index after clamping. Once the counter moves past it, levels come
        // from the usual sources again.
        if (_debugLevelChoice.stacks) _debugStacksLevelIndex = _progressLevelCounter;
        _debugBeginAtStart = true;
    } else {
        SetProgressLevelCounter(Saves::ClampCounter(Saves::LevelComplete(), 0, MaxLevelIndex, "Progress"));
    }
    AsyncShowMainPanelOrBeginGameplay(false);
}

void AppFlow::SetProgressLevelCounter(int32_t value) {
    // The field and the saved value are set together, so they agree. The upper limit also holds
    // after a win: from MaxLevelIndex, adding one is clamped back and the same index is played
    // again.
    value = std::clamp(value, 0, MaxLevelIndex);
    _progressLevelCounter = value;
    Saves::LevelComplete().SetValue(value);
}

Engine::Task<void> AppFlow::AsyncShowMainPanelOrBeginGameplay(bool isAfterWin) {
    co_await Engine::BindTo(*this);
    // Reads the flag and clears it in one step, so the direct start happens once and a later win
    // takes the ordinary route.
    const bool beginAtOnce = std::exchange(_debugBeginAtStart, false);
    // Tutorial levels normally skip the main panel. The force flag sends them there too, but a
    // developer's direct start goes ahead of it.
    if (!beginAtOnce && (!IsTutorialLevel(_progressLevelCounter) || _debugIsForceStartFromMainScreen)) {
        if (isAfterWin) {
            Resolve<IInternetConnectionCheck>().TryCheckInternetConnection();
            // After a win the knitting service leads to the main panel; at start the panel is
            // opened directly.
            Resolve<IMetaKnitService>().EnterMainPanelFlow();
        } else {
            UI::TryOpen(PanelId::MainPanel);
        }
    } else {
        // The banner first: it stands before the level's tutorial begins, and the level is
        // framed above it.
        Resolve<IBannerAdsService>().ShowBanner();
        // The return that follows keeps the banner call at the end from running a second time on
        // this path.
        co_await AsyncBeginGameplay();
        co_return;
    }
    Resolve<IBannerAdsService>().ShowBanner();
}

// ---- beginning a level ------------------------------------------------------------------------

Engine::Task<void> AppFlow::AsyncBeginGameplay() {
    co_await Engine::BindTo(*this);
    // A local copy, so the index stays the same across the waits below. Indexes count from 0 and
    // level numbers from 1: index 4 is reported as level 5.
    const int32_t levelIndex = _progressLevelCounter;
    const int32_t levelNumber = levelIndex + 1;
    Resolve<ICommonEvents>().NotifyLevelStart(levelNumber, std::to_string(levelNumber), nlohmann::ordered_json());
    UI::TryOpen(Resolve<IManikinPrefabsService>().IsLoadingAsset() ? PanelId::LoadingPanel : PanelId::EmptyPanel);

    // The level is moved into the generator further down, so the colour count, the grid and the
    // question layers have to be worked out from it before that.
    LevelConfig level = GetLevelConfig(levelIndex);
    MessageExt::DispatchMessage(this, AppMessages::MessageGameplayLevelConfigReceived{
                                          .ColorsCount = LevelConfigExt::GetColorsCount(level)});
    const ManikinConfig* manikinConfig = _appConfig.GetCurrentManikinConfig();
    // From index 2 on, and only for a level that is not resumed (a saved level holds its own).
    const ExtraManikinConfig extra = Resolve<ExtraManikinService>().CreateCurrentExtraManikinConfig(
        Saves::ExtraManikinAcquiredLayersCount().Value(), false);
    const bool isTutorialLevel = IsTutorialLevel(levelIndex);

    LevelGenerator& generator = Resolve<LevelGenerator>();
    GridConfig grid;
    Engine::Camera* camera = generator.CachedMainCamera();
    if (!camera) camera = Resolve<ICameraMainReference>().MainCamera();
    // Without a skin configuration or a camera the grid keeps its default value and the saved
    // layout index is left alone.
    if (manikinConfig && camera) {
        // An available extra manikin needs a place of its own: 7 stacks with the extra one ask for
        // a grid of 8.
        const int count = static_cast<int>(level.Manikins.size()) + (extra.IsAvailable ? 1 : 0);
        int selectedLayoutIndex = -1;
        // The saved layout index goes in and the selected one is stored back. A restart keeps it,
        // while a win or a skip resets it to -1.
        grid = Resolve<LevelGridService>().GetGrid(count, manikinConfig->manikinGridEntryConfig, *camera,
                                                   isTutorialLevel, Saves::CachedLevelGridLayoutIndex().Value(),
                                                   selectedLayoutIndex);
        Saves::CachedLevelGridLayoutIndex().SetValue(selectedLayoutIndex);
    }
    std::optional<LevelQuestionLayersConfig> questions =
        Resolve<QuestionLayersService>().GetLevelQuestionLayersConfig(levelIndex, level.Manikins);

    generator.SetAppConfig(&_appConfig);
    co_await generator.AsyncGenerate(std::move(level), manikinConfig, grid, &_appConfig, true, extra,
                                     std::move(questions));
    UI::TryOpen(PanelId::EmptyPanel);
    co_await Resolve<LevelGenerator>().AsyncShowOnByOne();

    // The session starts only after the manikins are built and shown. Its context is read from the
    // saves here, after GetLevelConfig has cleared any saved state it could not use.
    Session().Begin(CreateSessionContext());
    auto gamePanelData = std::make_shared<UIGameplayContainerData>();
    // A tutorial level starts with the panel's elements hidden.
    gamePanelData->IsShowElements = !isTutorialLevel;
    UI::TryOpen(PanelId::GamePanel, gamePanelData);
    Engine::Log::Info("Session begun, level " + std::to_string(levelIndex));
}

int AppFlow::CurrentLevelColorsCount() { return LevelConfigExt::GetColorsCount(GetCurrentLevelConfig()); }

// Tries the sources in a fixed order: the saved unfinished level, the developer's stacks, the
// predefined lists, then the generator. The first that has a level wins.
LevelConfig AppFlow::GetLevelConfig(int32_t levelIndex) {
    if (Saves::HasCachedLevelConfig()) {
        LevelConfig cached;
        std::string error;
        if (TryReadCachedLevel(cached, error)) {
            Engine::Log::Info("Return cached level config");
            return cached;
        }
        Engine::Log::Warning("The saved unfinished level cannot be resumed (" + error +
                             "); its saved state is cleared and the level begins afresh");
        // Clears the counters and the undo state along with the level, so the context created
        // later does not give a fresh level the old move count.
        ClearGameplaySessionState();
    }
    if (_debugLevelChoice.stacks && _debugStacksLevelIndex == levelIndex) {
        Engine::Log::Info("Return developer level config");
        return *_debugLevelChoice.stacks;
    }
    LevelConfig predefined;
    if (_appConfig.TryGetLevelConfig(levelIndex, predefined)) {
        Engine::Log::Info("Return predefined level config");
        return predefined;
    }
    return LevelConfigGenerator::GetLevelConfig();
}

bool AppFlow::TryReadCachedLevel(LevelConfig& level, std::string& error) {
    if (!LevelConfig::TryFromJson(Saves::CachedLevelConfig().Value(), level, error)) return false;
    // Checked as a generated level is: a level no move could have left (a colour set broken, or
    // nothing left to solve) would never end.
    if (!LevelConfig::IsPlayable(level, error)) return false;
    const std::string& undo = Saves::CachedStepRollbackState().Value();
    // A level saved without undo state is still good to resume.
    if (undo.empty()) return true;
    // A saved move that does not fit the level is left out when the undo module begins; the
    // level itself still resumes.
    StepRollbackState state;
    // The parsed state is thrown away, as this only tests that it can be read;
    // CreateSessionContext reads it again. Text that fails here makes the whole saved level
    // unusable.
    return StepRollbackState::TryFromJson(undo, state, error);
}

std::shared_ptr<SessionContext> AppFlow::CreateSessionContext() {
    auto context = std::make_shared<SessionContext>();
    context->ABFlag = _debugOverrideTutorSelection ? (_debugSecondTutor ? TutorDragFlag : TutorTapFlag)
                                                   : Saves::ABTutorialType().Value();
    // These counters continue a resumed level. After ClearGameplaySessionState they are 0, so the
    // same code also serves a new one.
    context->TransitionsCount = Saves::CachedTransitionsCount().Value();
    context->RewardedExtraObjectClicks = Saves::CachedRewardedExtraObjectClicks().Value();
    StepRollbackState undo = StepRollbackState::ReadCached();
    // Only the stack is moved out; the two counters of the undo state are still valid to read
    // afterwards.
    context->ManikinTransitionStack = std::move(undo.TransitionStack);
    context->UsedRollbacksCount = undo.UsedRollbacksCount;
    context->RewardedRollbackClicks = undo.RewardedRollbackClicks;
    context->LevelIndex = _progressLevelCounter;
    // A developer's stacks are no level of the game, so no tutorial guides them.
    const bool developerStacks = _debugLevelChoice.stacks && _debugStacksLevelIndex == _progressLevelCounter;
    context->IsTutorialFlow = IsTutorialLevel(_progressLevelCounter) && !developerStacks;
    return context;
}

// ---- leaving, restarting, skipping, ending ----------------------------------------------------

void AppFlow::ExitGameplay() {
    // Saving comes first because it needs the active session, its context and the manikins on the
    // board, which the next two steps take away. The session then ends with its saved state kept,
    // so the level can be resumed.
    SaveGameplaySessionState();
    EndSession(false, false, false, false, false);
    Resolve<LevelGenerator>().ClearManikins();
    Resolve<IMetaKnitService>().EnterMainPanelFlow();
}

void AppFlow::RestartGameplay() {
    // Counts as a failed attempt and clears the saved state, so the level is not resumed midway.
    // Being neither win nor skip, it keeps the generated level, the acquired extra layers and the
    // grid layout.
    EndSession(false, false, true, true, true);
    Resolve<IAppMetricaCustomEvents>().LevelRestart(Saves::LevelComplete().Value() + 1, "restart");
    AsyncBeginGameplay();
    MessageExt::DispatchMessage(this, AppMessages::MessageGameplaySessionRestart{});
}

void AppFlow::SkipLevel() {
    // The level's end and the progress past it reach the disk together.
    PrefsTransaction::Run([this] {
        // The session ends before the counter moves, because EndSession reports on and settles the
        // level at the current counter. Swapped, it would settle the level after the skipped one.
        EndSession(false, true, false, true, false);
        SetProgressLevelCounter(_progressLevelCounter + 1);
    });
    AsyncBeginGameplay();
}

void AppFlow::EndSession(bool isWin, bool isSkip, bool isSendNotifyLevelCompleteEvent, bool isClearSessionState,
                         bool isSendFailEvent) {
    GameplaySession& session = Session();
    // Ending the session leaves its context readable; ClearSessionContext drops it below, so each
    // use of the context has to stand above that call.
    session.End();
    // Stands in when there is no context, so the reports read default values instead of a null
    // pointer. It is a named local because the reference below may bind to it.
    const SessionContext none;
    const SessionContext& context = session.GetSessionContext() ? *session.GetSessionContext() : none;
    const int32_t levelNumber = _progressLevelCounter + 1;

    // A win goes ahead of the fail flag, so at most one of the two hint events is sent.
    if (isWin) {
        Resolve<IAppMetricaCustomEvents>().HintsWin(Saves::LevelComplete().Value() + 1, context.UsedRollbacksCount);
    } else if (isSendFailEvent) {
        Resolve<IAppMetricaCustomEvents>().HintsFail(Saves::LevelComplete().Value() + 1, context.UsedRollbacksCount);
    }

    if (isSendNotifyLevelCompleteEvent) {
        nlohmann::ordered_json data;
        data["steps_count"] = context.TransitionsCount;
        data["rollback_count"] = context.UsedRollbacksCount;
        data["step_back_rewarded"] = context.RewardedRollbackClicks;
        data["get_object_rewarded"] = context.RewardedExtraObjectClicks;
        // Both kinds of rewarded click added up: 2 for undo and 1 for the extra manikin report 3.
        data["rewarded_used"] = context.RewardedRollbackClicks + context.RewardedExtraObjectClicks;
        if (isWin) {
            data["coins_amount"] = GameSettings::LevelMoney();
            // The ropes this win pays: the prize of the levels won so far, skipped ones not counted.
            data["steps_to_knit_ball"] =
                CurrencyRopesConfig::GetLevelPrize(levelNumber - Saves::SkippedLevelsCount().Value());
        }
        Resolve<ICommonEvents>().NotifyLevelCompleted(levelNumber, std::to_string(levelNumber), isWin, data);
    }

    // The level is done with, so what belonged to it must not carry over to the next. Restarting
    // or leaving skips this block, since the same level comes back.
    if (isWin || isSkip) {
        LevelConfigGenerator::HandleUsingBoost(_progressLevelCounter, context.UsedRollbacksCount > 0);
        LevelConfigGenerator::ClearGeneratedLevelConfig();
        Saves::ExtraManikinAcquiredLayersCount().SetValue(0);
        Saves::CachedLevelGridLayoutIndex().SetValue(-1);
    }

    session.ClearSessionContext();
    if (isClearSessionState) ClearGameplaySessionState();
    // Sent last, so receivers find the context gone and any requested clearing done.
    MessageExt::DispatchMessage(this, AppMessages::MessageGameplaySessionEnded{.IsWin = isWin, .IsSkip = isSkip});
}

// ---- the unfinished level ---------------------------------------------------------------------

void AppFlow::SaveGameplaySessionState() {
    GameplaySession& session = Session();
    // Tutorial levels are not saved and so begin afresh. The session check also guards the
    // context, which is dereferenced below.
    if (IsTutorialLevel(_progressLevelCounter) || !session.HasActiveSession()) return;
    // A challenge level is not the ordinary level to resume.
    if (session.GetSessionContext() && session.GetSessionContext()->IsChallengeLevel()) return;
    // The stacks, the hidden layers, the counters and the undo state belong together.
    PrefsTransaction transaction;
    // The board itself is the source: the stacks are read from the manikins as they stand, so this
    // must run before they are cleared.
    const LevelGenerator& generator = Resolve<LevelGenerator>();
    Saves::CachedLevelConfig().SetValue(generator.GetCurrentManikinsAsLevelConfig().ToJson());
    QuestionLayersService::SaveManikinsAsQuestionLayersConfig(generator.Manikins());
    const SessionContext& context = *session.GetSessionContext();
    Saves::CachedTransitionsCount().SetValue(context.TransitionsCount);
    Saves::CachedRewardedExtraObjectClicks().SetValue(context.RewardedExtraObjectClicks);
    // The undo module may not be registered; the stored undo state is then left as it was.
    if (auto* rollback = ServiceLocator::TryResolve<StepRollbackModule>())
        Saves::CachedStepRollbackState().SetValue(rollback->GetStepRollbackState().ToJson());
    transaction.Commit();
}

void AppFlow::ClearGameplaySessionState() {
    PrefsTransaction::Run([] {
        Saves::CachedLevelConfig().SetValue("");
        Saves::CachedTransitionsCount().SetValue(0);
        Saves::CachedStepRollbackState().SetValue("");
        Saves::CachedRewardedExtraObjectClicks().SetValue(0);
        QuestionLayersService::ClearSavedQuestionLayersConfig();
    });
}

// ---- the win sequence -------------------------------------------------------------------------

bool AppFlow::OpenPanelToWaitFor(PanelId id, std::shared_ptr<IDataProvider> data) {
    // The result tells the caller whether to wait. A panel that never opened sends no ready
    // message, and waiting for it would halt the win sequence for good.
    if (UI::TryOpen(id, std::move(data))) return true;
    Engine::Log::Warning("Win sequence: " + PanelName(id) +
                         " could not be shown; not waiting for its ready message");
    return false;
}

Engine::Task<void> AppFlow::AsyncEndGameplayWin() {
    co_await Engine::BindTo(*this);
    Resolve<IBannerAdsService>().HideBanner();
    // The leader points, the end of the level (its saved state cleared), the progress and the
    // rewards that the panels pay later reach the disk together: a level is won once.
    PrefsTransaction transaction;
    // Pays what an earlier win still owes before RecordWin writes this win's reward.
    PendingWinReward::PayOutstanding(KeyChest(), "before the next win");
    // The restart, undo and extra-layer totals are read before EndSession announces the end of the
    // session to others.
    const int32_t leaderPoints = Resolve<ILeaderboardService>().AddLeaderPoints(
        Saves::CachedTotalLevelRestarts().Value() > 0, Saves::CachedTotalLevelRollbacks().Value() > 0,
        Saves::CachedTotalLevelAcquiredExtraLayersCount().Value() > 0);
    EndSession(true, false, true, true, false);
    // Kept before the counter moves, since the key chest, the rating prompt and the advertisement
    // all ask about the level just won.
    const int32_t completedLevelIndex = _progressLevelCounter;
    SetProgressLevelCounter(completedLevelIndex + 1);
    // Must follow the counter's move, because RecordWin counts the wins from the saved progress.
    const std::shared_ptr<UIWinLeaderboardData> leaderboardData = RecordWin(completedLevelIndex, leaderPoints);
    // Committed before the first long wait below. If the process ends during the effects or
    // panels, StartApp finds the recorded reward and pays it.
    transaction.Commit();

    co_await Resolve<IWinFxService>().AsyncPlayFullFx();
    const bool isKeyChestShown = co_await AsyncTryShowKeyChestPanel(completedLevelIndex);
    const bool isRateUsDue = Resolve<IRateUsService>().CanRateUsPopupBeShown(completedLevelIndex);
    // One advertisement per win: here when no rating prompt is due, otherwise after the flow has
    // moved on, at the end of this method.
    if (!isRateUsDue) co_await AsyncShowInterstitial(completedLevelIndex, PlacementInterWin, isKeyChestShown);
    Resolve<IWinFxService>().StopFx();
    Resolve<LevelGenerator>().ClearManikins();

    // The levels won so far, skipped ones not counted.
    const int32_t giftLevel = Saves::LevelComplete().Value() - Saves::SkippedLevelsCount().Value();
    {
        // The flag is reset before the handler is registered and the panel opened. A value left
        // from the last win would end the wait at once, and a reset after opening could wipe out
        // an early message.
        _isWinPanelReadyToBeClosed = false;
        ReadyHandlerScope<MessageUIWinPanelIsReadyToBeClosed> ready(this);
        if (OpenPanelToWaitFor(PanelId::WinPanel, Resolve<IGiftManager>().CreateUIGiftData(giftLevel)))
            co_await Engine::WaitUntil([this] { return _isWinPanelReadyToBeClosed; });
    }
    // The first win shows no leaderboard, matching RecordWin, which creates no data for it.
    if (giftLevel != 1) {
        const std::shared_ptr<UIWinLeaderboardData>& data = leaderboardData;
        _isWinLeaderboardPanelReadyToBeClosed = false;
        ReadyHandlerScope<MessageUIWinLeaderboardPanelIsReadyToBeClosed> ready(this);
        bool isShown = OpenPanelToWaitFor(PanelId::WinLeaderboardPanel, data);
        if (isShown && !data) {
            // Without its record the panel never gets to its end: nothing to wait for.
            Engine::Log::Warning("Win sequence: no leaderboard data for gift level " + std::to_string(giftLevel) +
                                 "; not waiting for the leaderboard panel");
            isShown = false;
        }
        // The prompt shows over the leaderboard panel and is answered first.
        if (isRateUsDue) co_await Resolve<IRateUsService>().AsyncShowRateUsPopup();
        // If the ready message arrives while the rating prompt is still open, the flag is already
        // set and this wait ends straight away.
        if (isShown) co_await Engine::WaitUntil([this] { return _isWinLeaderboardPanelReadyToBeClosed; });
    }

    ContinueAfterWin();
    if (isRateUsDue) co_await AsyncShowInterstitial(completedLevelIndex, PlacementInterWin, true);
    Resolve<IOdeeoService>().TryShowIconAd();
}

std::shared_ptr<UIWinLeaderboardData> AppFlow::RecordWin(int32_t completedLevelIndex, int32_t leaderPoints) {
    PendingWinReward reward;
    reward.LevelIndex = completedLevelIndex;
    // The levels won so far, skipped ones not counted; the first pays no coins or ropes.
    const int32_t giftLevel = Saves::LevelComplete().Value() - Saves::SkippedLevelsCount().Value();
    // Stays null for the first win or when the gift manager has no record. The reward then holds
    // no level prize and the caller does not wait for the leaderboard panel. For example, winning
    // index 11 leaves the progress at 12, and with 2 levels skipped the gift level is 10.
    std::shared_ptr<UIWinLeaderboardData> data;
    if (giftLevel != 1) {
        data = Resolve<IGiftManager>().CreateUIWinLeaderboardData(giftLevel);
        if (data) {
            data->ReceivedLeaderPoints = leaderPoints;
            reward.LevelPrize = PendingLevelPrize{GameSettings::LevelMoney(), data->CurrencyRopesPrize, leaderPoints};
        }
    }
    // The found key's chest: its prize is drawn now, so that it is the player's from here on.
    if (Saves::KeyChestLastLevelFound().Value() == completedLevelIndex || _debugIsForceShowKeyChestPanelOnLevelWin)
        reward.KeyChest = PendingKeyChest::Draw(KeyChest());
    PendingWinReward::Write(reward);
    return data;
}

const KeyChestConfig& AppFlow::KeyChest() {
    // Built on first use and kept, so the returned reference stays valid for as long as the flow
    // holds it.
    if (!_keyChestConfig) _keyChestConfig = std::make_shared<const KeyChestConfig>();
    return *_keyChestConfig;
}

Engine::Task<bool> AppFlow::AsyncTryShowKeyChestPanel(int32_t completedLevelIndex) {
    co_await Engine::BindTo(*this);
    // The same test by which RecordWin draws the chest's prize; the two must agree, or a prize
    // would be drawn without its panel or a panel shown without its prize.
    if (Saves::KeyChestLastLevelFound().Value() != completedLevelIndex && !_debugIsForceShowKeyChestPanelOnLevelWin)
        co_return false;
    Resolve<IWinFxService>().StopFx();
    _isKeyChestPanelReadyToBeClosed = false;
    ReadyHandlerScope<MessageUIKeyChestPanelIsReadyToBeClosed> ready(this);
    if (!OpenPanelToWaitFor(PanelId::KeyChestPanel, nullptr)) co_return false;
    co_await Engine::WaitUntil([this] { return _isKeyChestPanelReadyToBeClosed; });
    UI::TryOpen(PanelId::EmptyPanel);
    // True only if the panel was really shown; the caller passes it on as the loading-popup choice
    // for the advertisement.
    co_return true;
}

void AppFlow::ContinueAfterWin() {
    // When the daily-bonus panel opens, it takes over: the skins are not switched and no next
    // screen is opened from here.
    if (TryShowDailyBonuses()) return;
    SwitchSkins();
    AsyncShowMainPanelOrBeginGameplay(true);
}

bool AppFlow::TryShowDailyBonuses() {
    // The counter has already moved on, so this asks whether the coming level is a tutorial, not
    // the one just won.
    if (IsTutorialLevel(_progressLevelCounter) || !FirebaseRemoteConfigService::IsDailyBonusesEnabled() ||
        Resolve<IDailyBonusesService>().IsCurrentDayBonusClaimed())
        return false;
    // The daily-bonus panel leads on to the main panel; without it the way goes on from here.
    if (UI::TryOpen(PanelId::DailyBonusesPanel)) return true;
    Engine::Log::Warning("Win sequence: " + PanelName(PanelId::DailyBonusesPanel) +
                         " could not be shown; going on without it");
    return false;
}

void AppFlow::SwitchSkins() { Resolve<IAutoSkinSwitcherService>().SwitchSkins(); }

// ---- advertisements with the session paused ----------------------------------------------------

Engine::Task<InterAdsAns> AppFlow::AsyncShowInterstitial(std::string placement, bool isUseLoadingPopup) {
    // Uses the current progress. The win sequence calls the other overload with the completed
    // index, as its counter is already one further.
    return AsyncShowInterstitial(_progressLevelCounter, std::move(placement), isUseLoadingPopup);
}

Engine::Task<InterAdsAns> AppFlow::AsyncShowInterstitial(int32_t levelNumber, std::string placement,
                                                         bool isUseLoadingPopup) {
    co_await Engine::BindTo(*this);
    // Remembered before pausing, so the session is resumed only if it was paused here. One paused
    // earlier by someone else stays paused after the advertisement.
    const bool isAlreadyPaused = Session().IsPaused();
    if (isAlreadyPaused) {
        Engine::Log::Info("Store: session is already paused");
    } else {
        Session().TryPause();
    }
    const InterAdsAns answer =
        co_await Resolve<IVideoAdsService>().AsyncShowInterstitial(levelNumber, std::move(placement), isUseLoadingPopup);
    if (!isAlreadyPaused) Session().TryResume();
    co_return answer;
}

Engine::Task<RewardAdsAns> AppFlow::AsyncShowRewarded(std::string placement) {
    co_await Engine::BindTo(*this);
    const bool isAlreadyPaused = Session().IsPaused();
    if (!isAlreadyPaused) Session().TryPause();
    const RewardAdsAns answer = co_await Resolve<IVideoAdsService>().AsyncShowRewarded(std::move(placement));
    if (!isAlreadyPaused) Session().TryResume();
    co_return answer;
}

// ---- the store closing -------------------------------------------------------------------------

Engine::Task<void> AppFlow::AsyncHandleStoreClosed() {
    co_await Engine::BindTo(*this);
    // The connection is checked only outside a level, so play is not interrupted by it.
    if (!Session().HasActiveSession()) Resolve<IInternetConnectionCheck>().TryCheckInternetConnection();
    if (!Resolve<IManikinPrefabsService>().IsUsingOldVersionFlow()) AsyncTryRegenerateManikins();
    co_await AsyncShowInterstitial(_progressLevelCounter, PlacementInterShopExit, true);
}

Engine::Task<void> AppFlow::AsyncTryRegenerateManikins() {
    co_await Engine::BindTo(*this);
    const auto& manikins = Resolve<LevelGenerator>().Manikins();
    const bool hasLiveManikins = std::any_of(manikins.begin(), manikins.end(), [](const auto& m) { return m.Get(); });
    // Rebuilds only for a running session whose manikins are all gone; a single live one means the
    // board still stands.
    if (!Session().HasActiveSession() || hasLiveManikins) co_return;
    {
        // Released however the rebuild ends.
        LoadingPopupRequest loading;
        co_await Resolve<LevelGenerator>().AsyncRegenerateLevel(true, IsTutorialLevel(_progressLevelCounter));
    }
    // The loading request ended with the block above, so the manikins appear after it is released.
    co_await Resolve<LevelGenerator>().AsyncShowOnByOne();
}

// ---- messages ----------------------------------------------------------------------------------

void AppFlow::Handle(const GpMessageLevelCompleted&) { AsyncEndGameplayWin(); }

void AppFlow::Handle(const MessageStoreClosed&) { AsyncHandleStoreClosed(); }

void AppFlow::Handle(const GpMessageManikinUpdatedLockedExtraLayers&) {
    const SessionContext* context = Session().GetSessionContext();
    // Tutorial levels pass this test but are turned away inside the save itself.
    if (context && !context->IsChallengeLevel()) SaveGameplaySessionState();
}

// This and the next two handlers only raise a flag; the waiting win sequence polls it and goes on
// by itself.
void AppFlow::Handle(const MessageUIKeyChestPanelIsReadyToBeClosed&) { _isKeyChestPanelReadyToBeClosed = true; }

void AppFlow::Handle(const MessageUIWinPanelIsReadyToBeClosed&) { _isWinPanelReadyToBeClosed = true; }

void AppFlow::Handle(const MessageUIWinLeaderboardPanelIsReadyToBeClosed&) {
    _isWinLeaderboardPanelReadyToBeClosed = true;
}

void AppFlow::DumpFields(nlohmann::json& fields) const { fields["levelIndex"] = _progressLevelCounter; }

}  // namespace Woolvane
