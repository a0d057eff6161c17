/*
 * Sells a random unlock on the current store page. UpdateInfo sets the button's look from the
 * page's locked items and the balance, and runs on enabling, on each coin change and after a
 * purchase. A press gathers the locked cells and starts CoRoulette, which highlights them in
 * random order, picks the cheapest and buys it. The _roulette handle marks a run in progress and
 * blocks further presses; disabling the button cancels the run.
 */
#include "ui/store/OpenStoreItemButton.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/Saves.h"
#include "framework/ServiceLocator.h"
#include "framework/services/IAppMetricaCustomEvents.h"
#include "framework/services/ISoundService.h"
#include "sdk/events/VeltricsEvents.h"
#include "ui/store/IStoreItem.h"
#include "ui/store/StoreController.h"
#include "ui/store/StoreManager.h"

namespace Woolvane {

std::vector<float> OpenStoreItemButton::HighlightTimes(int candidates, float firstPause, float decreasePauseStep) {
    std::vector<float> times;
    if (candidates <= 0) return times;
    float pause = firstPause;
    float step = decreasePauseStep;
    for (int k = 0; k < candidates; ++k) {
        times.push_back(pause);
        pause -= step;
        step *= 0.5f;
    }
    times.push_back(pause);
    return times;
}

// Index of the lowest price, the earliest one on a tie: 300, 100, 100 gives 1. An empty list gives
// -1. As the caller shuffles first, chance decides only between equally cheap items.
int OpenStoreItemButton::ChooseWinner(const std::vector<int32_t>& prices) {
    if (prices.empty()) return -1;
    int winner = 0;
    for (int i = 1; i < static_cast<int>(prices.size()); ++i)
        if (prices[static_cast<size_t>(i)] < prices[static_cast<size_t>(winner)]) winner = i;
    return winner;
}

void OpenStoreItemButton::SetParts(const Parts& parts) {
    _storeController = parts.storeController;
    _button = parts.button;
    _textCurrency = parts.textCurrency;
    _textOpen = parts.textOpen;
    _goCurrencyActive = parts.goCurrencyActive;
    _goCurrencyInactive = parts.goCurrencyInactive;
    _buttonFx = parts.buttonFx;
    _inactiveColor = parts.inactiveColor;
}

void OpenStoreItemButton::OnEnable() {
    _roulette.reset();
    const Engine::Handle<OpenStoreItemButton> self(this);
    _coinsSubscription = Saves::HardCurrency().OnChanged().Subscribe([self](int32_t) {
        if (OpenStoreItemButton* button = self.Get()) button->UpdateInfo();
    });
    UpdateInfo();
}

void OpenStoreItemButton::OnDisable() {
    _coinsSubscription.Reset();
    if (_roulette) StopRoutine(*_roulette);
    _roulette.reset();
}

void OpenStoreItemButton::UpdateInfo() {
    StoreController* controller = _storeController.Get();
    if (!controller || controller->GetCurrentPageLockedItems().empty()) {
        // Nothing left for sale on this page: the button goes until something shows it again.
        if (GetGameObject()->ActiveSelf()) GetGameObject()->SetActive(false);
        return;
    }
    const int32_t price = StoreManager::PriceOfUnlock(type);
    if (Engine::Text* text = _textCurrency.Get()) text->SetText(std::to_string(price));
    // A balance equal to the price is enough.
    if (Saves::HardCurrency().Value() < price) {
        SetInactiveButton();
    } else {
        SetActiveButton();
    }
}

void OpenStoreItemButton::SetActiveButton() {
    if (Engine::Button* button = _button.Get()) button->SetInteractable(true);
    for (const auto& text : {_textCurrency, _textOpen})
        if (Engine::Text* t = text.Get()) t->SetColor(Engine::Color::White());
    if (Engine::GameObject* o = _goCurrencyActive.Get()) o->SetActive(true);
    if (Engine::GameObject* o = _goCurrencyInactive.Get()) o->SetActive(false);
    if (Engine::GameObject* o = _buttonFx.Get()) o->SetActive(true);
}

void OpenStoreItemButton::SetInactiveButton() {
    if (Engine::Button* button = _button.Get()) button->SetInteractable(false);
    for (const auto& text : {_textCurrency, _textOpen})
        if (Engine::Text* t = text.Get()) t->SetColor(_inactiveColor);
    if (Engine::GameObject* o = _goCurrencyActive.Get()) o->SetActive(false);
    if (Engine::GameObject* o = _goCurrencyInactive.Get()) o->SetActive(true);
    if (Engine::GameObject* o = _buttonFx.Get()) o->SetActive(false);
}

// Cells are held as components and cast across to IStoreItem; the result is null for a handle that
// is empty or of another type. Look the cell up again after every wait instead of keeping the
// pointer.
IStoreItem* OpenStoreItemButton::CellOf(const Engine::Handle<Engine::Component>& handle) {
    return dynamic_cast<IStoreItem*>(handle.Get());
}

void OpenStoreItemButton::OnClick() {
    StoreController* controller = _storeController.Get();
    if (!controller || _roulette) return;
    // The controller's list says what is for sale, and its cells are what can be highlighted; the
    // two are matched by Id, and only cells still locked are kept.
    const auto forSale = controller->GetCurrentPageLockedItems();
    std::vector<Engine::Handle<Engine::Component>> cells;
    for (const Engine::Handle<Engine::Component>& handle : controller->StoreItemHandles()) {
        IStoreItem* cell = CellOf(handle);
        if (!cell || !cell->Settings() || !cell->IsLocked()) continue;
        const bool offered = std::any_of(forSale.begin(), forSale.end(),
                                         [&](const ItemSettingsPtr& item) { return item->Id() == cell->Settings()->Id(); });
        if (offered) cells.push_back(handle);
    }
    // CoRoulette needs at least one cell, since it indexes by the winner and reads the last pause.
    if (cells.empty()) return;
    _roulette = StartRoutine(CoRoulette(std::move(cells)));
}

// The cells are taken by value so that they live in the routine's own frame across its waits.
Engine::Routine OpenStoreItemButton::CoRoulette(std::vector<Engine::Handle<Engine::Component>> cells) {
    // A uniformly random order: each cell gets a fresh random key.
    std::vector<std::pair<std::pair<int, int>, Engine::Handle<Engine::Component>>> keyed;
    for (auto& cell : cells) {
        // The second number settles ties in the first, and the sort compares keys alone.
        const std::pair<int, int> key{Engine::Random::Range(0, std::numeric_limits<int>::max()),
                                      Engine::Random::Range(0, std::numeric_limits<int>::max())};
        keyed.emplace_back(key, std::move(cell));
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const std::vector<float> times = HighlightTimes(static_cast<int>(keyed.size()), _firstPause, _decreasePauseStep);
    std::vector<int32_t> prices;
    for (size_t k = 0; k < keyed.size(); ++k) {
        IStoreItem* cell = CellOf(keyed[k].second);
        // A cell that is gone still gets an entry, so prices and keyed share their indexes; the
        // highest possible price makes it lose to any cheaper one.
        prices.push_back(cell && cell->Settings() ? cell->Settings()->Price() : std::numeric_limits<int32_t>::max());
        if (cell) cell->HighLight(times[k]);
        co_await Engine::WaitForSeconds{times[k]};
    }
    const int winnerIndex = ChooseWinner(prices);
    IStoreItem* winner = CellOf(keyed[static_cast<size_t>(winnerIndex)].second);
    if (winner) winner->HighLight(times.back());
    co_await Engine::WaitForSeconds{times.back()};
    // The cell may have gone during the wait, so it is looked up once more before the purchase.
    winner = CellOf(keyed[static_cast<size_t>(winnerIndex)].second);
    // Cleared ahead of every exit below, so that the button accepts a new press whether or not the
    // purchase goes through.
    _roulette.reset();
    if (!winner || !winner->Settings()) co_return;
    // A balance that fell short meanwhile leaves the skin locked and reports nothing. The buy is
    // reported before the charge: its coins left are counted from the balance it is paid from.
    const int32_t price = StoreManager::PriceOfUnlock(type);
    if (Saves::HardCurrency().Value() < price) {
        Engine::Log::Warning("Store: " + std::to_string(price) +
                             " coins are needed for the random unlock; nothing is unlocked");
        co_return;
    }
    ServiceLocator::Resolve<IAppMetricaCustomEvents>()->StoreSkinBuy(static_cast<int>(type));
    VeltricsEvents::NotifyStoreBuyObject(type, winner->Settings()->intId());
    // Raised before the charge, so listeners still see the old balance.
    _onUnlockItem.Invoke();
    // The cell tests the coins again and charges them with the unlock in one commit.
    if (!winner->Unlock()) co_return;
    winner->OnClickedInvoke();
    // If that was the page's last locked item, this switches the button off. With _roulette
    // already empty, OnDisable has no routine to stop and the sound still plays.
    UpdateInfo();
    ServiceLocator::Resolve<ISoundService>()->PlayOneShot(PrizeSound);
}

void OpenStoreItemButton::DumpFields(nlohmann::json& fields) const {
    fields["type"] = type == StoreType::Ropes ? "Ropes" : "Items";
    fields["IsRouletteRunning"] = IsRouletteRunning();
    const Engine::Button* button = _button.Get();
    fields["Interactable"] = button && button->Interactable();
}

}  // namespace Woolvane
