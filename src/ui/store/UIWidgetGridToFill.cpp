/*
 * Fills a scrolling content object with pages of cells and keeps handles to both. Setup gives the
 * templates and the optional snap and counter; Fill then clears, sizes the content, creates the
 * pages with their cells, and only at the end starts the snap and the counter, when the pages they
 * work on exist. Items reads the kept cell handles back as interfaces.
 */
#include "ui/store/UIWidgetGridToFill.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/RectLayout.h"
#include "ui/store/DynamicPagesCounter.h"
#include "ui/store/StoreScrollSnap.h"

namespace Woolvane {

void UIWidgetGridToFill::Setup(Engine::GameObject::Factory prefabPage, Engine::GameObject::Factory prefabItem,
                               Engine::RectLayout* content, StoreScrollSnap* scrollSnap,
                               DynamicPagesCounter* pagesCounter) {
    _prefabPage = std::move(prefabPage);
    _prefabItem = std::move(prefabItem);
    _content = content;
    _isUseScrollSnap = scrollSnap != nullptr;
    _scrollSnap = scrollSnap;
    _isUsePagesCounter = pagesCounter != nullptr;
    _pagesCounter = pagesCounter;
    if (pagesCounter) pagesCounter->SetIsInitManually(true);  // the grid inits it with its own pages
}

void UIWidgetGridToFill::Fill(int itemsCount, int itemIndexToFocus) {
    // Comes before the checks, so a Fill that fails still leaves the grid empty.
    Clear();
    Engine::RectLayout* content = _content.Get();
    if (!content || !_prefabPage || !_prefabItem) {
        Engine::Log::Error("UIWidgetGridToFill: no content or templates; nothing to fill");
        return;
    }
    itemsCount = std::max(itemsCount, 0);
    // Rounds up: 20 items give (20 + 8) / 9 = 3 pages, and 0 items give 8 / 9 = 0.
    const int pages = (itemsCount + ItemsPerPageCount - 1) / ItemsPerPageCount;
    if (auto* grid = content->GetGameObject()->GetComponent<Engine::GridLayout>()) {
        grid->SetConstraintCount(std::max(pages, 1));
        content->SetSizeDelta({grid->CellSize().x * static_cast<float>(pages), 0});
    }
    for (int i = 0; i < pages; ++i) {
        Engine::GameObject* page = Engine::GameObject::Instantiate(_prefabPage, content->GetGameObject(), {});
        Engine::RectLayout::Ensure(*page);  // a page the scroller counts
        // With 20 items the third page (i = 2) gets min(9, 20 - 18) = 2 cells.
        const int count = std::min(ItemsPerPageCount, itemsCount - i * ItemsPerPageCount);
        for (int k = 0; k < count; ++k) _items.emplace_back(Engine::GameObject::Instantiate(_prefabItem, page, {}));
        _pages.emplace_back(page);
    }
    // Item 13 is on page 13 / 9 = 1, counted from 0; a negative index means the first page.
    if (_isUseScrollSnap)
        if (StoreScrollSnap* snap = _scrollSnap.Get()) snap->Init(std::max(itemIndexToFocus, 0) / ItemsPerPageCount);
    if (_isUsePagesCounter)
        if (DynamicPagesCounter* counter = _pagesCounter.Get()) counter->Init(pages);
}

void UIWidgetGridToFill::Clear() {
    for (auto page = _pages.rbegin(); page != _pages.rend(); ++page)
        if (Engine::GameObject* object = page->Get()) Engine::GameObject::Destroy(object);
    _pages.clear();
    // The cells are children of the pages and go with them, so only their handles are dropped
    // here.
    _items.clear();
    if (_isUsePagesCounter)
        if (DynamicPagesCounter* counter = _pagesCounter.Get()) counter->DeInit();
}

std::vector<IUIWidgetGridItem*> UIWidgetGridToFill::Items() const {
    std::vector<IUIWidgetGridItem*> items;
    for (const auto& item : _items)
        if (Engine::GameObject* object = item.Get())
            for (const auto& component : object->Components())
                if (auto* cell = dynamic_cast<IUIWidgetGridItem*>(component.get())) {
                    items.push_back(cell);
                    // One entry per cell object, even if several of its components match.
                    break;
                }
    return items;
}

}  // namespace Woolvane
