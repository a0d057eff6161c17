/*
 * Passes the click straight to the challenges service, which is looked up on each click.
 */
#include "meta/challenges/UIWidgetExitGameplayChallenge.h"

#include "framework/ServiceLocator.h"
#include "meta/challenges/ChallengesService.h"

namespace Woolvane {

void UIWidgetExitGameplayChallenge::OnClicked() { ServiceLocator::Resolve<ChallengesService>()->ExitGameplay(); }

}  // namespace Woolvane
