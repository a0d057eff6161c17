#include "meta/skiplevel/SkipLevelService.h"

#include "framework/GameplaySession.h"
#include "framework/MessageExt.h"
#include "framework/PrefsTransaction.h"
#include "framework/Saves.h"
#include "framework/ServiceLocator.h"
#include "framework/services/IAppFlow.h"

namespace Woolvane {

void SkipLevelService::Initialize() {
    MessageExt::RegisterHandler<ExtraManikin::MessageExtraManikinLayersAcquired>(this);
    MessageExt::RegisterHandler<Gameplay::GpMessageRollbackPerformed>(this);
    MessageExt::RegisterHandler<AppMessages::MessageGameplaySessionRestart>(this);
    MessageExt::RegisterHandler<AppMessages::MessageGameplaySessionEnded>(this);
    MessageExt::RegisterHandler<AppMessages::MessageGameplayLevelConfigReceived>(this);
}

void SkipLevelService::DeInitialize() {
    MessageExt::UnRegisterHandler<ExtraManikin::MessageExtraManikinLayersAcquired>(this);
    MessageExt::UnRegisterHandler<Gameplay::GpMessageRollbackPerformed>(this);
    MessageExt::UnRegisterHandler<AppMessages::MessageGameplaySessionRestart>(this);
    MessageExt::UnRegisterHandler<AppMessages::MessageGameplaySessionEnded>(this);
    MessageExt::UnRegisterHandler<AppMessages::MessageGameplayLevelConfigReceived>(this);
}

bool SkipLevelService::IsChallengeLevel() {
    GameplaySession* session = ServiceLocator::TryResolve<GameplaySession>();
    const SessionContext* context = session ? session->GetSessionContext() : nullptr;
    return context && context->IsChallengeLevel();
}

bool SkipLevelService::IsSkipEnabled() const {
    const int helps = Saves::CachedTotalLevelAcquiredExtraLayersCount().Value() +
                      Saves::CachedTotalLevelRollbacks().Value() + Saves::CachedTotalLevelRestarts().Value();
    return cachedLevelColorsCount >= MinColorsCount && helps >= MinHelpsCount;
}

void SkipLevelService::TryEnableSkip(bool isAfterRestart) {
    if (IsSkipEnabled())
        MessageExt::DispatchMessage(this, SkipLevel::MessageSkipLevelIsEnabled{.IsAfterRestart = isAfterRestart});
}

void SkipLevelService::TrySkipLevel() {
    if (_isSkipInFlight) return;
    AsyncTrySkipLevel();  // runs on by itself
}

Engine::Task<void> SkipLevelService::AsyncTrySkipLevel() {
    co_await Engine::BindTo(_lifetime);
    _isSkipInFlight = true;
    RewardAdsAns answer;
    try {
        answer = co_await ServiceLocator::Resolve<IAppFlow>()->AsyncShowRewarded(Placement);
    } catch (...) {
        _isSkipInFlight = false;
        throw;
    }
    _isSkipInFlight = false;
    if (answer.IsRewarded) SkipLevel();
}

void SkipLevelService::SkipLevel() {
    // The count of skipped levels and the skip itself (the progress) reach the disk together.
    PrefsTransaction::Run([] {
        Saves::SkippedLevelsCount().SetValue(Saves::SkippedLevelsCount().Value() + 1);
        ServiceLocator::Resolve<IAppFlow>()->SkipLevel();
    });
}

void SkipLevelService::Handle(const ExtraManikin::MessageExtraManikinLayersAcquired& message) {
    if (IsChallengeLevel()) return;
    PrefsInt& counter = Saves::CachedTotalLevelAcquiredExtraLayersCount();
    counter.SetValue(counter.Value() + message.AcquiredLayersCount);
    TryEnableSkip(false);
}

void SkipLevelService::Handle(const Gameplay::GpMessageRollbackPerformed&) {
    if (IsChallengeLevel()) return;
    PrefsInt& counter = Saves::CachedTotalLevelRollbacks();
    counter.SetValue(counter.Value() + 1);
    TryEnableSkip(false);
}

void SkipLevelService::Handle(const AppMessages::MessageGameplaySessionRestart&) {
    PrefsInt& counter = Saves::CachedTotalLevelRestarts();
    counter.SetValue(counter.Value() + 1);
    TryEnableSkip(true);
}

void SkipLevelService::Handle(const AppMessages::MessageGameplaySessionEnded& message) {
    if (message.IsWin || message.IsSkip) Saves::ResetCachedSkipLevelData();
}

void SkipLevelService::Handle(const AppMessages::MessageGameplayLevelConfigReceived& message) {
    cachedLevelColorsCount = message.ColorsCount;
}

}  // namespace Woolvane
