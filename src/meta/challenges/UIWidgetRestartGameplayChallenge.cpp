/*
 * Puts a challenge restart behind a rewarded video, with one Placement for both the availability
 * widget and the video request.
 */
#include "meta/challenges/UIWidgetRestartGameplayChallenge.h"

#include "framework/ServiceLocator.h"
#include "framework/UIWidgetAdsAvailability.h"
#include "framework/services/IAppFlow.h"
#include "meta/challenges/ChallengesService.h"

namespace Woolvane {

void UIWidgetRestartGameplayChallenge::SetWidgetAdsAvailability(UIWidgetAdsAvailability* availability) {
    _widgetAdsAvailability = availability;
    if (availability) availability->SetupAdsPlacement(Placement);
}

Engine::Task<void> UIWidgetRestartGameplayChallenge::AsyncOnClickedRestart() {
    // Bound before the wait for the video, which this component may not outlive.
    co_await Engine::BindTo(*this);
    const RewardAdsAns answer = co_await ServiceLocator::Resolve<IAppFlow>()->AsyncShowRewarded(Placement);
    // Without the reward the running challenge stays as it is.
    if (answer.IsRewarded) ServiceLocator::Resolve<ChallengesService>()->RestartGameplay();
}

}  // namespace Woolvane
