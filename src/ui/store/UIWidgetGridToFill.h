#pragma once
// A grid of cells in pages of nine: Fill makes ⌈count / 9⌉ pages from the page template under
// the content (whose grid layout lays the pages out in a row) and the cells from the cell
// template, nine a page, the last page holding the rest; with a page snap it shows the page of
// the focused cell, with a pages counter it counts the pages. Fill clears what an earlier fill
// made first, so refilling never leaves pages behind. Clear destroys every page, last first.
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "ui/store/IUIWidgetGridItem.h"

namespace Engine {
class RectLayout;
}

namespace Woolvane {

class DynamicPagesCounter;
class StoreScrollSnap;

class UIWidgetGridToFill : public Engine::Component {
public:
    static constexpr int ItemsPerPageCount = 9;

    // The cell template builds a cell under the given page and returns its object, which carries
    // a component implementing IUIWidgetGridItem.
    void Setup(Engine::GameObject::Factory prefabPage, Engine::GameObject::Factory prefabItem,
               Engine::RectLayout* content, StoreScrollSnap* scrollSnap = nullptr,
               DynamicPagesCounter* pagesCounter = nullptr);

    void Fill(int itemsCount, int itemIndexToFocus);
    void Clear();

    // The cells of the last fill, in order (cells destroyed since are left out).
    std::vector<IUIWidgetGridItem*> Items() const;
    int PagesCount() const { return static_cast<int>(_pages.size()); }

private:
    Engine::GameObject::Factory _prefabPage;
    Engine::GameObject::Factory _prefabItem;
    Engine::Handle<Engine::RectLayout> _content;
    bool _isUseScrollSnap = false;
    Engine::Handle<StoreScrollSnap> _scrollSnap;
    bool _isUsePagesCounter = false;
    Engine::Handle<DynamicPagesCounter> _pagesCounter;
    std::vector<Engine::Handle<Engine::GameObject>> _pages;
    std::vector<Engine::Handle<Engine::GameObject>> _items;
};

}  // namespace Woolvane
