#include "devtools/FeatureDebug.h"

#include "app/AppFlow.h"
#include "app/NotificationsController.h"
#include "devtools/console/ConsoleMessages.h"
#include "framework/ChallengeType.h"
#include "framework/FeatureMessages.h"
#include "framework/GameplayMessages.h"
#include "framework/GameplaySession.h"
#include "framework/MessageExt.h"
#include "framework/PrefsTransaction.h"
#include "framework/Saves.h"
#include "framework/SessionContext.h"
#include "framework/ServiceLocator.h"
#include "framework/services/IOdeeoService.h"
#include "framework/services/IVibrationManager.h"
#include "meta/challenges/ChallengesService.h"
#include "meta/leaderboard/LeaderboardService.h"
#include "meta/newchallenges/NewChallengesService.h"

namespace Woolvane {
namespace {

using DevTools::ConsoleMessages;

template <class T>
T* Need(const char* what) {
    if (ServiceLocator::IsRegistered<T>()) return ServiceLocator::Resolve<T>();
    ConsoleMessages::Add(std::string(what) + ": the service is not there; nothing changed");
    return nullptr;
}

const SessionContext* RunningChallenge() {
    if (!ServiceLocator::IsRegistered<GameplaySession>()) return nullptr;
    const SessionContext* context = ServiceLocator::Resolve<GameplaySession>()->GetSessionContext();
    return context && context->IsChallengeLevel() ? context : nullptr;
}

}  // namespace

void ChallengesDebug::ResetAllChallenges() {
    AppFlow* flow = Need<AppFlow>("Reset challenges");
    ChallengesService* challenges = Need<ChallengesService>("Reset challenges");
    if (!flow || !challenges) return;
    Saves::LevelWhenChallengesLastOpened().SetValue(-1);
    flow->SetProgressLevelCounter(2);
    challenges->ClearEnterLevels();
    Saves::DebugClearCachedGameplayData();
}

void ChallengesDebug::UnlockAllChallenges() {
    AppFlow* flow = Need<AppFlow>("Unlock challenges");
    ChallengesService* challenges = Need<ChallengesService>("Unlock challenges");
    if (!flow || !challenges) return;
    if (challenges->ChallengesList().empty()) {
        ConsoleMessages::Add("Unlock challenges: no challenge is configured; nothing changed");
        return;
    }
    ResetAllChallenges();
    flow->SetProgressLevelCounter(challenges->ChallengesList().back().RequiredMinLevelIndex);
    Saves::DebugClearCachedGameplayData();
}

void ChallengesDebug::UnlockSpecificChallenge() {
    AppFlow* flow = Need<AppFlow>("Unlock challenge");
    ChallengesService* challenges = Need<ChallengesService>("Unlock challenge");
    if (!flow || !challenges) return;
    const auto& list = challenges->ChallengesList();
    auto n = _inputField.Read("Unlock challenge", 1, static_cast<int>(list.size()));
    if (!n) return;
    Saves::LevelWhenChallengesLastOpened().SetValue(-1);
    flow->SetProgressLevelCounter(list[static_cast<size_t>(*n - 1)].RequiredMinLevelIndex);
    Saves::DebugClearCachedGameplayData();
}

void ChallengesDebug::WinChallengeLevel() {
    if (RunningChallenge()) MessageExt::DispatchMessage(this, Gameplay::GpMessageDebugForceCompleteLevel{});
}

void ChallengesDebug::LoseChallengeLevel() {
    if (RunningChallenge()) MessageExt::DispatchMessage(this, Gameplay::GpMessageLevelChallengeFailed{});
}

void NewChallengesDebug::OnClickedResetNewChallenges() {
    NewChallengesService* ladder = Need<NewChallengesService>("Reset the ladder");
    if (!ladder) return;
    ladder->DebugClearActiveLevel();
    MessageExt::DispatchMessage(this, NewChallenges::MessageDebugNewChallengesUpdated{});
}

void NewChallengesDebug::OnClickedUnlockSpecificNewChallenge() {
    NewChallengesService* ladder = Need<NewChallengesService>("Unlock rung");
    if (!ladder) return;
    auto n = _inputField.Read("Unlock rung", 1, MaxRungNumber);
    if (!n) return;
    // The cleared lock and the new rung are stored together.
    PrefsTransaction::Run([ladder, rung = *n - 1] {
        ladder->DebugClearActiveLevel();
        Saves::NewChallengesActiveLevel().SetValue(rung);
    });
    MessageExt::DispatchMessage(this, NewChallenges::MessageDebugNewChallengesUpdated{});
}

void NewChallengesDebug::OnClickedWinNewChallengeLevel() {
    if (RunningChallenge()) MessageExt::DispatchMessage(this, Gameplay::GpMessageDebugForceCompleteLevel{});
}

void NewChallengesDebug::OnClickedLoseNewChallengeLevel() {
    const SessionContext* context = RunningChallenge();
    if (!context) return;
    if (context->ChallengeContext->ChallengeType == ChallengeType::QuestionLayers) {
        ConsoleMessages::Add("Lose ladder level: a question-layer level cannot be lost from here");
        return;
    }
    MessageExt::DispatchMessage(this, Gameplay::GpMessageLevelChallengeFailed{});
}

void LeaderboardDebug::OnEnable() {
    Show(Saves::LeaderPoints().Value());
    _subscription = Saves::LeaderPoints().OnChanged().Subscribe([this](int32_t points) { Show(points); });
}

void LeaderboardDebug::OnDisable() { _subscription.Reset(); }

void LeaderboardDebug::Show(int points) { _textPlayerPoints = "points: " + std::to_string(points); }

void LeaderboardDebug::OnClickedAddPoints(int value) { Saves::LeaderPoints().Add(value); }

void LeaderboardDebug::OnClickedResetLeaderboards() {
    Leaderboard::LeaderboardService* board = Need<Leaderboard::LeaderboardService>("Reset the leaderboard");
    if (!board) return;
    Saves::LeaderPoints().SetValue(0);
    board->DeleteLeaderboardSave();
}

void VibrationsDebug::Play(VibrationConfigType type) { ServiceLocator::Resolve<IVibrationManager>()->Vibrate(type); }

void OdeeoDebug::OnClickedShowAd() {
    if (IOdeeoService* odeeo = Need<IOdeeoService>("Audio ad icon")) odeeo->DebugForceShowIconAd();
}

void NotificationTest::TestNotification() {
    if (inputField.Empty()) return;
    auto n = inputField.Read("Test notification", 0, 1'000'000);
    if (!n) return;
    if (NotificationsController* controller = NotificationsController::Instance())
        controller->DebugNotificationScheduling(*n);
    else
        ConsoleMessages::Add("Test notification: no notifications controller in this scene");
}

}  // namespace Woolvane
