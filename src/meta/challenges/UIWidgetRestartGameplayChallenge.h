#pragma once
// On the challenge game panel's restart button: a restart costs a rewarded video
// ("challenge_gameplay_restart", which its availability widget polls); once the video rewards,
// the challenge begins again from its start. The button is held while the video shows.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "sdk/VideoAdsService.h"

namespace Woolvane {

class UIWidgetAdsAvailability;

class UIWidgetRestartGameplayChallenge : public Engine::Component {
public:
    static constexpr const char* Placement = VideoAdsService::PlacementRewardChallengeRestart;

    void SetWidgetAdsAvailability(UIWidgetAdsAvailability* availability);
    Engine::Task<void> AsyncOnClickedRestart();

private:
    Engine::Handle<UIWidgetAdsAvailability> _widgetAdsAvailability;
};

}  // namespace Woolvane
