/*
 * Drives the win panel through one coroutine. SetData starts CoShow, which plays the steps in
 * order and stops twice to wait on flags: first for the player's choice, then for leave to close.
 * The click handlers do little but set those flags, and _isOfferOpen decides which clicks count.
 * Both coroutines are static and hold a handle instead of a bare pointer, so after a wait they
 * test it before they touch the component again.
 */
#include "meta/newchallenges/UIWidgetNewChallengePanelWin.h"

#include <string>

#include <nlohmann/json.hpp>

#include "framework/ServiceLocator.h"
#include "framework/UI.h"
#include "framework/UIWidgetAdsAvailability.h"
#include "framework/services/IAppFlow.h"
#include "framework/services/IBannerAdsService.h"
#include "kit/UIUtility.h"
#include "meta/leaderboard/UIWidgetLeaderboardSpinner.h"
#include "meta/newchallenges/NewChallengesService.h"
#include "meta/newchallenges/UINewChallengeWinData.h"
#include "ui/win/UIWidgetEarnedContainer.h"

namespace Woolvane {
namespace {

constexpr float ButtonShowDuration = 0.4f;

}  // namespace

void UIWidgetNewChallengePanelWin::SetParts(Parts parts) {
    _widgetLeaderboardSpinner = parts.widgetLeaderboardSpinner;
    // Parts arrive as raw pointers and are kept as handles. A missing one is tolerated, since each
    // use tests the result of Get() first.
    _widgetEarnedContainer = parts.widgetEarnedContainer;
    _buttonContinue = parts.buttonContinue;
    _buttonIncrease = parts.buttonIncrease;
    _buttonCurve = std::move(parts.buttonCurve);
    _goButtonSkip = parts.goButtonSkip;
    _textIncreasedLeaderPoints = parts.textIncreasedLeaderPoints;
    _skipAdDelay = std::move(parts.skipAdDelay);
    // The availability widget is only told its placement here and is not kept.
    if (parts.increaseAvailability) parts.increaseAvailability->SetupAdsPlacement(PlacementIncrease);
}

void UIWidgetNewChallengePanelWin::SetData(const std::shared_ptr<IDataProvider>& data) {
    // A null pointer or a record of another type ends the call here, before a sequence already
    // running is stopped.
    const auto* record = dynamic_cast<const UINewChallengeWinData*>(data.get());
    if (!record) return;
    _cachedPanelIdOnClose = record->PanelIdOnClose;
    // Two sequences at once would reset and read the same flags, so the earlier one is stopped
    // before the next starts. The counts go in by value, so CoShow does not need the record
    // afterwards.
    Engine::Routines::Stop(_show);
    _show = Engine::Routines::Start(CoShow(Engine::Handle<UIWidgetNewChallengePanelWin>(this), record->ReceivedLeaderPoints,
                                           record->IncreasedLeaderPoints),
                                    {}, GetGameObject());
}

Engine::Routine UIWidgetNewChallengePanelWin::CoShow(Engine::Handle<UIWidgetNewChallengePanelWin> self, int32_t received,
                                                     int32_t increased) {
    using Engine::WaitForSeconds;
    // The record comes as the panel opens: the climb starts once the panel stands.
    // Each wait's test is a named local: g++ 12 destroys a lambda temporary in a braced co_await
    // operand twice, which would let go of the handle it holds twice.
    const auto standing = [self] { return !self || self->GetGameObject()->ActiveInHierarchy(); };
    // The test also passes once the component is gone, so the routine can wake and end instead of
    // waiting for a panel that no longer exists.
    co_await Engine::WaitUntil{standing};
    if (!self) co_return;
    // A panel shown again still carries the flags of its last run. Left as they were, an old
    // choice or leave to close would let the waits below pass at once.
    self->_isReadyToBeClosed = false;
    self->_selectionType = SelectionType::None;
    // The amount on offer is the difference, as the received points are already stored: 3 received
    // with a total of 30 gives 27, shown as "+27".
    self->_increase = increased - received;
    if (Engine::Button* button = self->_buttonContinue.Get())
        UIUtility::ShowButtonWithTween(*button, false, 0.f, self->_buttonCurve);
    self->HideEarnButtons();
    Leaderboard::UIWidgetLeaderboardSpinner* spinner = self->_widgetLeaderboardSpinner.Get();
    if (spinner) {
        // Lowered before HandleDashboard and raised after the waits, so the strip is prepared now
        // and moves later. The Increase branch repeats the same order.
        spinner->SetIsReadyToPlayMoveAnimation(false);
        spinner->HandleDashboard();
    }
    if (UIWidgetEarnedContainer* earned = self->_widgetEarnedContainer.Get()) {
        earned->SetupEarnedContainer(0, 0, received);
        earned->ShowUnderlayTip(false);
    }
    // Together the two waits hold the strip for 0.575 s.
    co_await WaitForSeconds{0.225f};
    co_await WaitForSeconds{0.35f};
    if (!self) co_return;
    if (auto* s = self->_widgetLeaderboardSpinner.Get()) s->SetIsReadyToPlayMoveAnimation(true);
    co_await WaitForSeconds{0.2f};
    if (!self) co_return;
    // The first argument is where the count ends: with 3 points won it is 0 here, while the
    // Increase branch passes the total of 30.
    if (UIWidgetEarnedContainer* earned = self->_widgetEarnedContainer.Get())
        earned->SetEarnedTextLeaderPoints(0, received, false, 1.15f);
    // 0.2 s of the strip's move has already passed in the wait above, so only the rest is waited
    // for before the offer appears.
    co_await WaitForSeconds{Leaderboard::UIWidgetLeaderboardSpinner::MoveAnimationWaitDuration - 0.2f};
    if (!self) co_return;
    self->_selectionType = SelectionType::None;
    if (Engine::Text* text = self->_textIncreasedLeaderPoints.Get()) {
        std::string shown(1, '+');
        shown.append(std::to_string(self->_increase));
        text->SetText(std::move(shown));
    }
    if (UIWidgetEarnedContainer* earned = self->_widgetEarnedContainer.Get()) earned->ShowUnderlayTip(true);
    self->ShowEarnButtons();

    const auto chosen = [self] { return !self || self->_selectionType != SelectionType::None; };
    co_await Engine::WaitUntil{chosen};
    if (!self) co_return;
    if (self->_selectionType == SelectionType::Skip) {
        if (UIWidgetEarnedContainer* earned = self->_widgetEarnedContainer.Get()) earned->ShowUnderlayTip(false);
        self->HideEarnButtons();
        // Skip needs no further click: with the flag set here, the closing wait below passes
        // straight away.
        self->_isReadyToBeClosed = true;
    } else {
        // The grant comes before HandleDashboard because the strip climbs with the stored points;
        // the other way round it would show the old total.
        NewChallengesService::GrantIncrease(self->_increase);
        if (auto* s = self->_widgetLeaderboardSpinner.Get()) {
            s->SetIsReadyToPlayMoveAnimation(false);
            s->HandleDashboard();
        }
        if (UIWidgetEarnedContainer* earned = self->_widgetEarnedContainer.Get())
            earned->SetEarnedTextLeaderPoints(increased, received, false, 1.f);
        co_await WaitForSeconds{0.3f};
        if (!self) co_return;
        if (auto* s = self->_widgetLeaderboardSpinner.Get()) s->SetIsReadyToPlayMoveAnimation(true);
        co_await WaitForSeconds{1.f};
        if (!self) co_return;
        if (Engine::Button* button = self->_buttonContinue.Get())
            UIUtility::ShowButtonWithTween(*button, true, ButtonShowDuration, self->_buttonCurve);
    }
    const auto closing = [self] { return !self || self->_isReadyToBeClosed; };
    co_await Engine::WaitUntil{closing};
    if (self) self->Close();
}

void UIWidgetNewChallengePanelWin::ShowEarnButtons() {
    _isOfferOpen = true;
    if (Engine::Button* button = _buttonIncrease.Get())
        UIUtility::ShowButtonWithTween(*button, true, ButtonShowDuration, _buttonCurve);
    // Stopping the tag first leaves a single skip delay running, even if the buttons are shown
    // twice.
    Engine::Routines::Stop(TagSkip);
    Engine::Routines::Start(CoShowSkip(Engine::Handle<UIWidgetNewChallengePanelWin>(this)), TagSkip, GetGameObject());
}

Engine::Routine UIWidgetNewChallengePanelWin::CoShowSkip(Engine::Handle<UIWidgetNewChallengePanelWin> self) {
    // The handle is used untested up to the first wait, so the caller must pass a living
    // component. Without a delay function the link appears after a wait of zero.
    if (Engine::GameObject* skip = self->_goButtonSkip.Get()) skip->SetActive(false);
    co_await Engine::WaitForSeconds{self->_skipAdDelay ? self->_skipAdDelay() : 0.f};
    if (!self) co_return;
    if (Engine::GameObject* skip = self->_goButtonSkip.Get()) skip->SetActive(true);
}

void UIWidgetNewChallengePanelWin::HideEarnButtons() {
    _isOfferOpen = false;
    if (Engine::Button* button = _buttonIncrease.Get()) UIUtility::ShowButtonWithTween(*button, false, 0.f, _buttonCurve);
    // A delay still running would switch the skip link on again after it was hidden, so the
    // routine is stopped before the link is switched off.
    Engine::Routines::Stop(TagSkip);
    if (Engine::GameObject* skip = _goButtonSkip.Get()) skip->SetActive(false);
}

Engine::Task<void> UIWidgetNewChallengePanelWin::AsyncOnClickedIncrease() {
    co_await Engine::BindTo(*this);
    if (!_isOfferOpen) co_return;
    const RewardAdsAns answer = co_await ServiceLocator::Resolve<IAppFlow>()->AsyncShowRewarded(PlacementIncrease);
    // The offer is tested again because it may have closed while the video ran. Without a reward
    // nothing changes, and the player can still try again or skip.
    if (!answer.IsRewarded || !_isOfferOpen) co_return;
    if (UIWidgetEarnedContainer* earned = _widgetEarnedContainer.Get()) earned->ShowUnderlayTip(false);
    HideEarnButtons();
    // Set after HideEarnButtons has closed the offer, so a late click on skip is ignored and
    // cannot replace the choice.
    _selectionType = SelectionType::Increase;
}

void UIWidgetNewChallengePanelWin::OnClickedSkip() {
    if (_isOfferOpen) _selectionType = SelectionType::Skip;
}

void UIWidgetNewChallengePanelWin::OnClickedContinue() {
    // Counts only after the increase was taken; on the skip path CoShow gives the leave to close
    // itself.
    if (_selectionType == SelectionType::Increase) _isReadyToBeClosed = true;
}

void UIWidgetNewChallengePanelWin::Close() {
    if (Engine::Button* button = _buttonContinue.Get()) UIUtility::ShowButtonWithTween(*button, false, 0.f, _buttonCurve);
    // The target was cached by SetData, as the record itself is not kept.
    UI::TryOpen(_cachedPanelIdOnClose);
    if (auto* banner = ServiceLocator::TryResolve<IBannerAdsService>()) banner->ShowBanner();
}

void UIWidgetNewChallengePanelWin::DumpFields(nlohmann::json& fields) const {
    fields["SelectionType"] = static_cast<int32_t>(_selectionType);
    fields["IsReadyToBeClosed"] = _isReadyToBeClosed;
}

}  // namespace Woolvane
