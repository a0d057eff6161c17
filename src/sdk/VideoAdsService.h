#pragma once
// The game's one entry to full-screen video advertisements, and the catalogue of its
// advertisement placements.
//
// An interstitial (AsyncShowInterstitial) is refused at once, tested in this order, below level
// number MinLevelNumberToShowInterstitial, before the pacing time (InterstitialFrequencyInSec
// after the last shown interstitial or granted reward, on the engine's wall clock), without a
// reachable network, or when the advertising facade has none available. Otherwise it runs (with
// the counted loading popup when asked) until the facade reports its close or a failure; a shown
// one sets the pacing time and dispatches MessageVideoAdsShownInterstitialSuccessfully.
//
// A rewarded video (AsyncShowRewarded) is refused at once when IsRewardedAdAvailable is false;
// otherwise it runs behind the loading popup until the reward, or a close or failure followed by
// a RewardGraceInSec grace (the reward may come just after the close). A reward sets the pacing
// time.
//
// Every terminal result of a show other than Success or Skip (Error, NoInternet, NotAvailable,
// Unknown, which raise no facade event) ends its wait as a failure, and no wait lasts beyond
// WaitLimitInSec (logged). While a request of one kind runs, another of that kind is refused.
// With IsSkipAds on, nothing is shown and each accepted request completes by itself after
// SkipAdsDelayInSec. After a video closes the engine's audio output is reset.
//
// A loadable service component: Load subscribes to the facade's events and registers it under
// its own type and IVideoAdsService; UnLoad undoes both. Main thread only.
#include <functional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Task.h"
#include "engine/Time.h"
#include "framework/ILoadableAppService.h"
#include "framework/IUnLoadableAppService.h"
#include "framework/services/IVideoAdsService.h"
#include "sdk/advertising/AdTypes.h"

namespace Woolvane {

class VideoAdsService : public Engine::Component,
                        public IVideoAdsService,
                        public ILoadableAppService,
                        public IUnLoadableAppService {
public:
    // Interstitials.
    static constexpr const char* PlacementInterWin = "int_win";
    static constexpr const char* PlacementInterShopExit = "int_shop_exit";
    static constexpr const char* PlacementInterChallengesListExit = "int_challenge_exit";
    static constexpr const char* PlacementInterChallengeWin = "int_challenge_win";
    static constexpr const char* PlacementInterChallengeLose = "int_challenge_lose";
    static constexpr const char* PlacementInterDailyBonusExit = "int_daily_bonus";
    static constexpr const char* PlacementInterNewChallengeWin = "int_new_challenge";
    static constexpr const char* PlacementInterNewChallengesListExit = "int_new_challenge_exit";
    // Rewarded videos.
    static constexpr const char* PlacementRewardStepBack = "step_back";
    static constexpr const char* PlacementRewardGetObject = "get_object";
    static constexpr const char* PlacementRewardGetSurpriseBox = "get_surprisebox";
    static constexpr const char* PlacementRewardShopAddCoins = "shop_add_coins";
    static constexpr const char* PlacementRewardGetFreeObject = "get_free_object";
    static constexpr const char* PlacementRewardChallengeCompletedPlayAgain = "challenge_win_restart";
    static constexpr const char* PlacementRewardChallengeFailedPlayAgain = "challenge_lose_restart";
    static constexpr const char* PlacementRewardChallengeAddMoves = "challenge_add_moves";
    static constexpr const char* PlacementRewardChallengeAddTime = "challenge_add_times";
    static constexpr const char* PlacementRewardChallengeAddExtraCoins = "challenge_add_extra_coin";
    static constexpr const char* PlacementRewardChallengeRestart = "challenge_gameplay_restart";
    static constexpr const char* PlacementRewardKeyChestAddFirstKey = "prize_get_key_2";
    static constexpr const char* PlacementRewardKeyChestAddSecondKey = "prize_get_key_3";
    static constexpr const char* PlacementRewardSkipLevel = "skip_level";
    static constexpr const char* PlacementRewardGetXCoins = "get_x_coins";
    static constexpr const char* PlacementRewardNewChallengeRestart = "new_challenge_gameplay_restart";
    static constexpr const char* PlacementRewardNewChallengeSkipTimer = "new_challenge_skip_timer";
    static constexpr const char* PlacementRewardNewChallengeGetXCups = "new_challenge_get_x_cups";

    static constexpr int MinLevelNumberToShowInterstitial = 2;
    static constexpr float InterstitialFrequencyInSec = 30.f;
    static constexpr float SkipAdsDelayInSec = 0.5f;
    static constexpr float RewardGraceInSec = 0.3f;
    static constexpr float WaitLimitInSec = 120.f;

    void Load() override;
    void UnLoad() override;

    bool IsRewardedAdAvailable(std::string_view placement) const override;
    Engine::Task<InterAdsAns> AsyncShowInterstitial(int levelNumber, std::string placement,
                                                    bool isUseLoadingPopup) override;
    Engine::Task<RewardAdsAns> AsyncShowRewarded(std::string placement) override;

    // The developer switch (GameSettings::IsSkipAds, handed over by the composition root; a
    // switch of its own until then).
    bool IsSkipAds() const;
    void SetIsSkipAds(bool value);
    void SetSkipAdsSwitch(std::function<bool()> get, std::function<void(bool)> set);

    // The facade's events.
    void OnAdClosed(Tarvix::AdType adType);
    void OnAdShowFailed(Tarvix::AdType adType);
    void OnRewardVideoAdRewarded();

    Engine::WallClock::TimePoint TimeNextInterstitialAllowed() const { return _timeNextInterstitialAllowed; }
    bool IsInterstitialRunning() const { return _isInterstitialRunning; }
    bool IsRewardedRunning() const { return _isRewardedRunning; }

    void DumpFields(nlohmann::json& fields) const override;

private:
    static bool IsReachable();
    void PushInterstitialPacing();

    Engine::WallClock::TimePoint _timeNextInterstitialAllowed{};
    bool _isAdCompletedInterstitial = false;
    bool _isAdShowFailedInterstitial = false;
    bool _isAdClosedReward = false;
    bool _isAdRewardedReward = false;
    bool _isAdShowFailedReward = false;
    bool _isInterstitialRunning = false;
    bool _isRewardedRunning = false;
    // Answers of a request's result callback count only for that request.
    int _interstitialRequest = 0;
    int _rewardedRequest = 0;
    bool _isSkipAdsOwn = false;
    std::function<bool()> _getSkipAds;
    std::function<void(bool)> _setSkipAds;
    Engine::Subscription _subscriptions[3];
};

}  // namespace Woolvane
