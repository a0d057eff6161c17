/*
 * Builds a store tab from its page settings and keeps it in step with the page in view and the
 * selected item. Enabling runs Initialize, which creates pages and cells, subscribes to their
 * clicks and then to the scroller; disabling runs Close, which undoes this. Clicks reach
 * SelectItem by item id, and page changes reach UpdatePageIndex, which switches the view elements.
 * Pages and cells are held as weak handles, so the queries skip those already destroyed. Setup has
 * to come before enabling.
 */
#include "ui/store/StoreController.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/RectLayout.h"
#include "framework/Saves.h"
#include "framework/ServiceLocator.h"
#include "framework/services/IAppMetricaCustomEvents.h"
#include "ui/store/StoreScrollSnap.h"
#include "ui/store/StoreUtility.h"

namespace Woolvane {

void StoreController::Setup(StoreType storeType, std::shared_ptr<const Woolvane::StorePageSettings> settings,
                            Engine::GameObject::Factory storeItemComponent, Engine::RectLayout* content,
                            StoreScrollSnap* scrollSnap, std::vector<StorePageViewElements> viewElements) {
    type = storeType;
    // A null argument keeps the current settings, which start as an empty object, so the pointer
    // can be dereferenced without a check elsewhere in the class.
    if (settings) _storePageSettings = std::move(settings);
    _storeItemComponent = std::move(storeItemComponent);
    _content = content;
    _storeScrollSnap = scrollSnap;
    _storePageViewElements = std::move(viewElements);
}

void StoreController::SetPageTemplates(std::vector<std::pair<std::string, Engine::GameObject::Factory>> templates) {
    _pageTemplates = std::move(templates);
}

void StoreController::OnEnable() { Initialize(); }

void StoreController::OnDisable() { Close(); }

// Looks the template up by name. With no templates at all it makes a bare object with a
// RectLayout; with templates but no match it falls back to the first. In each case the object is
// named after the page type, not the template.
Engine::GameObject* StoreController::BuildPage(const StorePage& page, Engine::GameObject* strip) const {
    auto named = std::find_if(_pageTemplates.begin(), _pageTemplates.end(),
                              [&](const auto& entry) { return entry.first == page.Page(); });
    if (named == _pageTemplates.end()) {
        if (_pageTemplates.empty()) {
            Engine::GameObject* bare = Engine::GameObject::Create(page.PageType(), strip);
            Engine::RectLayout::Ensure(*bare);
            return bare;
        }
        Engine::Log::Error("Store: no page template \"" + page.Page() + "\" for page \"" + page.PageType() +
                           "\"; the page is built from \"" + _pageTemplates.front().first + "\"");
        named = _pageTemplates.begin();
    }
    Engine::GameObject* built = Engine::GameObject::Instantiate(named->second, strip, {});
    built->SetName(page.PageType());
    return built;
}

void StoreController::Initialize() {
    // The lists are emptied here and not in Close, so each enabling starts without the handles of
    // the previous build.
    _pages.clear();
    _storeItems.clear();
    Engine::RectLayout* content = _content.Get();
    if (!content || !_storeItemComponent) {
        Engine::Log::Error("Store: the store tab has no strip or cell template; nothing to show");
        return;
    }
    const auto& pages = _storePageSettings->StorePages();
    if (auto* grid = content->GetGameObject()->GetComponent<Engine::GridLayout>()) {
        // One grid column per page, and a strip as wide as all of them: 3 pages with cells 900
        // wide give 2700.
        grid->SetConstraintCount(static_cast<int>(pages.size()));
        content->SetSizeDelta({grid->CellSize().x * static_cast<float>(pages.size()), 0.f});
    }
    const Engine::Handle<StoreController> self(this);
    for (const StorePage& page : pages) {
        Engine::GameObject* pageObject = BuildPage(page, content->GetGameObject());
        for (const ItemSettingsPtr& item : page.Items()) {
            Engine::GameObject* cellObject = Engine::GameObject::Instantiate(_storeItemComponent, pageObject, {});
            cellObject->SetName(item->Id());
            Engine::Component* component = nullptr;
            IStoreItem* cell = nullptr;
            // The cell is found by its interface, as the template may carry it on any component.
            // The component pointer is kept as well, because the weak handle is made from the
            // component, not from IStoreItem.
            for (const auto& c : cellObject->Components())
                if ((cell = dynamic_cast<IStoreItem*>(c.get()))) {
                    component = c.get();
                    break;
                }
            if (!cell) {
                Engine::Log::Error("Store: the cell template makes no store cell");
                // The item is skipped and the page goes on with the next one; the object already
                // created stays under the page.
                continue;
            }
            // Settings go in before Init, so the cell knows its item when it initialises, and the
            // click listener is in place by then too.
            cell->SetSettings(item);
            Engine::Subscription subscription = cell->OnItemClicked().Subscribe([self](const std::string& id) {
                if (StoreController* controller = self.Get()) controller->SelectItem(id);
            });
            cell->Init();
            _storeItems.push_back({Engine::Handle<Engine::Component>(component), std::move(subscription)});
        }
        _pages.emplace_back(pageObject);
    }
    if (StoreScrollSnap* snap = _storeScrollSnap.Get()) {
        // The scroller is set to its starting page before the subscription is made, so the
        // listener can't be relied on for that page; the direct UpdatePageIndex call below shows
        // its view elements.
        snap->Init(StoreUtility::GetPageIndexOfCurrentSelectedItem(*_storePageSettings, type));
        _pageSubscription = snap->OnChangeIndex().Subscribe([self](int index) {
            if (StoreController* controller = self.Get()) controller->UpdatePageIndex(index);
        });
        UpdatePageIndex(snap->CurrentIndex());
    }
}

// Listeners are dropped before the pages are destroyed, so no click or page change reaches the
// controller during the teardown. View elements are only hidden, since they were handed in from
// outside, and only when a scroller is there.
void StoreController::Close() {
    _pageSubscription.Reset();
    if (_storeScrollSnap.Get()) ShowViewElements(false, nullptr);
    for (Cell& cell : _storeItems) cell.subscription.Reset();
    for (const auto& page : _pages)
        if (Engine::GameObject* object = page.Get()) Engine::GameObject::Destroy(object);
}

// A null pageType means the elements of all page types; otherwise only the entries of that type
// are switched and the rest keep their state.
void StoreController::ShowViewElements(bool shown, const std::string* pageType) {
    for (const StorePageViewElements& elements : _storePageViewElements) {
        if (pageType && elements.PageType() != *pageType) continue;
        for (const auto& handle : elements.objects)
            if (Engine::GameObject* object = handle.Get()) object->SetActive(shown);
    }
}

void StoreController::UpdatePageIndex(int value) {
    // Everything is hidden first, so elements of the page just left don't stay on beside those of
    // the new one.
    ShowViewElements(false, nullptr);
    const auto& pages = _storePageSettings->StorePages();
    if (pages.empty()) return;
    // The index is brought into range: with 3 pages, -1 becomes 0 and 5 becomes 2. The empty case
    // has returned above, as clamp needs an upper bound no lower than 0.
    value = std::clamp(value, 0, static_cast<int>(pages.size()) - 1);
    ShowViewElements(true, &pages[static_cast<size_t>(value)].PageType());
}

void StoreController::SelectItem(const std::string& id) {
    const std::vector<IStoreItem*> cells = StoreItems();
    auto clicked = std::find_if(cells.begin(), cells.end(),
                                [&](IStoreItem* cell) { return cell->Settings() && cell->Settings()->Id() == id; });
    if (clicked == cells.end()) {
        Engine::Log::Error("Selected hole is empty");
        return;
    }
    IStoreItem* cell = *clicked;
    // Leaves before any mark is removed, so a click on a locked cell keeps the present selection.
    if (cell->IsLocked()) return;
    for (IStoreItem* other : cells)
        if (other->IsSelected()) other->Deselect();
    if (!cell->IsSelected())
        ServiceLocator::Resolve<IAppMetricaCustomEvents>()->StoreSkinChange(static_cast<int>(type));
    cell->Select();
}

std::vector<ItemSettingsPtr> StoreController::GetCurrentPageLockedItems() const {
    std::vector<ItemSettingsPtr> items;
    const auto& pages = _storePageSettings->StorePages();
    const StoreScrollSnap* snap = _storeScrollSnap.Get();
    const int index = snap ? snap->CurrentIndex() : 0;
    // A scroller index outside the pages gives an empty list rather than a clamped page, unlike
    // UpdatePageIndex.
    if (index < 0 || index >= static_cast<int>(pages.size())) return items;
    for (const ItemSettingsPtr& item : pages[static_cast<size_t>(index)].Items())
        if (StoreUtility::IsForSale(*item)) items.push_back(item);
    return items;
}

// Covers all pages of the store, whichever is in view, and reads the settings rather than the
// cells, so it also works while the tab is closed.
std::vector<ItemSettingsPtr> StoreController::GetLockedStoreItems() const {
    std::vector<ItemSettingsPtr> items;
    for (const ItemSettingsPtr& item : _storePageSettings->GetAllItems())
        if (StoreUtility::IsForSale(*item)) items.push_back(item);
    return items;
}

// Compares each item's own price with the HardCurrency balance. A price equal to the balance is
// enough: with 450 coins an item at 450 counts and one at 451 doesn't.
bool StoreController::IsStoreObjectCanBuy() const {
    const int32_t coins = Saves::HardCurrency().Value();
    const auto items = GetLockedStoreItems();
    return std::any_of(items.begin(), items.end(),
                       [&](const ItemSettingsPtr& item) { return item->IsLocked() && item->Price() <= coins; });
}

// Raw pointers for immediate use; a caller that waits between frames needs StoreItemHandles
// instead, as a cell may be destroyed meanwhile.
std::vector<IStoreItem*> StoreController::StoreItems() const {
    std::vector<IStoreItem*> cells;
    for (const Cell& cell : _storeItems)
        if (auto* item = dynamic_cast<IStoreItem*>(cell.component.Get())) cells.push_back(item);
    return cells;
}

std::vector<Engine::Handle<Engine::Component>> StoreController::StoreItemHandles() const {
    std::vector<Engine::Handle<Engine::Component>> cells;
    for (const Cell& cell : _storeItems)
        if (cell.component.Get()) cells.push_back(cell.component);
    return cells;
}

void StoreController::DumpFields(nlohmann::json& fields) const {
    fields["type"] = type == StoreType::Ropes ? "Ropes" : "Items";
    // Pages counts the stored handles and Cells only the live cells, so the two can disagree once
    // the tab is closed.
    fields["Pages"] = static_cast<int>(_pages.size());
    fields["Cells"] = static_cast<int>(StoreItems().size());
}

}  // namespace Woolvane
