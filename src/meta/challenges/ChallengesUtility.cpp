/*
 * Carries a lost challenge from the failure to the player's decision, and stages the opening of a
 * challenge level, both as coroutines that look services up as they need them. The failure flow
 * suspends twice, for the interstitial and then for the lose panel's message, which a listener in
 * the flow's own frame records. It ends in the caller's exit action or in a larger limit and a
 * resumed session. A file-wide flag is up while the flow's frame lives; the flow does not test it,
 * so callers ask IsResolving before starting another.
 */
#include "meta/challenges/ChallengesUtility.h"

#include <memory>
#include <utility>

#include "engine/Routine.h"
#include "framework/GameplaySession.h"
#include "framework/MessageExt.h"
#include "framework/ServiceLocator.h"
#include "framework/UI.h"
#include "framework/UIMessages.h"
#include "framework/services/IAppFlow.h"
#include "framework/services/IBannerAdsService.h"
#include "framework/services/IUIWidgetInput.h"
#include "gameplay/manikin/ILevelBuilder.h"
#include "meta/challenges/ChallengesLog.h"
#include "meta/challenges/UIChallengeLoseData.h"
#include "sdk/events/VeltricsEvents.h"

namespace Woolvane {
namespace {

using UIMessages::MessageUIChallengeLoseNextActionSelected;
using UIMessages::UIChallengeLoseActionToSelectType;

// A plain flag, not a count: of two overlapping scopes, the first to end would clear it for both.
bool g_isResolving = false;

// Marks a failure flow as running for as long as the flow's frame lives (also when the flow
// ends early: an exception, or its owner destroyed).
class ResolvingScope {
public:
    ResolvingScope() { g_isResolving = true; }
    ~ResolvingScope() { g_isResolving = false; }
    ResolvingScope(const ResolvingScope&) = delete;
    ResolvingScope& operator=(const ResolvingScope&) = delete;
};

// The player's choice on the lose panel, heard while this lives.
class LoseChoice : public IMessageHandler<MessageUIChallengeLoseNextActionSelected> {
public:
    LoseChoice() { MessageExt::RegisterHandler<MessageUIChallengeLoseNextActionSelected>(this); }
    ~LoseChoice() override { MessageExt::UnRegisterHandler<MessageUIChallengeLoseNextActionSelected>(this); }
    LoseChoice(const LoseChoice&) = delete;
    LoseChoice& operator=(const LoseChoice&) = delete;

    // Only records the choice; the flow acts on it once its wait condition sees a value other than
    // None.
    void Handle(const MessageUIChallengeLoseNextActionSelected& message) override { Selected = message.SelectedActionType; }

    UIChallengeLoseActionToSelectType Selected = UIChallengeLoseActionToSelectType::None;
};

bool Open(PanelId id, std::shared_ptr<IDataProvider> data = nullptr) {
    UI* ui = UI::Instance();
    return ui && ui->Open(id, std::move(data));
}

}  // namespace

bool ChallengesUtility::IsResolving() { return g_isResolving; }

Engine::Task<void> ChallengesUtility::AsyncResolveChallengeFailed(Engine::Object& owner, PanelId gamePanelId,
                                                                  bool isSendAnalyticsFinish,
                                                                  std::function<void()> actionOnExitSelected) {
    // Set before the flow first waits, so that a failure reported in the same frame is ignored.
    const ResolvingScope resolving;
    co_await Engine::BindTo(owner);
    ServiceLocator::Resolve<IBannerAdsService>()->HideBanner();
    // At once, before any wait: the time limit reports a failure in every unpaused frame.
    ServiceLocator::Resolve<GameplaySession>()->TryPause();
    Open(PanelId::EmptyPanel);
    const SessionContext* context = ServiceLocator::Resolve<GameplaySession>()->GetSessionContext();
    // Shares ownership across the waits below, so the bonus reaches the challenge that was lost
    // even if the session's context changes meanwhile.
    const std::shared_ptr<GameplayChallengeContext> challenge = context ? context->ChallengeContext : nullptr;
    if (isSendAnalyticsFinish) VeltricsEvents::NotifyChallengeFinished(challenge.get(), false, false);

    co_await ServiceLocator::Resolve<IAppFlow>()->AsyncShowInterstitial(PlacementInterLose, true);

    auto data = std::make_shared<UIChallengeLoseData>();
    if (challenge) data->ChallengeTypeHelper = challenge->ChallengeTypeHelper;
    // Starts as Exit, so a panel that fails to open falls through to the exit branch.
    UIChallengeLoseActionToSelectType selected = UIChallengeLoseActionToSelectType::Exit;
    {
        // Listens before the panel opens, so that an early choice is not missed, and stops at the
        // end of this block, before the choice is acted on.
        LoseChoice choice;
        if (Open(PanelId::ChallengeLosePanel, data)) {
            co_await Engine::WaitUntil([&choice] { return choice.Selected != UIChallengeLoseActionToSelectType::None; });
            selected = choice.Selected;
        } else {
            ChallengesLog::Warning("the lose panel could not be shown; the challenge is left");
        }
    }

    switch (selected) {
        case UIChallengeLoseActionToSelectType::Exit:
            // The session stays paused on this path; what happens to it next is up to the caller's
            // action.
            if (actionOnExitSelected) actionOnExitSelected();
            break;
        case UIChallengeLoseActionToSelectType::ContinueWithBonus:
            // The bonus goes in before the session resumes. With 0 seconds left, 60 are added
            // first; resuming at 0 would report the failure again.
            if (challenge && challenge->ChallengeTypeHelper) challenge->ChallengeTypeHelper->AddExtraValue(*challenge);
            ServiceLocator::Resolve<GameplaySession>()->TryResume();
            Open(gamePanelId);
            break;
        // Not reached: the wait ends only on another value, and the fallback is Exit.
        case UIChallengeLoseActionToSelectType::None: break;
    }
    ServiceLocator::Resolve<IBannerAdsService>()->ShowBanner();
}

Engine::Task<void> ChallengesUtility::AsyncShowLevel() {
    ServiceLocator::Resolve<GameplaySession>()->TryPause();
    // The pause above already holds while the panel's input has yet to register; resolving it
    // earlier would find none.
    co_await Engine::WaitUntil{[] { return ServiceLocator::IsRegistered<IUIWidgetInput>(); }};
    ServiceLocator::Resolve<IUIWidgetInput>()->EnableUIInput(false);
    co_await ServiceLocator::Resolve<ILevelBuilder>()->AsyncShowOnByOne();
    ServiceLocator::Resolve<GameplaySession>()->TryResume();
    ServiceLocator::Resolve<IUIWidgetInput>()->EnableUIInput(true);
}

}  // namespace Woolvane
