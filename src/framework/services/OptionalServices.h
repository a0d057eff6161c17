#pragma once
// The services the game treats as optional, and the do-nothing stand-in each has until the real
// one registers (and again after it leaves): no sound, no vibration, screen input never
// blocked, the grid framed between default bars, the remote configuration not arrived yet, no
// banner, no connectivity check, the engine's main camera. Install puts them in place as the
// ServiceLocator's fallbacks; the composition root calls it before anything resolves a service.
#include <string_view>

#include "framework/services/IBannerAdsService.h"
#include "framework/services/ICameraMainReference.h"
#include "framework/services/IInternetConnectionCheck.h"
#include "framework/services/IRemoteConfigSwitches.h"
#include "framework/services/ISoundService.h"
#include "framework/services/IUIWidgetGridBarsService.h"
#include "framework/services/IUIWidgetInput.h"
#include "framework/services/IVibrationManager.h"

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
