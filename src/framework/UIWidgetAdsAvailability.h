#pragma once
// The base of the widget on every button that offers a reward for a video: while enabled it asks
// the video-ad service (IVideoAdsService) about once a second whether a rewarded advertisement
// can be shown for its placement, and hands the answer to its kind's look (DoSetAvailability:
// ready, or waiting with a spinner).
//
// The poll starts when the widget is enabled and first waits, frame by frame and without
// changing anything, until a placement is set; from then on it asks every CheckDelayInSec, also
// when the placement is cleared later. Disabling the widget stops it.
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace Woolvane {

class UIWidgetAdsAvailability : public Engine::Component {
public:
    static constexpr float CheckDelayInSec = 1.f;

    const std::string& AdsPlacement() const { return _adsPlacement; }
    void SetupAdsPlacement(std::string_view placement) { _adsPlacement = placement; }
    void ClearAdsPlacement() { _adsPlacement.clear(); }

    // The kind's look for a rewarded advertisement that is ready (true) or not.
    virtual void DoSetAvailability(bool status) = 0;

    void OnEnable() override;
    void OnDisable() override;
    void DumpFields(nlohmann::json& fields) const override;

private:
    Engine::Routine CoCheckAvailability();

    std::string _adsPlacement;
    Engine::RoutineHandle _checkRoutine;
};

}  // namespace Woolvane
