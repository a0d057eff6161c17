/*
 * Shows one ladder rung as locked, active or completed, and runs the active rung's countdown, play
 * and skip. SetParts comes first, then Setup with the index and state, then HandleNextActiveTime
 * for an active cell and SetSuccessText for a completed one. The countdown routine calls
 * ShowRemaining each frame and, at the lock's end, goes back through HandleNextActiveTime to bring
 * up the play button. The play and skip flows pass the index cached by Setup to the service.
 */
#include "meta/newchallenges/UIWidgetNewChallengeItem.h"

#include <chrono>
#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/ServiceLocator.h"
#include "framework/UIStyle.h"
#include "framework/UIWidgetAdsAvailability.h"
#include "framework/services/IAppFlow.h"
#include "kit/LocalizationUtility.h"

namespace Woolvane {
namespace {

// A part that was not given, or is already gone, is passed over, so callers need no checks of
// their own.
void SetActive(const Engine::Handle<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

// The objects are kept as handles, but localizedLevelNumber is kept as a bare pointer, so its text
// must outlive the cell, as a literal does.
void UIWidgetNewChallengeItem::SetParts(const Parts& parts) {
    _contentLocked = parts.contentLocked;
    _contentActive = parts.contentActive;
    _contentActiveAvailable = parts.contentActiveAvailable;
    _contentActiveTimer = parts.contentActiveTimer;
    _textTimer = parts.textTimer;
    _widgetAdsAvailabilityActive = parts.widgetAdsAvailabilityActive;
    _contentCompleted = parts.contentCompleted;
    _localizedLevelNumber = parts.localizedLevelNumber;
    _textLevelNumber = parts.textLevelNumber;
    _completedCatIcons.assign(parts.completedCatIcons.begin(), parts.completedCatIcons.end());
    _textSuccess = parts.textSuccess;
    _numberTexts.assign(parts.numberTexts.begin(), parts.numberTexts.end());
}

// The index counts from 0 and the shown number from 1: index 4 reads "5". Every content is
// switched on each call, so a cell can be set up again with another state.
void UIWidgetNewChallengeItem::Setup(const Context& context, bool isThinFont) {
    _cachedIndex = context.Index;
    _cachedState = context.State;
    const char* font = isThinFont ? UIStyle::FontText : UIStyle::FontTitle;
    SetActive(_contentLocked, context.State == NewChallengeLevelState::Locked);
    SetActive(_contentActive, context.State == NewChallengeLevelState::Active);
    SetActive(_contentCompleted, context.State == NewChallengeLevelState::Completed);
    for (const auto& handle : _numberTexts)
        if (Engine::Text* text = handle.Get()) {
            text->SetText(std::to_string(context.Index + 1));
            text->SetFontName(font);
        }
    // The rest belongs to the completed content, which is off in the other states.
    if (context.State != NewChallengeLevelState::Completed) return;
    if (Engine::Text* number = _textLevelNumber.Get()) {
        number->SetText(LocalizationUtility::Format(LocalizationUtility::GetLocalizedString(_localizedLevelNumber),
                                                    {std::to_string(context.Index + 1)}));
        number->SetFontName(font);
    }
    // With two pictures, index 7 gives 7 % 2 = 1 and shows the second one only. An empty list
    // skips the loop, so the modulo never divides by zero.
    for (size_t i = 0; i < _completedCatIcons.size(); ++i)
        SetActive(_completedCatIcons[i], i == static_cast<size_t>(context.Index) % _completedCatIcons.size());
    if (Engine::Text* success = _textSuccess.Get()) success->SetFontName(font);
}

void UIWidgetNewChallengeItem::SetSuccessText(const char* term) {
    if (Engine::Text* success = _textSuccess.Get()) success->SetText(LocalizationUtility::GetLocalizedString(term));
}

// The exact moment of the lock's end already counts as free.
void UIWidgetNewChallengeItem::HandleNextActiveTime(Engine::WallClock::TimePoint nextActiveTime) {
    const bool free = Engine::WallClock::Now() >= nextActiveTime;
    SetActive(_contentActiveAvailable, free);
    SetActive(_contentActiveTimer, !free);
    if (free) return;
    if (UIWidgetAdsAvailability* ads = _widgetAdsAvailabilityActive.Get()) ads->SetupAdsPlacement(PlacementSkipTimer);
    // The old countdown must stop first, or two would write to the same text. Setting
    // _shownSeconds to -1 makes the next ShowRemaining write even if the same second was shown
    // before.
    Engine::Routines::Stop(_countdown);
    _shownSeconds = -1;
    // Written at once because the countdown waits a frame first, and the old text would show for
    // that frame.
    ShowRemaining(nextActiveTime);
    _countdown = Engine::Routines::Start(CoCountdown(Engine::Handle<UIWidgetNewChallengeItem>(this), nextActiveTime));
}

void UIWidgetNewChallengeItem::ShowRemaining(Engine::WallClock::TimePoint nextActiveTime) {
    // Rounded up, so the last part of a second still reads "00:01" and not "00:00". With 124.3
    // seconds left this gives 125, shown as "02:05".
    const auto left = std::chrono::ceil<std::chrono::seconds>(nextActiveTime - Engine::WallClock::Now()).count();
    // This runs every frame, but the text is set only when the whole second changes.
    if (left == _shownSeconds) return;
    _shownSeconds = left;
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(left / 60 % 100),
                  static_cast<long long>(left % 60));
    if (Engine::Text* timer = _textTimer.Get()) timer->SetText(text);
}

Engine::Routine UIWidgetNewChallengeItem::CoCountdown(Engine::Handle<UIWidgetNewChallengeItem> self,
                                                      Engine::WallClock::TimePoint nextActiveTime) {
    while (self) {
        co_await Engine::NextFrame{};
        // The cell may have gone during the wait, so the handle is tested again before use.
        if (!self) co_return;
        if (nextActiveTime <= Engine::WallClock::Now()) {
            // The lock's end has passed, so this call takes the free branch, which returns before
            // it touches _countdown. No new routine starts and this one simply ends.
            self->HandleNextActiveTime(nextActiveTime);
            co_return;
        }
        self->ShowRemaining(nextActiveTime);
    }
}

// The begin takes the cell's panel, and the cell, away: neither flow binds itself to the cell,
// and each reads it before its first wait only.
Engine::Task<void> UIWidgetNewChallengeItem::AsyncOnClickedPlay() {
    co_await ServiceLocator::Resolve<NewChallengesService>()->AsyncBeginGameplay(_cachedIndex);
}

Engine::Task<void> UIWidgetNewChallengeItem::AsyncOnClickedSkip() {
    // Copied before the video, because the cell may no longer exist when the answer comes.
    // Everything after the wait uses only this copy and the services.
    const int32_t index = _cachedIndex;
    const RewardAdsAns answer = co_await ServiceLocator::Resolve<IAppFlow>()->AsyncShowRewarded(PlacementSkipTimer);
    // Without a reward the lock and its countdown stay as they are.
    if (!answer.IsRewarded) co_return;
    NewChallengesService& service = *ServiceLocator::Resolve<NewChallengesService>();
    // The lock is cleared before the rung begins, so the service starts it with the timer already
    // reset.
    service.ResetNextTimer();
    co_await service.AsyncBeginGameplay(index);
}

// Switching the cell off does not stop the countdown; only its destruction, or a new countdown,
// does.
void UIWidgetNewChallengeItem::OnDestroy() { Engine::Routines::Stop(_countdown); }

void UIWidgetNewChallengeItem::DumpFields(nlohmann::json& fields) const {
    fields["Index"] = _cachedIndex;
    fields["State"] = ToString(_cachedState);
}

}  // namespace Woolvane
