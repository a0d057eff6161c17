/*
 * Runs the exit and restart buttons of the challenge game panel, its question-layer badge, and the
 * notification badge that polls the ladder service. The widgets keep no game state: they look up
 * the service or session when clicked, enabled or polled, and act on what they find. The two badge
 * widgets accept a missing session or service and then show their default, while the buttons
 * resolve theirs directly and need them registered.
 */
#include "meta/newchallenges/UIWidgetNewChallengeGameplay.h"

#include <nlohmann/json.hpp>

#include "framework/GameplaySession.h"
#include "framework/ServiceLocator.h"
#include "framework/SessionContext.h"
#include "framework/UIWidgetAdsAvailability.h"
#include "framework/services/IAppFlow.h"
#include "meta/newchallenges/NewChallengesService.h"

namespace Woolvane {

void UIWidgetExitGameplayNewChallenge::OnClicked() { ServiceLocator::Resolve<NewChallengesService>()->ExitGameplay(); }

void UIWidgetRestartGameplayNewChallenge::SetWidgetAdsAvailability(UIWidgetAdsAvailability* availability) {
    _widgetAdsAvailability = availability;
    if (availability) availability->SetupAdsPlacement(Placement);
}

// The flow is bound to this widget, unlike the cell's flows in UIWidgetNewChallengeItem. A video
// that ends without a reward leaves the running rung as it is.
Engine::Task<void> UIWidgetRestartGameplayNewChallenge::AsyncOnClickedRestart() {
    co_await Engine::BindTo(*this);
    const RewardAdsAns answer = co_await ServiceLocator::Resolve<IAppFlow>()->AsyncShowRewarded(Placement);
    if (answer.IsRewarded) ServiceLocator::Resolve<NewChallengesService>()->RestartGameplay();
}

// This only stores the parts and switches nothing, so it must run before the widget is enabled.
void UIWidgetNewChallengeQuestionLayersContent::SetParts(std::vector<Engine::GameObject*> toShow,
                                                         std::vector<Engine::GameObject*> toHide) {
    _goElementsToShow.assign(toShow.begin(), toShow.end());
    _goElementsToHide.assign(toHide.begin(), toHide.end());
}

// The choice is made once per enabling, so the session must carry its challenge context by then.
// With no session, no context or no challenge context the rung counts as an ordinary one: the
// first list goes off and the second on.
void UIWidgetNewChallengeQuestionLayersContent::OnEnable() {
    bool questionLayers = false;
    if (ServiceLocator::IsRegistered<GameplaySession>()) {
        const SessionContext* context = ServiceLocator::Resolve<GameplaySession>()->GetSessionContext();
        questionLayers = context && context->ChallengeContext &&
                         context->ChallengeContext->ChallengeType == ChallengeType::QuestionLayers;
    }
    for (const auto& o : _goElementsToShow)
        if (o) o->SetActive(questionLayers);
    for (const auto& o : _goElementsToHide)
        if (o) o->SetActive(!questionLayers);
}

// Without a registered service the indicator is switched off rather than left as it was.
void UIWidgetAvailableNewChallengeNotification::UpdateView() {
    const auto* service = ServiceLocator::TryResolve<NewChallengesService>();
    if (Engine::GameObject* indicator = _goIndicator.Get()) indicator->SetActive(service && service->IsShowIndicator());
}

// The update comes before the wait, so the badge is right at once and not a second late. The
// handle is tested again after each wait, which ends the loop once the widget is gone.
Engine::Routine UIWidgetAvailableNewChallengeNotification::CoPoll(Engine::Handle<UIWidgetAvailableNewChallengeNotification> self) {
    while (self) {
        self->UpdateView();
        co_await Engine::WaitForSeconds{1.f};
    }
}

void UIWidgetAvailableNewChallengeNotification::OnEnable() {
    _poll = Engine::Routines::Start(CoPoll(Engine::Handle<UIWidgetAvailableNewChallengeNotification>(this)), {},
                                    GetGameObject());
}

// Stopping here keeps a later OnEnable from running a second poll beside the first.
void UIWidgetAvailableNewChallengeNotification::OnDisable() { Engine::Routines::Stop(_poll); }

void UIWidgetAvailableNewChallengeNotification::DumpFields(nlohmann::json& fields) const {
    fields["IndicatorShown"] = _goIndicator && _goIndicator->ActiveSelf();
}

}  // namespace Woolvane
