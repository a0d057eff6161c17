#include "framework/services/OptionalServices.h"
#include "engine/ProcessState.h"

#include <sstream>

#include "engine/Log.h"
#include "framework/PanelId.h"
#include "framework/ServiceLocator.h"
#include "framework/UI.h"

namespace Woolvane {

float DefaultUIWidgetGridBars::GetPercentFromScreenHeightBarTop() const {
    // The flag is mutable because this query is const. The first call logs and returns 0.14, later
    // calls return 0.14 silently until ResetWarning; asking for the bottom bar neither logs nor
    // sets the flag.
    if (!_reported) {
        _reported = true;
        std::ostringstream text;
        text << "Level grid: no grid bars widget registered; framing between default bars (top " << BarTopPercent
             << ", bottom " << BarBottomPercent << " of the screen height)";
        Engine::Log::Warning(text.str());
    }
    return BarTopPercent;
}

Engine::Task<InterAdsAns> NoVideoAdsService::AsyncShowInterstitial(int, std::string placement, bool) {
    Engine::Log::Info("Interstitial \"" + placement + "\": no advertisement service, not shown");
    co_return InterAdsAns{};
}

Engine::Task<RewardAdsAns> NoVideoAdsService::AsyncShowRewarded(std::string placement) {
    Engine::Log::Info("Rewarded advertisement \"" + placement + "\": no advertisement service, not rewarded");
    co_return RewardAdsAns{};
}

// The co_return makes this empty body a coroutine; without it the function would end without
// producing a Task.
Engine::Task<void> NoWinFxService::AsyncPlayFullFx() { co_return; }

Engine::Task<void> NoRateUsService::AsyncShowRateUsPopup() { co_return; }

void NoSkipLevelService::TrySkipLevel() { Engine::Log::Info("Skip level: no level skipping service, not skipped"); }

void MainPanelMetaKnitService::EnterMainPanelFlow() {
    UI::TryOpen(PanelId::MainPanel);
}

void MainPanelMetaKnitService::EnterMode() { Engine::Log::Warning("Meta Knit: no knitting mode; not entered"); }

void MainPanelMetaKnitService::ExitMode(bool showMainPanel) {
    // ExitMode(false) does nothing at all, since there is no mode to leave; ExitMode(true) takes
    // the same way as after a level.
    if (showMainPanel) EnterMainPanelFlow();
}

DefaultUIWidgetGridBars& OptionalServices::GridBars() {
    // Built on the first call and shared from then on, so a reset through GridBars() reaches the
    // very object registered as the fallback.
    static DefaultUIWidgetGridBars bars;
    return bars;
}

void OptionalServices::Install() {
    // Static because the locator is given bare addresses that must stay valid after Install
    // returns. A repeated Install hands over the same objects.
    static SilentSoundService sound;
    static NoVibrationManager vibration;
    static OpenUIWidgetInput input;
    static NotArrivedRemoteConfigSwitches switches;
    static NoBannerAdsService banner;
    static NoInternetConnectionCheck connectivity;
    static EngineCameraMainReference camera;
    static NoVideoAdsService videoAds;
    static NoLeaderboardService leaderboard;
    static NoWinFxService winFx;
    static NoRateUsService rateUs;
    static NoGiftManager gifts;
    static NoDailyBonusesService dailyBonuses;
    static NoAutoSkinSwitcherService skinSwitcher;
    static NoOdeeoService audioAds;
    static NoLoadingPopup loadingPopup;
    static MainPanelMetaKnitService metaKnit;
    static NoCommonEvents commonEvents;
    static NoAppMetricaCustomEvents customEvents;
    static NoSkipLevelService skipLevel;
    ServiceLocator::SetFallback<ISoundService>(&sound);
    ServiceLocator::SetFallback<IVibrationManager>(&vibration);
    ServiceLocator::SetFallback<IUIWidgetInput>(&input);
    ServiceLocator::SetFallback<IUIWidgetGridBarsService>(&GridBars());
    ServiceLocator::SetFallback<IRemoteConfigSwitches>(&switches);
    ServiceLocator::SetFallback<IBannerAdsService>(&banner);
    ServiceLocator::SetFallback<IInternetConnectionCheck>(&connectivity);
    ServiceLocator::SetFallback<ICameraMainReference>(&camera);
    ServiceLocator::SetFallback<IVideoAdsService>(&videoAds);
    ServiceLocator::SetFallback<ILeaderboardService>(&leaderboard);
    ServiceLocator::SetFallback<IWinFxService>(&winFx);
    ServiceLocator::SetFallback<IRateUsService>(&rateUs);
    ServiceLocator::SetFallback<IGiftManager>(&gifts);
    ServiceLocator::SetFallback<IDailyBonusesService>(&dailyBonuses);
    ServiceLocator::SetFallback<IAutoSkinSwitcherService>(&skinSwitcher);
    ServiceLocator::SetFallback<IOdeeoService>(&audioAds);
    ServiceLocator::SetFallback<ILoadingPopup>(&loadingPopup);
    ServiceLocator::SetFallback<IMetaKnitService>(&metaKnit);
    ServiceLocator::SetFallback<ICommonEvents>(&commonEvents);
    ServiceLocator::SetFallback<IAppMetricaCustomEvents>(&customEvents);
    ServiceLocator::SetFallback<ISkipLevelService>(&skipLevel);
    // A repeated Install does not rebuild the bars, so a warning given earlier would otherwise
    // stay silenced in the next run.
    GridBars().ResetWarning();
}

// Tests put this back between runs (ProcessState::ResetAll).
namespace {
const ::Engine::ProcessState::Join resetJoin{::Engine::ResetStage::Defaults, "OptionalServices", &::Woolvane::OptionalServices::Install};
}  // namespace

}  // namespace Woolvane
