/*
 * Runs the win panel as one coroutine, started by SetData and ended by a ready-to-close message.
 * The coroutine steers the spinner through its ready flag: flag down and HandleDashboard to lay
 * out a climb, flag up to let it play. A second climb is prepared by the multiplier's callback and
 * released once the result is Multiplied. The button click and the other results meet in
 * _isReadyToBeClosed, which the last wait polls.
 */
#include "meta/leaderboard/UIWidgetWinLeaderboardPanel.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "framework/MessageExt.h"
#include "framework/Saves.h"
#include "framework/ServiceLocator.h"
#include "framework/UIMessages.h"
#include "meta/rewards/PendingWinReward.h"
#include "ui/win/ParticleSystemGoal_FX.h"
#include "ui/win/UIParticleGoalService.h"
#include "kit/UIUtility.h"
#include "kit/UIWidgetButtonWrapper.h"

namespace Woolvane::Leaderboard {

using ResultType = UIWidgetEarnedMultiplier::ResolveResultType;

void UIWidgetWinLeaderboardPanel::SetParts(Parts parts) {
    _widgetEarnedContainer = parts.widgetEarnedContainer;
    _widgetLeaderboardSpinner = parts.widgetLeaderboardSpinner;
    _widgetEarnedMultiplier = parts.widgetEarnedMultiplier;
    _buttonMain = parts.buttonMain;
    _buttonCurve = std::move(parts.buttonCurve);
    if (Engine::Button* button = _buttonMain.Get()) {
        // The click goes through a handle, so a press after the panel has gone does nothing.
        Engine::Handle<UIWidgetWinLeaderboardPanel> self(this);
        _mainListener = UIWidgetButtonWrapper::ListenOnClick(button, [self] {
            if (UIWidgetWinLeaderboardPanel* panel = self.Get()) panel->OnClickedMain();
        });
    }
}

void UIWidgetWinLeaderboardPanel::SetData(const std::shared_ptr<IDataProvider>& data) {
    // A null pointer fails the cast as well, so it too leaves a running panel untouched.
    const auto* record = dynamic_cast<const UIWinLeaderboardData*>(data.get());
    if (!record) return;
    Engine::Routines::Stop(RoutineTag);  // a second record starts the panel over
    // CoShow takes the record by value, so the coroutine owns its copy and can outlast the shared
    // pointer.
    Engine::Routines::Start(CoShow(*record), RoutineTag, GetGameObject());
}

// Sets a flag and leaves the closing to the coroutine, so closing steps run once however often the
// button is pressed.
void UIWidgetWinLeaderboardPanel::OnClickedMain() { _isReadyToBeClosed = true; }

Engine::Routine UIWidgetWinLeaderboardPanel::CoShow(UIWinLeaderboardData data) {
    _isReadyToBeClosed = false;
    if (Engine::Button* button = _buttonMain.Get()) UIUtility::ShowButtonWithTween(*button, false, 0.f, _buttonCurve);
    // The win recorded what this panel pays; it shows that.
    const std::optional<PendingWinReward> pending = PendingWinReward::Read();
    const std::optional<PendingLevelPrize> recorded = pending ? pending->LevelPrize : std::nullopt;
    // The recorded amount wins, then the configured one, then 0: with 50 recorded and 40
    // configured, the panel shows 50. It is read before PayLevelPrize below, which ends the
    // record.
    const int money = recorded ? recorded->Money : _levelMoney ? _levelMoney() : 0;
    if (recorded) data.CurrencyRopesPrize = recorded->Ropes;
    if (UIWidgetLeaderboardSpinner* spinner = _widgetLeaderboardSpinner.Get()) {
        // Lowered before the climb starts; a flag left up from an earlier show would let it play
        // without holding.
        spinner->SetIsReadyToPlayMoveAnimation(false);
        spinner->HandleDashboard();
    }
    if (UIWidgetEarnedContainer* container = _widgetEarnedContainer.Get()) {
        container->SetupEarnedContainer(money, data.CurrencyRopesPrize, data.ReceivedLeaderPoints);
        container->ShowUnderlayTip(false);
    }
    co_await Engine::WaitForSeconds{EarnedShowDelay};

    // Paid once, in one transaction with the record's end; without a record (nothing pending)
    // nothing is paid.
    if (!PendingWinReward::PayLevelPrize())
        Engine::Log::Warning("Leaderboard win panel: no pending level prize; the coins and ropes shown are not paid");
    // Releases the climb that has been holding since HandleDashboard.
    if (UIWidgetLeaderboardSpinner* spinner = _widgetLeaderboardSpinner.Get()) spinner->SetIsReadyToPlayMoveAnimation(true);
    // The waits of a climb with a slide add up to 0.2 + 0.7 + 0.3 + 1 + 0.3 = 2.5 s, so 2.8 s lets
    // it finish before the multiplier is offered.
    co_await Engine::WaitForSeconds{UIWidgetLeaderboardSpinner::MoveAnimationWaitDuration};

    UIWidgetEarnedMultiplier* multiplier = _widgetEarnedMultiplier.Get();
    if (multiplier) {
        Engine::Handle<UIWidgetLeaderboardSpinner> spinnerHandle = _widgetLeaderboardSpinner;
        multiplier->Resolve({.InitialMoney = money,
                             .InitialRopes = data.CurrencyRopesPrize,
                             .InitialLeaderPoints = data.ReceivedLeaderPoints},
                            data.PrizeMultiplierType == PrizeMultiplierType::Free, _widgetEarnedContainer.Get(),
                            [spinnerHandle] {
                                if (UIWidgetLeaderboardSpinner* spinner = spinnerHandle.Get()) {
                                    // Holds the second climb at its starting rows. HandleDashboard
                                    // reads the saved points again, so it works from their value
                                    // at this moment.
                                    spinner->SetIsReadyToPlayMoveAnimation(false);
                                    spinner->HandleDashboard();
                                }
                            });
        co_await Engine::WaitUntil([this] {
            const UIWidgetEarnedMultiplier* m = _widgetEarnedMultiplier.Get();
            // A multiplier that has gone also ends the wait, and is then treated as a skip;
            // otherwise the panel would hang here.
            return !m || m->ResolveResult() != ResultType::None;
        });
        multiplier = _widgetEarnedMultiplier.Get();
        const ResultType result = multiplier ? multiplier->ResolveResult() : ResultType::Skip;
        if (result == ResultType::Multiplied) {
            if (UIWidgetLeaderboardSpinner* spinner = _widgetLeaderboardSpinner.Get())
                spinner->SetIsReadyToPlayMoveAnimation(true);
            // The button comes in while the second climb may still be playing, so the player can
            // leave before it ends.
            co_await Engine::WaitForSeconds{ButtonShowDelay};
            if (Engine::Button* button = _buttonMain.Get())
                UIUtility::ShowButtonWithTween(*button, true, ButtonShowDuration, _buttonCurve);
        } else {
            // No click is needed here: the wait below passes at once and the button stays hidden.
            _isReadyToBeClosed = true;
        }
    } else {
        _isReadyToBeClosed = true;
    }

    co_await Engine::WaitUntil([this] { return _isReadyToBeClosed; });
    if (Engine::Button* button = _buttonMain.Get()) UIUtility::ShowButtonWithTween(*button, false, 0.f, _buttonCurve);
    if (UIWidgetEarnedContainer* container = _widgetEarnedContainer.Get())
        if (auto* goal = ServiceLocator::TryResolve<UIParticleGoalService>())
            goal->Play(container->TrGoldIcon().Position());
    co_await Engine::WaitForSeconds{CloseDelay};
    // Comes last, after the closing delay, since whoever receives it may take the panel down.
    MessageExt::DispatchMessage(this, UIMessages::MessageUIWinLeaderboardPanelIsReadyToBeClosed{});
}

void UIWidgetWinLeaderboardPanel::DumpFields(nlohmann::json& fields) const {
    fields["isReadyToBeClosed"] = _isReadyToBeClosed;
}

}  // namespace Woolvane::Leaderboard
