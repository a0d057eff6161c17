/*
 * Runs the rate-us prompt as a coroutine that waits on plain fields. The popup's event writes the
 * star count, OnApplicationFocus writes the two focus flags, and the waits poll them. The answer
 * then decides between the in-app review, the store page and a plain close.
 */
#include "meta/rateus/RateUsService.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/Web.h"
#include "framework/ServiceLocator.h"
#include "framework/services/IRemoteConfigSwitches.h"

namespace Woolvane {

void RateUsService::OnEnable() {
    ServiceLocator::Register<RateUsService>(this);
    ServiceLocator::Register<IRateUsService>(this);
}

void RateUsService::OnDisable() {
    ServiceLocator::UnRegister<IRateUsService>(this);
    ServiceLocator::UnRegister<RateUsService>(this);
}

bool RateUsService::CanRateUsPopupBeShown(int32_t completedLevelIndex) const {
    // The index counts from 0, so index 9 matches a remote value of 10. The test is for equality:
    // a player already past that level is not asked later.
    return completedLevelIndex + 1 == ServiceLocator::Resolve<IRemoteConfigSwitches>()->GetRateUsLevelNumber();
}

bool RateUsService::OpenStoreUrl() { return Engine::Web::OpenUrl(std::string(StoreUrlAndroid)); }

Engine::Task<void> RateUsService::AsyncShowRateUsPopup() {
    co_await Engine::BindTo(*this);
    UIWidgetRateUsPopup* popup = _rateUsPopup.Get();
    if (!popup) {
        Engine::Log::Warning("Rate us: no popup to show");
        co_return;
    }
    // -1 means no answer yet. Without this reset the answer from an earlier prompt would end the
    // wait at once.
    _rateUsStarsCountSelected = -1;
    Engine::Handle<RateUsService> self(this);
    // The callback goes through a handle, so an event that comes after the service is gone does
    // nothing.
    Engine::Subscription subscription = popup->EventStarsCountSelected.Subscribe([self](int32_t count) {
        if (RateUsService* service = self.Get()) service->OnRateUsStarsCountSelected(count);
    });
    popup->Show(true);
    co_await Engine::WaitUntil([this] { return _rateUsStarsCountSelected != -1; });
    subscription.Reset();

    // 5 goes on to the review, 2 only waits out the short delay, and 0 falls through both branches
    // to the close.
    const int32_t count = _rateUsStarsCountSelected;
    if (count > 3) {
        bool isShown = false;
        if (NativeRateUsRequest* native = _nativeRateUsRequest.Get()) isShown = co_await native->AsyncTryShowNativeRateUs();
        if (!isShown) {
            if (OpenStoreUrl()) {
                co_await CoWaitForThePlayersReturn();
            } else {
                Engine::Log::Warning("Rate us: the store page could not be opened; closing the prompt");
            }
        }
    } else if (count > 0) {
        co_await Engine::WaitForSeconds{LowRatingCloseDelaySeconds};
    }
    // Fetched again, as the popup may have gone during the waits.
    if (UIWidgetRateUsPopup* still = _rateUsPopup.Get()) still->Show(false);
}

Engine::Routine RateUsService::CoWaitForThePlayersReturn() {
    // Where no window takes the focus from the game (headless, many desktops) the player never
    // left, so there is nothing to wait for once the focus has had its time to go.
    _hasFocusLeft = false;
    const double openedAt = Engine::Time::RealtimeSinceStartup();
    co_await Engine::WaitUntil([this, openedAt] {
        return _hasFocusLeft || Engine::Time::RealtimeSinceStartup() - openedAt >= FocusLeaveTimeoutSeconds;
    });
    if (!_hasFocusLeft) {
        Engine::Log::Info("Rate us: the store page did not take the focus from the game; closing the prompt");
        co_return;
    }
    // The callback that set _hasFocusLeft also lowered this flag, so a true value now means a
    // return and not the focus held before the page opened.
    co_await Engine::WaitUntil([this] { return _isAppReturnedInFocus; });
}

void RateUsService::OnApplicationFocus(bool hasFocus) {
    _isAppReturnedInFocus = hasFocus;
    // Stays set when the focus comes back, so a short absence between two polls is still noticed.
    if (!hasFocus) _hasFocusLeft = true;
}

void RateUsService::DumpFields(nlohmann::json& fields) const {
    fields["starsCountSelected"] = _rateUsStarsCountSelected;
    fields["isAppReturnedInFocus"] = _isAppReturnedInFocus;
}

}  // namespace Woolvane
