/*
 * Turns the advertising facade's events and result callbacks into tasks that a caller can await. A
 * show passes its refusal tests, raises a running flag, clears its result flags, takes a new
 * request number and calls the facade. It then looks at the flags once a frame until an event
 * handler, the callback or the deadline ends the wait. Both kinds of advertisement push the same
 * pacing time, which only interstitials obey.
 */
#include "sdk/VideoAdsService.h"

#include <chrono>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/ScopedFlag.h"
#include "framework/AppMessages.h"
#include "framework/MessageExt.h"
#include "framework/ServiceLocator.h"
#include "framework/services/IAppMetricaCustomEvents.h"
#include "framework/services/LoadingPopupRequest.h"
#include "platform/network/NetworkReachability.h"
#include "sdk/advertising/TarvixAdvertising.h"

namespace Woolvane {
namespace {

using Tarvix::AdActionResultType;
using Tarvix::AdType;
using Tarvix::TarvixAdvertising;

// Success and Skip do not end a wait here; after them the facade's own events decide. NoInternet,
// for example, gives true.
bool IsTerminalFailure(AdActionResultType result) {
    return result != AdActionResultType::Success && result != AdActionResultType::Skip;
}

// The clock counts in whole ticks, so the float goes through a double duration and an explicit
// cast, which cuts off any fraction of a tick.
std::chrono::system_clock::duration Seconds(float seconds) {
    return std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(seconds));
}

void ReportWaitLimit(const std::string& kind, const std::string& placement) {
    Engine::Log::Warning("Video Ads: no answer for the " + kind + " \"" + placement + "\" after " +
                         std::to_string(static_cast<int>(VideoAdsService::WaitLimitInSec)) + " s; the request ends as failed");
}

}  // namespace

void VideoAdsService::Load() {
    // Pacing starts at the present moment, so the first interstitial after loading has no interval
    // to wait out.
    _timeNextInterstitialAllowed = Engine::WallClock::Now();
    // The handlers capture this, so the subscriptions must be dropped before the service goes;
    // UnLoad does that.
    _subscriptions[0] = TarvixAdvertising::OnAdClosed.Subscribe([this](AdType type) { OnAdClosed(type); });
    _subscriptions[1] = TarvixAdvertising::OnAdShowFailed.Subscribe([this](AdType type) { OnAdShowFailed(type); });
    _subscriptions[2] = TarvixAdvertising::OnRewardedVideoAdRewarded.Subscribe([this] { OnRewardVideoAdRewarded(); });
    ServiceLocator::Register<VideoAdsService>(this);
    ServiceLocator::Register<IVideoAdsService>(this);
}

void VideoAdsService::UnLoad() {
    ServiceLocator::UnRegister<IVideoAdsService>(this);
    ServiceLocator::UnRegister<VideoAdsService>(this);
    for (Engine::Subscription& subscription : _subscriptions) subscription.Reset();
}

bool VideoAdsService::IsReachable() { return Platform::Network::NetworkReachability::IsReachable(); }

// Once a getter is handed over it decides alone, and the service's own flag is ignored.
bool VideoAdsService::IsSkipAds() const { return _getSkipAds ? _getSkipAds() : _isSkipAdsOwn; }

void VideoAdsService::SetIsSkipAds(bool value) {
    if (_setSkipAds)
        _setSkipAds(value);
    else
        _isSkipAdsOwn = value;
}

// Give both functions or neither: reads follow the getter and writes follow the setter, so with
// just one of them a written value would not be read back.
void VideoAdsService::SetSkipAdsSwitch(std::function<bool()> get, std::function<void(bool)> set) {
    _getSkipAds = std::move(get);
    _setSkipAds = std::move(set);
}

// The network is tested first, so even with the skip switch on a rewarded video is unavailable
// offline.
bool VideoAdsService::IsRewardedAdAvailable(std::string_view placement) const {
    if (!IsReachable()) return false;
    return TarvixAdvertising::IsAdAvailable(AdType::RewardedVideo, placement) || IsSkipAds();
}

// Counts from now and not from the previous limit: a push at 12:00:10 allows the next interstitial
// from 12:00:40.
void VideoAdsService::PushInterstitialPacing() {
    _timeNextInterstitialAllowed = Engine::WallClock::Now() + Seconds(InterstitialFrequencyInSec);
}

Engine::Task<InterAdsAns> VideoAdsService::AsyncShowInterstitial(int levelNumber, std::string placement,
                                                                 bool isUseLoadingPopup) {
    co_await Engine::BindTo(*this);
    // Level 1 is refused, level 2 is the first to pass.
    if (levelNumber < MinLevelNumberToShowInterstitial) co_return InterAdsAns{};
    if (Engine::WallClock::Now() < _timeNextInterstitialAllowed) co_return InterAdsAns{};
    if (!IsReachable()) co_return InterAdsAns{};
    if (!TarvixAdvertising::IsAdAvailable(AdType::Interstitial, placement)) co_return InterAdsAns{};
    // Nothing suspends between this test and the raising of the flag, so two requests on the main
    // thread cannot both get through.
    if (_isInterstitialRunning) {
        Engine::Log::Warning("Video Ads: interstitial \"" + placement + "\" refused, another one is running");
        co_return InterAdsAns{};
    }
    // The task's frame may outlive the service: the flag is cleared through a handle.
    Engine::ScopedFlag running(*this, &VideoAdsService::_isInterstitialRunning);
    std::optional<LoadingPopupRequest> popup;
    if (isUseLoadingPopup) popup.emplace();
    // Cleared before the facade is called, because an answer may arrive inside that call. Clearing
    // afterwards would wipe it out, and the loop would run to its deadline.
    _isAdCompletedInterstitial = false;
    _isAdShowFailedInterstitial = false;
    const int request = ++_interstitialRequest;

    if (!IsSkipAds()) {
        // The network may answer after the service is gone: it holds a handle, not the service.
        Engine::Handle<VideoAdsService> self(this);
        // The callback carries its request number. If this show is number 5, the counter stands at
        // 6 once the wait is over, and a late answer holding 5 is dropped.
        TarvixAdvertising::ShowInterstitialVideo(placement, [self, request](AdActionResultType result) {
            VideoAdsService* service = self.Get();
            if (!service || request != service->_interstitialRequest || !IsTerminalFailure(result)) return;
            service->_isAdShowFailedInterstitial = true;
            service->_isAdCompletedInterstitial = true;
        });
    } else {
        co_await Engine::WaitForSeconds{SkipAdsDelayInSec};
        // Goes through the normal close handler, so a skipped advertisement also sends the custom
        // event and resets the audio output.
        OnAdClosed(AdType::Interstitial);
    }
    // Measured in unscaled time, so slowing or stopping the game's time scale does not stretch the
    // limit.
    const double deadline = Engine::Time::UnscaledTime() + WaitLimitInSec;
    while (!_isAdCompletedInterstitial) {
        if (Engine::Time::UnscaledTime() >= deadline) {
            ReportWaitLimit("interstitial", placement);
            // Marks the request as failed, so it neither moves the pacing time nor dispatches the
            // success message.
            _isAdShowFailedInterstitial = true;
            break;
        }
        co_await Engine::NextFrame{};
    }
    ++_interstitialRequest;  // later answers of this show are not this request's
    if (!_isAdShowFailedInterstitial) {
        PushInterstitialPacing();
        MessageExt::DispatchMessage(this, AppMessages::MessageVideoAdsShownInterstitialSuccessfully{});
    }
    // Released only after the message has been dispatched; on an earlier end of the task the
    // optional's destructor releases it.
    popup.reset();
    co_return InterAdsAns{.IsShown = !_isAdShowFailedInterstitial};
}

Engine::Task<RewardAdsAns> VideoAdsService::AsyncShowRewarded(std::string placement) {
    co_await Engine::BindTo(*this);
    if (!IsRewardedAdAvailable(placement)) co_return RewardAdsAns{};
    if (_isRewardedRunning) {
        Engine::Log::Warning("Video Ads: rewarded video \"" + placement + "\" refused, another one is running");
        co_return RewardAdsAns{};
    }
    Engine::ScopedFlag running(*this, &VideoAdsService::_isRewardedRunning);
    LoadingPopupRequest popup;
    _isAdClosedReward = false;
    _isAdRewardedReward = false;
    _isAdShowFailedReward = false;
    const int request = ++_rewardedRequest;

    if (!IsSkipAds()) {
        Engine::Handle<VideoAdsService> self(this);
        TarvixAdvertising::ShowRewardVideo(placement, [self, request](AdActionResultType result) {
            VideoAdsService* service = self.Get();
            if (service && request == service->_rewardedRequest && IsTerminalFailure(result))
                service->_isAdShowFailedReward = true;
        });
    } else {
        // The skip path does by hand what OnRewardVideoAdRewarded does, setting the flag and
        // sending the event. No close is simulated, so the audio output is left alone.
        co_await Engine::WaitForSeconds{SkipAdsDelayInSec};
        _isAdRewardedReward = true;
        ServiceLocator::Resolve<IAppMetricaCustomEvents>()->AdsCompletedRewarded(
            TarvixAdvertising::RewardPlacement().value_or(std::string()));
    }
    const double deadline = Engine::Time::UnscaledTime() + WaitLimitInSec;
    while (!_isAdRewardedReward) {
        // A close alone does not settle the answer. With a close at 10.0 s, a reward at 10.2 s
        // falls within the 0.3 s grace and still counts, since the flag is read after the loop.
        if (_isAdShowFailedReward || _isAdClosedReward) {
            co_await Engine::WaitForSeconds{RewardGraceInSec};
            break;
        }
        if (Engine::Time::UnscaledTime() >= deadline) {
            ReportWaitLimit("rewarded video", placement);
            break;
        }
        co_await Engine::NextFrame{};
    }
    ++_rewardedRequest;
    RewardAdsAns answer;
    // Without a reward the pacing time stays as it was, even if the video was watched in part.
    if (_isAdRewardedReward) {
        PushInterstitialPacing();
        answer.IsRewarded = true;
    }
    co_return answer;
}

// Reached from the facade's event and from the skip path of interstitials. Types other than the
// two full-screen ones leave before the audio reset.
void VideoAdsService::OnAdClosed(AdType adType) {
    if (adType == AdType::RewardedVideo) {
        _isAdClosedReward = true;
    } else if (adType == AdType::Interstitial) {
        _isAdCompletedInterstitial = true;
        ServiceLocator::Resolve<IAppMetricaCustomEvents>()->AdsCompletedInterstitial(
            TarvixAdvertising::InterstitialPlacement().value_or(std::string()));
    } else {
        return;
    }
    Engine::Audio::ResetOutput();
}

void VideoAdsService::OnAdShowFailed(AdType adType) {
    if (adType == AdType::RewardedVideo) {
        _isAdShowFailedReward = true;
    } else if (adType == AdType::Interstitial) {
        // The interstitial loop watches only the completed flag, so a failure must set that as
        // well; the rewarded loop tests its failure flag directly.
        _isAdCompletedInterstitial = true;
        _isAdShowFailedInterstitial = true;
    }
}

void VideoAdsService::OnRewardVideoAdRewarded() {
    _isAdRewardedReward = true;
    ServiceLocator::Resolve<IAppMetricaCustomEvents>()->AdsCompletedRewarded(
        TarvixAdvertising::RewardPlacement().value_or(std::string()));
}

void VideoAdsService::DumpFields(nlohmann::json& fields) const {
    fields["isSkipAds"] = IsSkipAds();
    fields["isInterstitialRunning"] = _isInterstitialRunning;
    fields["isRewardedRunning"] = _isRewardedRunning;
}

}  // namespace Woolvane
