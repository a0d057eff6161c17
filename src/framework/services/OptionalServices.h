#pragma once
// The services the game treats as optional, and the do-nothing stand-in each has until the real
// one registers (and again after it leaves): no sound, no vibration, screen input never
// blocked, the grid framed between default bars, the remote configuration not arrived yet, no
// banner, no connectivity check, the engine's main camera; no video advertisement (not shown,
// not rewarded, at once; none available), no leader points, a win effect that ends at once, a rate-us prompt
// never due, no gift records, no daily bonus due, no skin switch, no audio advertisement, no
// loading overlay, the main panel in place of the knitting mode's entry, no analytics, and no
// level skipping (never offered).
// Install puts them in place as the ServiceLocator's fallbacks; the composition root calls it
// before anything resolves a service.
#include <string_view>
#include <vector>

#include "framework/services/IAppMetricaCustomEvents.h"
#include "framework/services/IAutoSkinSwitcherService.h"
#include "framework/services/IBannerAdsService.h"
#include "framework/services/ICameraMainReference.h"
#include "framework/services/ICommonEvents.h"
#include "framework/services/IDailyBonusesService.h"
#include "framework/services/IGiftManager.h"
#include "framework/services/IInternetConnectionCheck.h"
#include "framework/services/ILeaderboardService.h"
#include "framework/services/ILoadingPopup.h"
#include "framework/services/IMetaKnitService.h"
#include "framework/services/IOdeeoService.h"
#include "framework/services/IRateUsService.h"
#include "framework/services/IRemoteConfigSwitches.h"
#include "framework/services/ISkipLevelService.h"
#include "framework/services/ISoundService.h"
#include "framework/services/IUIWidgetGridBarsService.h"
#include "framework/services/IUIWidgetInput.h"
#include "framework/services/IVibrationManager.h"
#include "framework/services/IVideoAdsService.h"
#include "framework/services/IWinFxService.h"

namespace Woolvane {

class SilentSoundService final : public ISoundService {
public:
    bool IsMuted() const override { return true; }
    void Mute(bool) override {}
    void PlayOneShot(std::string_view) override {}
    void PlayLoop(std::string_view) override {}
    void StopLoop(std::string_view) override {}
};

class NoVibrationManager final : public IVibrationManager {
public:
    void Vibrate(VibrationConfigType) override {}
    void PlayLoop(VibrationConfigType) override {}
    void StopLoop(VibrationConfigType) override {}
};

class OpenUIWidgetInput final : public IUIWidgetInput {
public:
    void EnableUIInput(bool) override {}
    void ShowElements(bool) override {}
};

// Bars covering these fractions of the screen height; the first question is logged once, as a
// level framed without the game screen's own bars is worth knowing about.
class DefaultUIWidgetGridBars final : public IUIWidgetGridBarsService {
public:
    static constexpr float BarTopPercent = 0.14f;
    static constexpr float BarBottomPercent = 0.12f;
    float GetPercentFromScreenHeightBarTop() const override;
    float GetPercentFromScreenHeightBarBottom() const override { return BarBottomPercent; }
    void ResetWarning() { _reported = false; }

private:
    mutable bool _reported = false;
};

class NotArrivedRemoteConfigSwitches final : public IRemoteConfigSwitches {
public:
    bool IsConfigAvailable() const override { return false; }
    bool IsRemoteConfigReceived() const override { return false; }
    int Value(RemoteSwitch) const override { return 0; }
};

class NoBannerAdsService final : public IBannerAdsService {
public:
    void ShowBanner() override {}
    void HideBanner() override {}
};

class NoInternetConnectionCheck final : public IInternetConnectionCheck {
public:
    void TryCheckInternetConnection() override {}
};

class NoVideoAdsService final : public IVideoAdsService {
public:
    Engine::Task<InterAdsAns> AsyncShowInterstitial(int levelNumber, std::string placement,
                                                    bool isUseLoadingPopup) override;
    Engine::Task<RewardAdsAns> AsyncShowRewarded(std::string placement) override;
    bool IsRewardedAdAvailable(std::string_view) const override { return false; }
};

class NoLeaderboardService final : public ILeaderboardService {
public:
    int32_t AddLeaderPoints(bool, bool, bool) override { return 0; }
};

class NoWinFxService final : public IWinFxService {
public:
    Engine::Task<void> AsyncPlayFullFx() override;
    void StopFx() override {}
};

class NoRateUsService final : public IRateUsService {
public:
    bool CanRateUsPopupBeShown(int32_t) const override { return false; }
    Engine::Task<void> AsyncShowRateUsPopup() override;
};

class NoGiftManager final : public IGiftManager {
public:
    std::shared_ptr<IDataProvider> CreateUIGiftData(int32_t) override { return nullptr; }
    std::shared_ptr<UIWinLeaderboardData> CreateUIWinLeaderboardData(int32_t) override { return nullptr; }
};

class NoDailyBonusesService : public IDailyBonusesService {
public:
    const std::vector<UsualDayDescription>& DaysDescription() const override { return _days; }
    const struct LastDayBonuses& LastDayBonuses() const override { return _lastDay; }
    bool IsCurrentDayBonusClaimed() const override { return true; }
    int32_t CurrentActiveBonusDay() const override { return 0; }
    void Validate() override {}
    void ClaimReward() override {}
    void Cheat() override {}

private:
    std::vector<UsualDayDescription> _days;
    struct LastDayBonuses _lastDay;
};

class NoAutoSkinSwitcherService final : public IAutoSkinSwitcherService {
public:
    void SwitchSkins() override {}
};

class NoOdeeoService final : public IOdeeoService {
public:
    void Load() override {}
    void UnLoad() override {}
    void Initialize() override {}
    void TryShowIconAd() override {}
    void DebugForceShowIconAd() override {}
    void TryHideIconAd() override {}
};

class NoLoadingPopup final : public ILoadingPopup {
public:
    void Show(bool, SubContentType) override {}
};

// Without the knitting mode, the way after a level leads to the main panel and there is no suit
// to knit (so the menu offers no way into the mode).
class MainPanelMetaKnitService final : public IMetaKnitService {
public:
    void EnterMainPanelFlow() override;
    void EnterMode() override;
    void ExitMode(bool showMainPanel) override;
    bool HasSuit() const override { return false; }
};

class NoCommonEvents final : public ICommonEvents {
public:
    void NotifyLevelStart(int, const std::string&, const nlohmann::ordered_json&) override {}
    void NotifyLevelCompleted(int, const std::string&, bool, const nlohmann::ordered_json&) override {}
};

// Not final: a test records the events it cares about on top of it.
class NoAppMetricaCustomEvents : public IAppMetricaCustomEvents {
public:
    void LevelRestart(int, const std::string&) override {}
    void HintsWin(int, int) override {}
    void HintsFail(int, int) override {}
    void StoreSkinChange(int) override {}
    void StoreSkinBuy(int) override {}
    void AdsCompletedInterstitial(const std::string&) override {}
    void AdsCompletedRewarded(const std::string&) override {}
    void ChallengeLevelStart(int) override {}
    void ChallengeLevelComplete(int) override {}
    void ChallengeLevelFail(int) override {}
    void DailyBonusClaimed(int) override {}
    void ChestCollected(int) override {}
    void MetaEnterKnitMode() override {}
    void MetaStartKnit() override {}
    void MetaSuitCompleted(int) override {}
    void MetaTutorialShow() override {}
};

class NoSkipLevelService final : public ISkipLevelService {
public:
    bool IsSkipEnabled() const override { return false; }
    void TrySkipLevel() override;
};

class EngineCameraMainReference final : public ICameraMainReference {
public:
    Engine::Camera* MainCamera() const override { return Engine::Camera::Main(); }
};

class OptionalServices {
public:
    // Sets every fallback (again after ServiceLocator::Reset); resets the bars' warning.
    static void Install();
    static DefaultUIWidgetGridBars& GridBars();
};

}  // namespace Woolvane
