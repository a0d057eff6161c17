#pragma once
// The application flow: owns the index of the current ordinary level (the stored count of
// completed levels, "Level") and drives every ordinary level from its begin to its end.
//
//   StartApp                  the stored progress becomes the current index; levels 0 and 1
//                             (the tutorials) begin at once, later ones open the main panel
//   AsyncBeginGameplay        begins the current level: its configuration (the saved unfinished
//                             level, else the predefined one, else the generated one), the grid,
//                             hidden layers, the manikins popping in, the session, the game panel
//   ExitGameplay / RestartGameplay / SkipLevel, and EndSession, which they and the win share
//   SaveGameplaySessionState  keeps an unfinished level (from index 2 on) so that it resumes
//                             where the player left it: stacks, layout, hidden layers, counters
//                             and, while the undo module runs, its undo state
//   AsyncEndGameplayWin       the win sequence: leader points, the progress and the rewards the
//                             panels pay later (one transaction of the preferences), the win
//                             effect, the key chest, the interstitial, the win and leaderboard
//                             panels, the rate-us prompt, then the daily bonus or the next level
//                             or main panel
//   AsyncShowRewarded / AsyncShowInterstitial
//                             advertisements with the running session paused around them
//
// A start (and a win) first pays the rewards of an earlier win that no panel paid (a process
// killed on the way), with a log line. A saved level or undo state that cannot be replayed (not JSON, stacks that are not four
// values in -1..9, move indexes outside the level, a range whose bottom lies above its top) is
// cleared with a log line and the level begins from its predefined or generated configuration.
// The win sequence registers for each panel's ready message before it opens the panel, and
// does not wait for a panel that could not be shown. A developer's level (LevelChoice, the
// sandbox scene) begins at once in place of the level of its index.
//
// A loadable service component beneath the application object, before the plain-class
// bootstrap (which reads the application configuration from it). Registered under its own type
// and under IAppFlow while loaded. Every flow runs on the main thread and is bound to the
// component.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/AppConfig.h"
#include "engine/Component.h"
#include "engine/Task.h"
#include "framework/FeatureMessages.h"
#include "framework/GameplayMessages.h"
#include "framework/IDataProvider.h"
#include "framework/ILoadableAppService.h"
#include "framework/IMessageHandler.h"
#include "framework/IUnLoadableAppService.h"
#include "framework/PanelId.h"
#include "framework/SessionContext.h"
#include "framework/UIMessages.h"
#include "framework/UIWinLeaderboardData.h"
#include "framework/services/IAppFlow.h"
#include "gameplay/rules/LevelConfig.h"

namespace Woolvane {

class KeyChestConfig;

class GameplaySession;

// A developer's choice of the level the flow begins at start (the sandbox scene): the level
// of that index (the stored progress becomes it), built from the given stacks when there are
// some. Either begins at once, without the main panel.
struct LevelChoice {
    std::optional<LevelConfig> stacks;
    std::optional<int32_t> levelIndex;

    bool IsSet() const { return stacks || levelIndex; }
};

class AppFlow : public Engine::Component,
                public IAppFlow,
                public ILoadableAppService,
                public IUnLoadableAppService,
                public IMessageHandler<Gameplay::GpMessageLevelCompleted>,
                public IMessageHandler<Modules::Store::MessageStoreClosed>,
                public IMessageHandler<Gameplay::GpMessageManikinUpdatedLockedExtraLayers>,
                public IMessageHandler<UIMessages::MessageUIKeyChestPanelIsReadyToBeClosed>,
                public IMessageHandler<UIMessages::MessageUIWinPanelIsReadyToBeClosed>,
                public IMessageHandler<UIMessages::MessageUIWinLeaderboardPanelIsReadyToBeClosed> {
public:
    static constexpr int32_t TutorialLevelsCount = 2;
    // The highest level index the flow counts to: beyond any player's reach, and far enough below
    // the integer limit that a level number or the next index never overflows.
    static constexpr int32_t MaxLevelIndex = 999'999'999;
    static constexpr const char* PlacementInterWin = "int_win";
    static constexpr const char* PlacementInterShopExit = "int_shop_exit";

    static bool IsTutorialLevel(int32_t levelIndex) { return levelIndex < TutorialLevelsCount; }

    // Reads the application configuration, registers the flow, then its handlers of the level
    // completion, the store's closing and the unlocking of extra layers.
    void Load() override;
    void UnLoad() override;

    // ---- level life cycle ----
    // Begins from the stored progress "Level", kept within 0..MaxLevelIndex (a value outside is
    // logged and stored so).
    void StartApp();
    // Sets the current level index and stores it; a value outside 0..MaxLevelIndex is taken as
    // the nearer end.
    void SetProgressLevelCounter(int32_t value);
    int CurrentLevelIndex() const override { return _progressLevelCounter; }
    int CurrentLevelColorsCount() override;
    int RollbacksCountPerRewardedAds() const override { return _appConfig.RollbacksCountPerRewardedAds(); }
    const AppConfig& GetAppConfig() const { return _appConfig; }

    Engine::Task<void> AsyncShowMainPanelOrBeginGameplay(bool isAfterWin);
    Engine::Task<void> AsyncBeginGameplay() override;
    LevelConfig GetLevelConfig(int32_t levelIndex);
    LevelConfig GetCurrentLevelConfig() { return GetLevelConfig(_progressLevelCounter); }

    void ExitGameplay() override;
    void RestartGameplay() override;
    void SkipLevel() override;
    void EndSession(bool isWin, bool isSkip, bool isSendNotifyLevelCompleteEvent, bool isClearSessionState,
                    bool isSendFailEvent);

    void SaveGameplaySessionState() override;
    void ClearGameplaySessionState();
    std::shared_ptr<SessionContext> CreateSessionContext();

    // ---- win sequence and advertisements ----
    Engine::Task<void> AsyncEndGameplayWin();
    Engine::Task<bool> AsyncTryShowKeyChestPanel(int32_t completedLevelIndex);
    void ContinueAfterWin();
    bool TryShowDailyBonuses();
    void SwitchSkins();

    Engine::Task<RewardAdsAns> AsyncShowRewarded(std::string placement) override;
    Engine::Task<InterAdsAns> AsyncShowInterstitial(std::string placement, bool isUseLoadingPopup) override;
    Engine::Task<InterAdsAns> AsyncShowInterstitial(int32_t levelNumber, std::string placement,
                                                    bool isUseLoadingPopup);

    Engine::Task<void> AsyncHandleStoreClosed();
    Engine::Task<void> AsyncTryRegenerateManikins();

    // ---- messages ----
    void Handle(const Gameplay::GpMessageLevelCompleted& message) override;
    void Handle(const Modules::Store::MessageStoreClosed& message) override;
    void Handle(const Gameplay::GpMessageManikinUpdatedLockedExtraLayers& message) override;
    void Handle(const UIMessages::MessageUIKeyChestPanelIsReadyToBeClosed& message) override;
    void Handle(const UIMessages::MessageUIWinPanelIsReadyToBeClosed& message) override;
    void Handle(const UIMessages::MessageUIWinLeaderboardPanelIsReadyToBeClosed& message) override;

    // ---- scene values (developer switches, off unless set) ----
    void SetDebugOverrideTutorSelection(bool value) { _debugOverrideTutorSelection = value; }
    void SetDebugSecondTutor(bool value) { _debugSecondTutor = value; }
    void SetDebugIsForceStartFromMainScreen(bool value) { _debugIsForceStartFromMainScreen = value; }
    void SetDebugIsForceShowKeyChestPanelOnLevelWin(bool value) { _debugIsForceShowKeyChestPanelOnLevelWin = value; }
    void SetDebugLevelChoice(LevelChoice choice) { _debugLevelChoice = std::move(choice); }
    // The key chest's configuration, which the win draws the found key's prize from.
    void SetKeyChestConfig(std::shared_ptr<const KeyChestConfig> config) { _keyChestConfig = std::move(config); }

    void DumpFields(nlohmann::json& fields) const override;

private:
    // The saved unfinished level when it can be replayed together with its undo state; false
    // (with the reason) otherwise.
    static bool TryReadCachedLevel(LevelConfig& level, std::string& error);
    static GameplaySession& Session();
    // Opens the panel; when no panel could be shown, says so on the log (nothing will send its
    // ready message) and answers false.
    static bool OpenPanelToWaitFor(PanelId id, std::shared_ptr<IDataProvider> data);

    // What a won level pays after the win, recorded with the progress; the leaderboard win
    // panel's record when that panel follows (null otherwise).
    std::shared_ptr<UIWinLeaderboardData> RecordWin(int32_t completedLevelIndex, int32_t leaderPoints);
    const KeyChestConfig& KeyChest();

    AppConfig _appConfig;
    std::shared_ptr<const KeyChestConfig> _keyChestConfig;
    int32_t _progressLevelCounter = 0;
    bool _isKeyChestPanelReadyToBeClosed = false;
    bool _isWinPanelReadyToBeClosed = false;
    bool _isWinLeaderboardPanelReadyToBeClosed = false;

    bool _debugOverrideTutorSelection = false;
    bool _debugSecondTutor = false;
    bool _debugIsForceStartFromMainScreen = false;
    bool _debugIsForceShowKeyChestPanelOnLevelWin = false;
    // The developer's level; its stacks stand for the level of the index chosen at start,
    // which begins without the main panel.
    LevelChoice _debugLevelChoice;
    std::optional<int32_t> _debugStacksLevelIndex;
    bool _debugBeginAtStart = false;
};

}  // namespace Woolvane
