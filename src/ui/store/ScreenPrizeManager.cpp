/*
 * Runs one prize round per enabling. OnEnable builds the suitcases with the factories given to
 * Setup, and Add ties each one's button to ChestClicked, which asks ChooseToOpen for the suitcase
 * to open, unlocks it and advances _iteration. That counter then decides when the best prize may
 * go and which of the two leaving buttons shows. The suitcases are kept as weak handles in dealing
 * order, and OnDisable destroys their objects.
 */
#include "ui/store/ScreenPrizeManager.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/Random.h"
#include "engine/ui/RectLayout.h"
#include "framework/Saves.h"
#include "ui/store/BasePrizeItem.h"
#include "ui/store/NoThanksPrizeButton.h"
#include "ui/store/PrizeItemSkin.h"
#include "ui/store/StoreUtility.h"
#include "ui/store/SuitcaseRewardedButton.h"

namespace Woolvane {

namespace {
// A suitcase worth more than this is kept for the third opening.
constexpr int32_t TooGoodCost = 500;
}  // namespace

// Only stores the parts; it has to run before the screen is enabled, because OnEnable deals
// nothing without the content object and the coin and diamond factories.
void ScreenPrizeManager::Setup(const Parts& parts, const Settings& settings) {
    _storePageSettings = parts.storePageSettings;
    _itemDiamonds = parts.itemDiamonds;
    _itemCoins = parts.itemCoins;
    _itemSkins = parts.itemSkins;
    _bestAwardContent = parts.bestAwardContent;
    _noThankYouButton = parts.noThankYouButton;
    _nextButton = parts.nextButton;
    _content = parts.content;
    _slots = parts.slots;
    _settings = settings;
}

// Example with closed suitcases costing 300, 450 and 600, the last one pressed each time: at
// iteration 0 index 0 opens, at iteration 1 index 1 (0 is no longer locked), at iteration 2 the
// pressed one itself.
int ScreenPrizeManager::ChooseToOpen(const std::vector<Candidate>& suitcases, int pressed, int iteration,
                                     bool hasSkin) {
    // An index outside the list comes back unchanged; ChestClicked passes -1 for a suitcase it
    // can't find and then opens the pressed one.
    if (pressed < 0 || pressed >= static_cast<int>(suitcases.size())) return pressed;
    const Candidate& chosen = suitcases[static_cast<size_t>(pressed)];
    // A cost of exactly 500 is not too good. The best-reward mark counts only in a round without a
    // skin; with one, cost alone decides.
    const bool tooGood = chosen.cost > TooGoodCost || (chosen.isBestReward && !hasSkin);
    if (iteration == 2 || !tooGood) return pressed;
    for (int i = 0; i < static_cast<int>(suitcases.size()); ++i)
        if (i != pressed && suitcases[static_cast<size_t>(i)].locked) return i;
    return pressed;
}

void ScreenPrizeManager::SetShown(const Engine::Handle<Engine::GameObject>& object, bool shown) {
    if (Engine::GameObject* o = object.Get(); o && o->ActiveSelf() != shown) o->SetActive(shown);
}

std::vector<BasePrizeItem*> ScreenPrizeManager::Suitcases() const {
    std::vector<BasePrizeItem*> list;
    for (const auto& handle : _chestItems)
        if (BasePrizeItem* item = handle.Get()) list.push_back(item);
    return list;
}

BasePrizeItem* ScreenPrizeManager::Add(BasePrizeItem* suitcase) {
    if (!suitcase) return nullptr;
    // Read before the push below, so the first suitcase gets slot 0; one beyond the end of _slots
    // keeps the position its factory gave it.
    const size_t slot = _chestItems.size();
    suitcase->GetGameObject()->SetName("Suitcase_" + std::to_string(slot));
    if (slot < _slots.size())
        if (auto* rect = suitcase->GetGameObject()->GetComponent<Engine::RectLayout>())
            rect->SetAnchoredPosition(_slots[slot]);
    // The listener holds a weak handle rather than this, so a click after the screen is gone does
    // nothing.
    const Engine::Handle<ScreenPrizeManager> self(this);
    if (SuitcaseRewardedButton* button = suitcase->ButtonRewarded())
        _chestListeners.push_back(button->OnClicked().Subscribe([self](BasePrizeItem* pressed) {
            if (ScreenPrizeManager* screen = self.Get()) screen->ChestClicked(pressed);
        }));
    _chestItems.emplace_back(suitcase);
    // Dealt hidden; CoShowChests reveals the suitcases in turn.
    suitcase->Hide();
    return suitcase;
}

void ScreenPrizeManager::OnEnable() {
    _iteration = 0;
    _hasSkin = false;
    _chestItems.clear();
    _chestListeners.clear();
    Engine::GameObject* content = _content.Get();
    if (!content || !_itemCoins || !_itemDiamonds) return;
    for (int i = 0; i < 2; ++i) {
        const int draw = Engine::Random::Range(1, 101);
        // With the default chance of 50, draws 51 to 100 give diamonds, so a higher setting makes
        // them rarer. With the default metaLvl of 5, five completed levels still give coins and
        // six allow diamonds.
        const bool diamonds =
            draw > _settings.chanceToOpenDiamond && Saves::LevelComplete().Value() > _settings.metaLvl;
        Add((diamonds ? _itemDiamonds : _itemCoins)(content, this));
    }
    iitemSkin = nullptr;
    if (_storePageSettings) {
        const auto all = _storePageSettings->GetAllItems();
        for (const ItemSettingsPtr& item : all)
            if (StoreUtility::IsLocked(*item)) {
                iitemSkin = item;
                break;
            }
        // The first locked item is compared with the store's first item by Id; if they are the
        // same, the round counts as having no skin.
        _hasSkin = iitemSkin && !all.empty() && iitemSkin->Id() != all.front()->Id();
    }
    if (_hasSkin && _itemSkins) {
        PrizeItemSkin* skin = _itemSkins(content, this);
        // The item is set before the suitcase is shown or clicked, since its cost and its
        // unlocking both come from it.
        if (skin) skin->SetItemSetting(iitemSkin);
        Add(skin);
    } else {
        Add(_itemDiamonds(content, this));
    }
    SetShown(_bestAwardContent, true);
    StartRoutine(CoShowChests());
    SetShown(_noThankYouButton, false);
    SetShown(_nextButton, false);
}

Engine::Routine ScreenPrizeManager::CoShowChests() {
    // Works on a copy of the handles, so clearing or refilling _chestItems during a wait can't
    // invalidate the loop; a suitcase destroyed meanwhile is skipped, though its delay still
    // passes.
    const std::vector<Engine::Handle<BasePrizeItem>> chests = _chestItems;
    for (const auto& handle : chests) {
        if (BasePrizeItem* item = handle.Get()) item->Show();
        co_await Engine::WaitForSeconds{_settings.delayShowChests};
    }
}

Engine::Routine ScreenPrizeManager::CoShowNoThanks() {
    co_await Engine::WaitForSeconds{_settings.delayNoThanks};
    SetShown(_noThankYouButton, true);
}

// A press on an open suitcase unlocks nothing and leaves _iteration unchanged, but the button
// states are still refreshed and the event still fires.
void ScreenPrizeManager::ChestClicked(BasePrizeItem* pressed) {
    const std::vector<BasePrizeItem*> chests = Suitcases();
    if (pressed && pressed->IsLocked()) {
        // A snapshot of the live suitcases in the same order as chests, so the index ChooseToOpen
        // returns can be used on chests directly.
        std::vector<Candidate> candidates;
        int pressedIndex = -1;
        for (size_t i = 0; i < chests.size(); ++i) {
            candidates.push_back({chests[i]->IsLocked(), chests[i]->Cost(), chests[i]->IsBestReward()});
            if (chests[i] == pressed) pressedIndex = static_cast<int>(i);
        }
        const int open = ChooseToOpen(candidates, pressedIndex, _iteration, _hasSkin);
        BasePrizeItem* chosen = open >= 0 ? chests[static_cast<size_t>(open)] : pressed;
        if (chosen != pressed) {
            // The other suitcase takes the pressed one's place, and the best prize stays closed.
            auto* a = pressed->GetGameObject()->GetComponent<Engine::RectLayout>();
            auto* b = chosen->GetGameObject()->GetComponent<Engine::RectLayout>();
            if (a && b) {
                // The first position is saved before it is overwritten; without it both suitcases
                // would end up in one place.
                const Engine::Vector2 at = a->AnchoredPosition();
                a->SetAnchoredPosition(b->AnchoredPosition());
                b->SetAnchoredPosition(at);
            }
        }
        chosen->Unlock();
        ++_iteration;
        if (SuitcaseRewardedButton* button = chosen->ButtonRewarded()) button->SetDeactiveState();
    }
    if (_iteration >= 1) {
        for (BasePrizeItem* chest : Suitcases()) chest->StateSecond();
        // Compares with the number dealt, not a fixed three: a factory that returned null leaves a
        // shorter round, which ends after its last suitcase.
        if (_iteration == static_cast<int>(_chestItems.size())) {
            SetShown(_noThankYouButton, false);
            SetShown(_nextButton, true);
        }
        if (_iteration == 1) {
            StartRoutine(CoShowNoThanks());
        } else if (_iteration > 2) {
            // Stops a CoShowNoThanks still waiting. If all three are opened within its delay, it
            // would otherwise bring the no-thanks button back beside the next button.
            StopAllRoutines();
            SetShown(_noThankYouButton, false);
            SetShown(_nextButton, true);
        }
    }
    _openSuitCase.Invoke(_iteration);
}

void ScreenPrizeManager::OnDisable() {
    for (const auto& handle : _chestItems)
        if (BasePrizeItem* item = handle.Get()) Engine::GameObject::Destroy(item->GetGameObject());
    _chestItems.clear();
    _chestListeners.clear();
}

void ScreenPrizeManager::Close() { GetGameObject()->SetActive(false); }

// The field holds one subscription, so a later call replaces the earlier one; OnDisable doesn't
// drop it.
void ScreenPrizeManager::CloseOnLeaving(NoThanksPrizeButton& leaving) {
    const Engine::Handle<ScreenPrizeManager> self(this);
    _leavingListener = leaving.OnOut().Subscribe([self] {
        if (self) self->Close();
    });
}

void ScreenPrizeManager::DumpFields(nlohmann::json& fields) const {
    fields["IterationOpen"] = _iteration;
    fields["HasSkin"] = _hasSkin;
    fields["Suitcases"] = static_cast<int>(_chestItems.size());
}

}  // namespace Woolvane
