#pragma once
// The application flow as the test sets it: a level index, the undo steps per rewarded video,
// rewarded advertisements that answer with `rewarded` (at once, or when let), recording each
// placement asked for (and each interstitial's, which shows nothing), counts of the begins, exits, restarts and skips asked for, and a begin
// that runs on while `holdBegin` is set.
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "framework/services/IAppFlow.h"

class FakeAppFlow : public Woolvane::IAppFlow {
public:
    int level = 0;
    int colorsCount = 5;
    int rollbacksPerRewarded = 3;
    bool rewarded = false;
    // While set, a rewarded video answers only once `answer` is set too.
    bool holdAnswer = false;
    bool answer = false;
    std::vector<std::string> rewardedPlacements;
    std::vector<std::string> interstitialPlacements;
    int beginCalls = 0;
    bool holdBegin = false;
    int exitCalls = 0;
    int restartCalls = 0;
    int skipCalls = 0;
    int saveCalls = 0;

    int CurrentLevelIndex() const override { return level; }
    int CurrentLevelColorsCount() override { return colorsCount; }
    int RollbacksCountPerRewardedAds() const override { return rollbacksPerRewarded; }
    Engine::Task<Woolvane::RewardAdsAns> AsyncShowRewarded(std::string placement) override {
        rewardedPlacements.push_back(placement);
        if (holdAnswer) co_await Engine::WaitUntil([this] { return answer; });
        co_return Woolvane::RewardAdsAns{rewarded};
    }
    Engine::Task<Woolvane::InterAdsAns> AsyncShowInterstitial(std::string placement, bool) override {
        interstitialPlacements.push_back(placement);
        co_return Woolvane::InterAdsAns{false};
    }
    Engine::Task<void> AsyncBeginGameplay() override {
        ++beginCalls;
        if (holdBegin) co_await Engine::WaitUntil{[this] { return !holdBegin; }};
    }
    void ExitGameplay() override { ++exitCalls; }
    void RestartGameplay() override { ++restartCalls; }
    void SkipLevel() override { ++skipCalls; }
    void SaveGameplaySessionState() override { ++saveCalls; }
};
