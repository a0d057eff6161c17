/*
 * Opens result panels with prepared data, so that they can be seen without playing up to them.
 * Several click handlers open a panel and then start AsyncWaitThenMainPanel with the message type
 * and the flag that belong to it; the matching Handle sets the flag, and the waiting task goes on
 * to the main panel. The two challenge win panels name their return target in PanelIdOnClose
 * instead. The rating and loading popups are started without that wait.
 */
#include "devtools/UIWidgetDebugWinPanels.h"

#include <memory>

#include "app/LevelGenerator.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "framework/GameplayMessages.h"
#include "framework/MessageExt.h"
#include "framework/PanelId.h"
#include "framework/Saves.h"
#include "framework/ServiceLocator.h"
#include "framework/UI.h"
#include "framework/UIWinLeaderboardData.h"
#include "framework/services/IGiftManager.h"
#include "framework/services/IRateUsService.h"
#include "framework/services/LoadingPopupRequest.h"
#include "meta/challenges/ChallengeTypeUtility.h"
#include "meta/challenges/UIChallengeLoseData.h"
#include "meta/challenges/UIChallengeWinData.h"
#include "meta/newchallenges/NewChallengesService.h"
#include "meta/newchallenges/UINewChallengeWinData.h"

namespace Woolvane {

void DebugWin::TestWinObjectFilling() { TestWinOpen(2); }
void DebugWin::TestWinObjectFillingComplete() { TestWinOpen(3); }
void DebugWin::TestWinObjectFillingCompleteWithAd() { TestWinOpen(4); }
void DebugWin::TestWinGift() { TestWinOpen(5); }
void DebugWin::TestWinGiftWithAd() { TestWinOpen(6); }

// The gift data is made from a level number and not from a win type, so each type is mapped to a
// level that stands for it: type 4 asks for level 8, type 6 for level 10. Any value without a case
// of its own, 2 included, gives level 4.
int DebugWin::LevelNumberFor(int winType) {
    switch (winType) {
        case 3: return 3;
        case 4: return 8;
        case 5: return 5;
        case 6: return 10;
        default: return 4;
    }
}

void DebugWin::TestWinOpen(int winType) {
    MessageExt::DispatchMessage(nullptr, Gameplay::GpMessageDebugForceCompleteLevel{});
    // The generator is optional and passed over when none is registered; the gift manager below is
    // resolved without such a check, so it has to be registered before any of these tests runs.
    if (ServiceLocator::IsRegistered<LevelGenerator>()) ServiceLocator::Resolve<LevelGenerator>()->ClearManikins();
    auto data = ServiceLocator::Resolve<IGiftManager>()->CreateUIGiftData(LevelNumberFor(winType));
    UI::TryOpen(PanelId::WinPanel, data);
}

// Waits for one message of type M, then opens the main panel. The flag must be the member that the
// Handle overload for M sets, since the wait looks at nothing else. It is held by reference across
// the suspension, so it must outlive the task; the callers pass members of this component, to
// which the task binds itself first.
template <class M>
Engine::Task<void> UIWidgetDebugWinPanels::AsyncWaitThenMainPanel(bool& flag) {
    co_await Engine::BindTo(*this);
    // An earlier wait leaves the flag true, so it is cleared before registering; otherwise the
    // second use would go to the main panel at once.
    flag = false;
    MessageExt::RegisterHandler<M>(this);
    // Counts the waits under way: raised once the handler is registered, lowered as soon as the
    // flag has been seen.
    ++_runningWaits;
    co_await Engine::WaitUntil{[&flag] { return flag; }};
    --_runningWaits;
    MessageExt::UnRegisterHandler<M>(this);
    UI::TryOpen(PanelId::MainPanel);
}

// This handler and the four after it share one flag and one message, because they all open
// WinPanel and differ only in the gift data. The task is not awaited, so the click returns while
// the wait goes on.
void UIWidgetDebugWinPanels::OnClickedTestWinObjectFilling() {
    DebugWin::TestWinObjectFilling();
    AsyncWaitThenMainPanel<UIMessages::MessageUIWinPanelIsReadyToBeClosed>(_isWinPanelReadyToBoClosed);
}
void UIWidgetDebugWinPanels::OnClickedTestWinObjectFillingComplete() {
    DebugWin::TestWinObjectFillingComplete();
    AsyncWaitThenMainPanel<UIMessages::MessageUIWinPanelIsReadyToBeClosed>(_isWinPanelReadyToBoClosed);
}
void UIWidgetDebugWinPanels::OnClickedTestWinObjectFillingCompleteWithAd() {
    DebugWin::TestWinObjectFillingCompleteWithAd();
    AsyncWaitThenMainPanel<UIMessages::MessageUIWinPanelIsReadyToBeClosed>(_isWinPanelReadyToBoClosed);
}
void UIWidgetDebugWinPanels::OnClickedTestWinGift() {
    DebugWin::TestWinGift();
    AsyncWaitThenMainPanel<UIMessages::MessageUIWinPanelIsReadyToBeClosed>(_isWinPanelReadyToBoClosed);
}
void UIWidgetDebugWinPanels::OnClickedTestWinGiftWithAd() {
    DebugWin::TestWinGiftWithAd();
    AsyncWaitThenMainPanel<UIMessages::MessageUIWinPanelIsReadyToBeClosed>(_isWinPanelReadyToBoClosed);
}

void UIWidgetDebugWinPanels::OnClickedShowChallengeLose() {
    auto data = std::make_shared<UIChallengeLoseData>();
    data->ChallengeTypeHelper = ChallengeTypeUtility::CreateGpChallengeTypeHelper(ChallengeType::Moves);
    UI::TryOpen(PanelId::ChallengeLosePanel, data);
    AsyncWaitThenMainPanel<UIMessages::MessageUIChallengeLoseNextActionSelected>(_isChallengeLoseNextActionSelected);
}

void UIWidgetDebugWinPanels::OnClickedShowChallengeWin() {
    auto data = std::make_shared<UIChallengeWinData>();
    data->PanelIdOnClose = PanelId::MainPanel;
    UI::TryOpen(PanelId::ChallengeWinPanel, data);
}

void UIWidgetDebugWinPanels::OnClickedShowKeyChest() {
    UI::TryOpen(PanelId::KeyChestPanel);
    AsyncWaitThenMainPanel<UIMessages::MessageUIKeyChestPanelIsReadyToBeClosed>(_isKeyChestPanelReadyToBeClosed);
}

void UIWidgetDebugWinPanels::OnClickedShowWinLeaderboard() {
    // The points are added to the stored total, so each click raises it. The panel data carries
    // the same constant, which keeps the amount shown equal to the amount added.
    Saves::LeaderPoints().Add(LeaderboardTestPoints);
    auto data = std::make_shared<UIWinLeaderboardData>();
    data->ReceivedLeaderPoints = LeaderboardTestPoints;
    data->CurrencyRopesPrize = 10;
    data->PrizeMultiplierType = PrizeMultiplierType::PerAds;
    UI::TryOpen(PanelId::WinLeaderboardPanel, data);
    AsyncWaitThenMainPanel<UIMessages::MessageUIWinLeaderboardPanelIsReadyToBeClosed>(
        _isWinLeaderboardPanelReadyToBoClosed);
}

void UIWidgetDebugWinPanels::OnClickedShowNewChallengeWin() {
    Saves::LeaderPoints().Add(NewChallengeWinTestPoints);
    auto data = std::make_shared<UINewChallengeWinData>();
    data->ReceivedLeaderPoints = NewChallengeWinTestPoints;
    // Only the base amount was added to the stored points above. The increased one is worked out
    // from the service's own multiplier, so the panel follows a change of that constant.
    data->IncreasedLeaderPoints = NewChallengeWinTestPoints * NewChallengesService::RewardIncreaseLeaderPointsMultiplier;
    data->PanelIdOnClose = PanelId::MainPanel;
    UI::TryOpen(PanelId::NewChallengeWinPanel, data);
}

void UIWidgetDebugWinPanels::OnClickedRateUs() { ServiceLocator::Resolve<IRateUsService>()->AsyncShowRateUsPopup(); }

Engine::Task<void> UIWidgetDebugWinPanels::AsyncLoading() {
    co_await Engine::BindTo(*this);
    // The request shows the overlay and, going, hides it unless another request holds it.
    LoadingPopupRequest request;
    // The request lives in the coroutine's frame, so this wait is what keeps the overlay up for
    // 7.5 seconds.
    co_await Engine::WaitForSeconds{7.5f};
}

void UIWidgetDebugWinPanels::OnClickedLoading() { AsyncLoading(); }

// The Handle overloads only set their flag; unregistering and opening the main panel are left to
// the waiting task.
void UIWidgetDebugWinPanels::Handle(const UIMessages::MessageUIChallengeLoseNextActionSelected&) {
    _isChallengeLoseNextActionSelected = true;
}
void UIWidgetDebugWinPanels::Handle(const UIMessages::MessageUIKeyChestPanelIsReadyToBeClosed&) {
    _isKeyChestPanelReadyToBeClosed = true;
}
void UIWidgetDebugWinPanels::Handle(const UIMessages::MessageUIWinLeaderboardPanelIsReadyToBeClosed&) {
    _isWinLeaderboardPanelReadyToBoClosed = true;
}
void UIWidgetDebugWinPanels::Handle(const UIMessages::MessageUIWinPanelIsReadyToBeClosed&) {
    _isWinPanelReadyToBoClosed = true;
}

}  // namespace Woolvane
