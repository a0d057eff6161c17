/*
 * Pays hard currency for a rewarded video. OnEnable reads the bonus for the button's store type
 * and shows it, a press awaits the video, and Success hands that same amount to CoAddCoins, which
 * waits, adds it and reports. _isShowing blocks a second press only while the video runs, not
 * during the delay after it.
 */
#include "ui/store/WatchVideoForStarsButton.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/PrefsTransaction.h"
#include "framework/Saves.h"
#include "framework/ServiceLocator.h"
#include "framework/UIWidgetAdsAvailability.h"
#include "framework/services/IAppFlow.h"
#include "sdk/events/VeltricsEvents.h"
#include "ui/store/StoreManager.h"

namespace Woolvane {

void WatchVideoForStarsButton::Awake() {
    if (auto* availability = GetGameObject()->GetComponent<UIWidgetAdsAvailability>())
        availability->SetupAdsPlacement(RewardedPlacement);
}

void WatchVideoForStarsButton::OnEnable() {
    // Read on each enabling, so caption and payment use one value.
    _hardCurrencyAmount = StoreManager::AdBonus(type);
    if (Engine::Text* text = _text.Get()) {
        std::string caption = "+";
        caption.append(std::to_string(_hardCurrencyAmount));
        text->SetText(caption);
    }
}

void WatchVideoForStarsButton::OnClicked() { AsyncOnClicked(); }

Engine::Task<void> WatchVideoForStarsButton::AsyncOnClicked() {
    co_await Engine::BindTo(*this);
    if (_isShowing) co_return;
    _isShowing = true;
    const RewardAdsAns answer = co_await ServiceLocator::Resolve<IAppFlow>()->AsyncShowRewarded(RewardedPlacement);
    _isShowing = false;
    if (answer.IsRewarded) Success();
}

void WatchVideoForStarsButton::Success() {
    Engine::Routines::Start(CoAddCoins(_hardCurrencyAmount, StoreManager::CoinsCollectionFxDelay()));
}

// Static with its arguments by value, so it does not touch the component after the wait.
Engine::Routine WatchVideoForStarsButton::CoAddCoins(int32_t amount, float delay) {
    co_await Engine::WaitForSeconds{delay};
    // Read after the wait, so the report covers just this gain: 500 before and 650 after for 150.
    const int32_t before = Saves::HardCurrency().Value();
    PrefsTransaction::Run([&] { Saves::HardCurrency().Add(amount); });
    VeltricsEvents::NotifyStoreAddCoinsForRewardedAds(before, Saves::HardCurrency().Value());
}

void WatchVideoForStarsButton::DumpFields(nlohmann::json& fields) const {
    fields["type"] = type == StoreType::Ropes ? "Ropes" : "Items";
    fields["HardCurrencyAmount"] = _hardCurrencyAmount;
}

}  // namespace Woolvane
