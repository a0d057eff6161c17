#include "framework/services/OptionalServices.h"

#include <sstream>

#include "engine/Log.h"
#include "framework/ServiceLocator.h"

namespace Woolvane {

float DefaultUIWidgetGridBars::GetPercentFromScreenHeightBarTop() const {
    if (!_reported) {
        _reported = true;
        std::ostringstream text;
        text << "Level grid: no grid bars widget registered; framing between default bars (top " << BarTopPercent
             << ", bottom " << BarBottomPercent << " of the screen height)";
        Engine::Log::Warning(text.str());
    }
    return BarTopPercent;
}

DefaultUIWidgetGridBars& OptionalServices::GridBars() {
    static DefaultUIWidgetGridBars bars;
    return bars;
}

void OptionalServices::Install() {
    static SilentSoundService sound;
    static NoVibrationManager vibration;
    static OpenUIWidgetInput input;
    static NotArrivedRemoteConfigSwitches switches;
    static NoBannerAdsService banner;
    static NoInternetConnectionCheck connectivity;
    static EngineCameraMainReference camera;
    ServiceLocator::SetFallback<ISoundService>(&sound);
    ServiceLocator::SetFallback<IVibrationManager>(&vibration);
    ServiceLocator::SetFallback<IUIWidgetInput>(&input);
    ServiceLocator::SetFallback<IUIWidgetGridBarsService>(&GridBars());
    ServiceLocator::SetFallback<IRemoteConfigSwitches>(&switches);
    ServiceLocator::SetFallback<IBannerAdsService>(&banner);
    ServiceLocator::SetFallback<IInternetConnectionCheck>(&connectivity);
    ServiceLocator::SetFallback<ICameraMainReference>(&camera);
    GridBars().ResetWarning();
}

}  // namespace Woolvane
