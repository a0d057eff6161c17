/*
 * Drives one store cell from its settings and the stored lock and selection. Init sets up the
 * whole picture and later calls switch single marks, so Init has to follow SetParts and
 * SetSettings. A purchase runs through Unlock, which stores the change first, and then ShowUnlock,
 * which only updates the view and raises the notice. A press does nothing here beyond raising the
 * event with the Id.
 */
#include "ui/store/StoreItemComponent.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "framework/ServiceLocator.h"
#include "framework/services/ISoundService.h"
#include "ui/store/StoreEvents.h"
#include "ui/store/StoreManager.h"
#include "ui/store/StoreSkinGraphic.h"
#include "ui/store/StoreUtility.h"

namespace Woolvane {

void StoreItemComponent::SetParts(const Parts& parts) {
    _itemImage = parts.itemImage;
    _itemSelect = parts.itemSelect;
    _itemLocked = parts.itemLocked;
    _itemLockedVideo = parts.itemLockedVideo;
    _highLighted = parts.highLighted;
    _unlockEffect = parts.unlockEffect;
}

// A null handle is skipped, so a cell may lack some of its parts, and an object already in the
// wanted state gets no second SetActive.
void StoreItemComponent::SetShown(const Engine::Handle<Engine::GameObject>& object, bool shown) {
    if (Engine::GameObject* o = object.Get(); o && o->ActiveSelf() != shown) o->SetActive(shown);
}

void StoreItemComponent::Init() {
    if (!_settings) return;
    if (StoreSkinGraphic* image = _itemImage.Get()) image->SetSkin(Type(), _settings->intId(), _settings->Sprite());
    SetShown(_itemLocked, false);
    SetShown(_itemLockedVideo, false);
    SetShown(_highLighted, false);
    SetShown(_itemSelect, IsSelected());
    SetShown(_unlockEffect, false);
    if (StoreSkinGraphic* image = _itemImage.Get()) image->SetDimmed(IsLocked());
    if (IsLocked()) {
        // At most one lock mark is shown: a locked item with a VideoAdsCount() of 3 gets the video
        // mark, one with 0 the plain mark.
        if (_settings->VideoAdsCount() > 0) SetShown(_itemLockedVideo, true);
        else SetShown(_itemLocked, true);
    }
}

bool StoreItemComponent::IsLocked() const { return _settings && StoreUtility::IsLocked(*_settings); }

bool StoreItemComponent::IsSelected() const {
    return _settings && _settings->Id() == StoreUtility::SelectionText(Type()).Value();
}

// Writes both stored copies of the selection, Id and skin number, which must agree. The lock is
// not checked and the mark of the cell selected before stays, so the caller handles both.
void StoreItemComponent::Select() {
    if (!_settings) return;
    StoreUtility::SelectionText(Type()).SetValue(_settings->Id());
    StoreUtility::SkinNumber(Type()).SetValue(_settings->intId());
    SetShown(_itemSelect, true);
    ServiceLocator::Resolve<ISoundService>()->PlayOneShot(SelectSound);
}

void StoreItemComponent::Deselect() { SetShown(_itemSelect, false); }

void StoreItemComponent::HighLight(float seconds) { StartRoutine(CoHighLight(seconds)); }

Engine::Routine StoreItemComponent::CoHighLight(float seconds) {
    SetShown(_highLighted, true);
    ServiceLocator::Resolve<ISoundService>()->PlayOneShot(RouletteSound);
    co_await Engine::WaitForSeconds{seconds};
    SetShown(_highLighted, false);
}

Engine::Routine StoreItemComponent::CoHideUnlockEffect() {
    co_await Engine::WaitForSeconds{UnlockEffectSeconds};
    SetShown(_unlockEffect, false);
}

bool StoreItemComponent::Unlock() {
    if (!_settings) return false;
    // The flat price of the store type is charged, not the item's own Price().
    const int32_t price = StoreManager::PriceOfUnlock(Type());
    if (!StoreUtility::TryUnlockForCoins(*_settings, price)) {
        Engine::Log::Warning("Store: " + std::to_string(price) + " coins are needed to unlock \"" + _settings->Id() +
                             "\"; it stays locked");
        return false;
    }
    ShowUnlock();
    return true;
}

// Hides both lock marks without asking which one was shown. The notice comes last, so its
// subscribers find the cell already drawn as unlocked.
void StoreItemComponent::ShowUnlock() {
    SetShown(_highLighted, false);
    SetShown(_itemLocked, false);
    SetShown(_itemLockedVideo, false);
    if (StoreSkinGraphic* image = _itemImage.Get()) image->SetDimmed(false);
    SetShown(_unlockEffect, true);
    StartRoutine(CoHideUnlockEffect());
    StoreEvents::OnItemUnlocked().Invoke();
}

void StoreItemComponent::OnClickedInvoke() {
    if (_settings) _onItemClicked.Invoke(_settings->Id());
}

bool StoreItemComponent::IsHighlighted() const {
    const Engine::GameObject* o = _highLighted.Get();
    return o && o->ActiveSelf();
}

void StoreItemComponent::DumpFields(nlohmann::json& fields) const {
    fields["Id"] = _settings ? _settings->Id() : "";
    fields["IsLocked"] = IsLocked();
    fields["IsSelected"] = IsSelected();
    fields["IsHighlighted"] = IsHighlighted();
}

}  // namespace Woolvane
