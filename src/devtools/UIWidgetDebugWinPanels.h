#pragma once
// The test openings of the end-of-level panels: each shows its panel with test data and, for
// the panels that report that they may close, waits for that report and then opens the main
// panel. Every press runs its own wait; one report ends every wait for it.
#include "engine/Component.h"
#include "engine/Task.h"
#include "framework/IMessageHandler.h"
#include "framework/UIMessages.h"

namespace Woolvane {

// The win panel opened over a cleared level with the gift data of a win type.
class DebugWin {
public:
    static void TestWinObjectFilling();
    static void TestWinObjectFillingComplete();
    static void TestWinObjectFillingCompleteWithAd();
    static void TestWinGift();
    static void TestWinGiftWithAd();
    static void TestWinOpen(int winType);
    // The level whose gift data shows the win type.
    static int LevelNumberFor(int winType);
};

class UIWidgetDebugWinPanels : public Engine::Component,
                               public IMessageHandler<UIMessages::MessageUIChallengeLoseNextActionSelected>,
                               public IMessageHandler<UIMessages::MessageUIKeyChestPanelIsReadyToBeClosed>,
                               public IMessageHandler<UIMessages::MessageUIWinLeaderboardPanelIsReadyToBeClosed>,
                               public IMessageHandler<UIMessages::MessageUIWinPanelIsReadyToBeClosed> {
public:
    static constexpr int LeaderboardTestPoints = 35;
    static constexpr int NewChallengeWinTestPoints = 14;

    void OnClickedToggle(bool on) { _showDebugButtons = on; }
    bool ShowsDebugButtons() const { return _showDebugButtons; }

    void OnClickedTestWinObjectFilling();
    void OnClickedTestWinObjectFillingComplete();
    void OnClickedTestWinObjectFillingCompleteWithAd();
    void OnClickedTestWinGift();
    void OnClickedTestWinGiftWithAd();
    void OnClickedShowChallengeLose();
    void OnClickedShowChallengeWin();
    void OnClickedShowKeyChest();
    void OnClickedShowWinLeaderboard();
    // The ladder's win panel with test points, paid at once; nothing waits for it.
    void OnClickedShowNewChallengeWin();
    void OnClickedRateUs();
    void OnClickedLoading();

    // Waits running now.
    int RunningWaits() const { return _runningWaits; }

    void Handle(const UIMessages::MessageUIChallengeLoseNextActionSelected&) override;
    void Handle(const UIMessages::MessageUIKeyChestPanelIsReadyToBeClosed&) override;
    void Handle(const UIMessages::MessageUIWinLeaderboardPanelIsReadyToBeClosed&) override;
    void Handle(const UIMessages::MessageUIWinPanelIsReadyToBeClosed&) override;

private:
    template <class M>
    Engine::Task<void> AsyncWaitThenMainPanel(bool& flag);
    Engine::Task<void> AsyncLoading();

    bool _showDebugButtons = true;
    bool _isChallengeLoseNextActionSelected = false;
    bool _isKeyChestPanelReadyToBeClosed = false;
    bool _isWinLeaderboardPanelReadyToBoClosed = false;
    bool _isWinPanelReadyToBoClosed = false;
    int _runningWaits = 0;
};

}  // namespace Woolvane
