#pragma once
// The developer overrides of single features, each working through its feature's own
// operations, stored values and messages: challenges, the new-challenge ladder, the leaderboard, vibrations, the audio
// advertisement's icon, the test notification, and a daily-bonus service that answers as its
// creator sets it. Number fields are read in full before anything is written.
#include <string>
#include <vector>

#include "devtools/DebugNumberField.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "framework/IService.h"
#include "framework/ILoadableAppService.h"
#include "framework/IUnLoadableAppService.h"
#include "framework/services/IDailyBonusesService.h"
#include "framework/services/VibrationConfigType.h"

namespace Woolvane {

class ChallengesDebug : public Engine::Component {
public:
    DebugNumberField _inputField;  // challenge number, from 1

    void ResetAllChallenges();
    void UnlockAllChallenges();
    void UnlockSpecificChallenge();
    // Only inside a challenge level.
    void WinChallengeLevel();
    void LoseChallengeLevel();
};

// The ladder: back to its first rung, or straight to a rung; either way the ladder panel fills
// again. The win and the loss act on a running ladder or challenge level.
class NewChallengesDebug : public Engine::Component {
public:
    static constexpr int MaxRungNumber = 1'000'000'000;
    DebugNumberField _inputField;  // rung number, from 1

    void OnClickedResetNewChallenges();
    void OnClickedUnlockSpecificNewChallenge();
    void OnClickedWinNewChallengeLevel();
    // A question-layer level cannot be lost this way.
    void OnClickedLoseNewChallengeLevel();
};

class LeaderboardDebug : public Engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    const std::string& PlayerPointsText() const { return _textPlayerPoints; }
    void OnClickedAddPoints(int value);
    void OnClickedResetLeaderboards();

private:
    void Show(int points);
    std::string _textPlayerPoints;
    Engine::Subscription _subscription;
};

class VibrationsDebug : public Engine::Component {
public:
    static void Play(VibrationConfigType type);
    void OnClickedEasy() { Play(VibrationConfigType::Easy); }
    void OnClickedMistake() { Play(VibrationConfigType::Mistake); }
    void OnClickedSingleLight() { Play(VibrationConfigType::LightImpact); }
    void OnClickedComplete() { Play(VibrationConfigType::Complete); }
    void OnClickedShortComplete() { Play(VibrationConfigType::ShortComplete); }
    void OnClickedNormalImpact() { Play(VibrationConfigType::NormalImpact); }
    void OnClickedFastImpact() { Play(VibrationConfigType::FastImpact); }
};

class OdeeoDebug : public Engine::Component {
public:
    void OnClickedShowAd();
};

// A test notification from the debug channel five seconds later; an empty field does nothing.
class NotificationTest : public Engine::Component {
public:
    DebugNumberField inputField;
    void TestNotification();
};

// A daily-bonus service that answers with what its creator set; nothing in the game makes one.
class MockDailyBonusesService : public IDailyBonusesService, public ILoadableAppService, public IUnLoadableAppService {
public:
    std::vector<UsualDayDescription> DaysDescriptionList;
    struct LastDayBonuses LastDayBonusesValue;
    int32_t CurrentActiveBonusDayValue = 0;

    void Load() override {}
    void UnLoad() override {}
    const std::vector<UsualDayDescription>& DaysDescription() const override { return DaysDescriptionList; }
    const struct LastDayBonuses& LastDayBonuses() const override { return LastDayBonusesValue; }
    bool IsCurrentDayBonusClaimed() const override { return true; }
    int32_t CurrentActiveBonusDay() const override { return CurrentActiveBonusDayValue; }
    void Validate() override {}
    void ClaimReward() override {}
    void Cheat() override {}
};

}  // namespace Woolvane
