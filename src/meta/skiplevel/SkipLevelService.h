#pragma once
// Level skipping: a main level with 6 colours or more may be skipped for a rewarded video once
// the help used on it (extra-manikin layers acquired, undo moves, restarts) totals 5 or more.
// The counters are stored ("CachedTotalLevelAcquiredExtraLayersCount", "CachedTotalLevelRollbacks",
// "CachedTotalLevelRestarts"), so help before a restart or a resume still counts; undo moves and
// extra layers on a challenge level do not. They are cleared when a level ends won or skipped.
// Each help that leaves the skip enabled dispatches MessageSkipLevelIsEnabled (IsAfterRestart
// for a restart). TrySkipLevel shows the rewarded video "skip_level" through the application
// flow; a reward adds one to "SkippedLevelsCount" and has the flow skip the level. A skip whose
// video is still running ignores further presses.
//
// A plain-class service: the bootstrap creates it, Initialize registers its five handlers,
// DeInitialize removes them; registered under its own type and ISkipLevelService.
#include "engine/Task.h"
#include "framework/AppMessages.h"
#include "framework/FeatureMessages.h"
#include "framework/GameplayMessages.h"
#include "framework/IMessageHandler.h"
#include "framework/services/ISkipLevelService.h"

namespace Woolvane {

class SkipLevelService final : public ISkipLevelService,
                               public IMessageHandler<ExtraManikin::MessageExtraManikinLayersAcquired>,
                               public IMessageHandler<Gameplay::GpMessageRollbackPerformed>,
                               public IMessageHandler<AppMessages::MessageGameplaySessionRestart>,
                               public IMessageHandler<AppMessages::MessageGameplaySessionEnded>,
                               public IMessageHandler<AppMessages::MessageGameplayLevelConfigReceived> {
public:
    static constexpr const char* Placement = "skip_level";
    static constexpr int MinColorsCount = 6;
    static constexpr int MinHelpsCount = 5;

    void Initialize();
    void DeInitialize();

    bool IsSkipEnabled() const override;
    void TryEnableSkip(bool isAfterRestart);
    void TrySkipLevel() override;
    void SkipLevel();
    bool IsSkipInFlight() const { return _isSkipInFlight; }

    void Handle(const ExtraManikin::MessageExtraManikinLayersAcquired& message) override;
    void Handle(const Gameplay::GpMessageRollbackPerformed& message) override;
    void Handle(const AppMessages::MessageGameplaySessionRestart& message) override;
    void Handle(const AppMessages::MessageGameplaySessionEnded& message) override;
    void Handle(const AppMessages::MessageGameplayLevelConfigReceived& message) override;

    int CachedLevelColorsCount() const { return cachedLevelColorsCount; }

private:
    Engine::Task<void> AsyncTrySkipLevel();
    static bool IsChallengeLevel();

    int cachedLevelColorsCount = 0;
    bool _isSkipInFlight = false;
    Engine::Lifetime _lifetime;
};

}  // namespace Woolvane
