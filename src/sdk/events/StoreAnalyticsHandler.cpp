/*
 * Compares the skins selected when the store opens with those selected when it closes, and reports
 * the differences. Load registers for the two store messages and UnLoad takes the registration
 * back; in between, the opening handler fills the remembered ids and the closing handler checks
 * them against the saves. The pages set through SetPages translate text ids to numbers, so while
 * they are empty no change is reported.
 */
#include "sdk/events/StoreAnalyticsHandler.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include <nlohmann/json.hpp>

#include "framework/MessageExt.h"
#include "framework/Saves.h"
#include "framework/UI.h"
#include "sdk/events/VeltricsEvents.h"

namespace Woolvane {
namespace {

// The form of std::equal with both end iterators returns false for texts of different length, so
// the shorter one is never read past its end.
bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// Returns the first item with that id, or null. The pointer leads into the page's vector and is
// valid only until that vector is changed, as SetPages does.
const StoreAnalyticsHandler::PageItem* Find(const std::vector<StoreAnalyticsHandler::PageItem>& page,
                                            const std::string& id) {
    auto it = std::find_if(page.begin(), page.end(), [&](const auto& item) { return item.Id == id; });
    return it == page.end() ? nullptr : &*it;
}

}  // namespace

void StoreAnalyticsHandler::SetPages(std::vector<PageItem> items, std::vector<PageItem> ropes) {
    _itemsPage = std::move(items);
    _ropesPage = std::move(ropes);
}

void StoreAnalyticsHandler::Load() {
    MessageExt::RegisterHandler<Modules::Store::MessageStoreOpened>(this);
    MessageExt::RegisterHandler<Modules::Store::MessageStoreClosed>(this);
}

// Takes back exactly what Load registered; a message type added to one must be added to the other.
void StoreAnalyticsHandler::UnLoad() {
    MessageExt::UnRegisterHandler<Modules::Store::MessageStoreOpened>(this);
    MessageExt::UnRegisterHandler<Modules::Store::MessageStoreClosed>(this);
}

// The saves hold only the current selection, so the old one must be copied here, before the player
// can pick another skin.
void StoreAnalyticsHandler::Handle(const Modules::Store::MessageStoreOpened&) {
    _selectedItem = Saves::SelectedStoreItem().Value();
    _selectedRope = Saves::SelectedStoreRope().Value();
    VeltricsEvents::NotifyUIOpenStore();
}

// The saves are read again for the new selection. If no opening was seen before, the remembered
// ids are still empty and TrySendChange sends nothing.
void StoreAnalyticsHandler::Handle(const Modules::Store::MessageStoreClosed&) {
    TrySendChange(StoreType::Items, _itemsPage, _selectedItem, Saves::SelectedStoreItem().Value());
    TrySendChange(StoreType::Ropes, _ropesPage, _selectedRope, Saves::SelectedStoreRope().Value());
    UI* ui = UI::Instance();
    // With no panel on the stack there is no screen to return to, so no "screen_show" follows.
    if (ui && !ui->StackIds().empty()) VeltricsEvents::NotifyUIOpenScreen(ui->CurrentPanelId());
}

// Changing from an item numbered 3 to one numbered 7 sends 3 and 7. Ids that differ only in case
// count as no change, but the lookup is exact, so an id saved in another case than the page's is
// not found and the change is not sent.
void StoreAnalyticsHandler::TrySendChange(StoreType type, const std::vector<PageItem>& page, const std::string& before,
                                          const std::string& now) const {
    if (before.empty() || now.empty() || EqualsIgnoringCase(before, now)) return;
    const PageItem* oldItem = Find(page, before);
    const PageItem* newItem = Find(page, now);
    if (oldItem && newItem) VeltricsEvents::NotifyStoreChangeObject(type, oldItem->IntId, newItem->IntId);
}

void StoreAnalyticsHandler::DumpFields(nlohmann::json& fields) const {
    fields["selectedItem"] = _selectedItem;
    fields["selectedRope"] = _selectedRope;
}

}  // namespace Woolvane
