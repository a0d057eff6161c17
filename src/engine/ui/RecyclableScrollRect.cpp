/*
 * Shows a long vertical list with a few cells that are moved and refilled as the content scrolls.
 * ReloadData sizes the content for all rows, makes the cells and sets the position. After that,
 * the scroll view's value event and SetScrollPosition lead to Refresh, which has the data source
 * fill the cells whose row changed. _cells and _cellRows run side by side, with -1 for a cell that
 * holds no row yet. The cell factory must be set before loading, as no cells are made without it.
 */
#include "engine/ui/RecyclableScrollRect.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/ui/RectLayout.h"
#include "engine/ui/ScrollView.h"

namespace Engine {

void RecyclableScrollRect::Awake() {
    RectLayout::Ensure(*GetGameObject());
    Scroll();
}

// Found at first use: the list may be asked to fill before its own Awake has run (a panel's
// widget switched on before the children of its object).
ScrollView* RecyclableScrollRect::Scroll() const {
    if (ScrollView* scroll = _scrollView.Get()) return scroll;
    ScrollView* scroll = GetGameObject() ? GetGameObject()->GetComponent<ScrollView>() : nullptr;
    if (!scroll) return nullptr;
    scroll->SetHorizontal(false);
    scroll->SetVertical(true);
    _scrollView = scroll;
    // The listener looks the list up through a Handle at each event, so an event that comes after
    // the list is gone does nothing.
    Handle<RecyclableScrollRect> self(const_cast<RecyclableScrollRect*>(this));
    _listener = scroll->OnValueChanged().SubscribePersistent([self](Vector2) {
        if (RecyclableScrollRect* list = self.Get()) list->Refresh();
    });
    return scroll;
}

void RecyclableScrollRect::OnDestroy() {
    _listener.Reset();
}

IRecyclableScrollRectDataSource* RecyclableScrollRect::Source() const {
    return dynamic_cast<IRecyclableScrollRectDataSource*>(_dataSource.Get());
}

RectLayout* RecyclableScrollRect::ContentRect() const {
    ScrollView* scroll = Scroll();
    return scroll ? scroll->Content() : nullptr;
}

float RecyclableScrollRect::ViewportHeight() const {
    ScrollView* scroll = Scroll();
    RectLayout* view = scroll ? scroll->Viewport() : nullptr;
    return view ? view->GetRect().height : 0.f;
}

int RecyclableScrollRect::MaxVisibleCells() const {
    // A view of n rows shows n + 1 of them while it stands between two rows.
    return static_cast<int>(std::ceil(ViewportHeight() / _cellHeight - 1e-4f)) + 1;
}

float RecyclableScrollRect::MaxScrollPosition() const {
    // Ten rows of 50 in a view of 300 scroll by up to 200. A list shorter than the view gives 0
    // and stays at the top.
    return std::max(0.f, static_cast<float>(_itemCount) * _cellHeight - ViewportHeight());
}

float RecyclableScrollRect::ScrollPosition() const {
    RectLayout* content = ContentRect();
    // ReloadData hangs the content from its top edge, so its y is the distance scrolled down from
    // the first row.
    return content ? content->AnchoredPosition().y : 0.f;
}

void RecyclableScrollRect::Initialize(Component* dataSource, int startIndex, float contentOffsetY) {
    _dataSource = dataSource;
    _isInitialized = true;
    ReloadData(startIndex, contentOffsetY);
}

void RecyclableScrollRect::ReloadData(int startIndex, float contentOffsetY) {
    IRecyclableScrollRectDataSource* source = Source();
    _itemCount = source ? std::max(0, source->GetItemCount()) : 0;
    if (RectLayout* content = ContentRect()) {
        content->SetAnchors({0.f, 1.f}, {1.f, 1.f});
        content->SetPivot({0.5f, 1.f});
        content->SetSizeDelta({0.f, static_cast<float>(_itemCount) * _cellHeight});
    }
    EnsureCells(std::min(MaxVisibleCells(), _itemCount));
    // Refresh skips a cell whose row number is unchanged, although the data behind that row may be
    // new.
    std::fill(_cellRows.begin(), _cellRows.end(), -1);  // every cell is filled again
    // A start before the first row (a short list) begins at the first.
    const int first = std::clamp(startIndex, 0, std::max(0, _itemCount - 1));
    // The position is limited to the last full view: with ten rows of 50 in a view of 300,
    // starting at row 9 asks for 450 and gets 200.
    SetScrollPosition(static_cast<float>(first) * _cellHeight + contentOffsetY);
    Refresh();
}

void RecyclableScrollRect::Clear() {
    for (Handle<GameObject>& cell : _cells)
        if (GameObject* o = cell.Get()) GameObject::Destroy(o);
    // Emptied before the content moves below, so a Refresh set off by that move returns at once.
    _cells.clear();
    _cellRows.clear();
    _itemCount = 0;
    if (RectLayout* content = ContentRect()) content->SetAnchoredPosition({0.f, 0.f});
}

// Cells are dropped from the back or added until count is reached. A new count changes which slot
// a row belongs to, so the row numbers must be reset afterwards, as ReloadData does.
void RecyclableScrollRect::EnsureCells(int count) {
    RectLayout* content = ContentRect();
    // With count 0 the cells there are get destroyed, and the second loop never runs with a null
    // content.
    if (!content || !_cellFactory) count = 0;
    while (static_cast<int>(_cells.size()) > count) {
        if (GameObject* o = _cells.back().Get()) GameObject::Destroy(o);
        _cells.pop_back();
        _cellRows.pop_back();
    }
    while (static_cast<int>(_cells.size()) < count) {
        GameObject* cell = GameObject::Instantiate(_cellFactory, content->GetGameObject(), {0, 0, 0});
        RectLayout* rect = RectLayout::Ensure(*cell);
        // Full width and hung from the content's top edge, so a row's place is simply minus the
        // row times the cell height.
        rect->SetAnchors({0.f, 1.f}, {1.f, 1.f});
        rect->SetPivot({0.5f, 1.f});
        rect->SetSizeDelta({0.f, _cellHeight});
        _cells.emplace_back(cell);
        _cellRows.push_back(-1);
    }
}

void RecyclableScrollRect::SetScrollPosition(float y) {
    RectLayout* content = ContentRect();
    if (!content) return;
    y = std::clamp(y, 0.f, MaxScrollPosition());
    const Vector2 position{content->AnchoredPosition().x, y};
    if (position == content->AnchoredPosition()) {
        // The position can be unchanged while cells still wait to be filled, as after a reload.
        Refresh();
        return;
    }
    content->SetAnchoredPosition(position);
    Refresh();
}

void RecyclableScrollRect::Refresh() {
    // SetCell runs foreign code that may scroll the list; the flag makes such a nested call return
    // instead of refilling cells in the middle of the loop.
    if (_isRefreshing || _cells.empty()) return;
    IRecyclableScrollRectDataSource* source = Source();
    if (!source) return;
    _isRefreshing = true;
    const int count = static_cast<int>(_cells.size());
    const float scroll = std::clamp(ScrollPosition(), 0.f, MaxScrollPosition());
    // The window of cells must not run past the last row. With ten rows of 50 and 7 cells, a
    // scroll of 200 points at row 4, but first becomes 3 and rows 3 to 9 are shown.
    const int first = std::clamp(static_cast<int>(std::floor(scroll / _cellHeight)), 0, std::max(0, _itemCount - count));
    for (int row = first; row < first + count; ++row) {
        // Each cell keeps its slot in the ring, so a scroll by one row refills one cell.
        const int slot = row % count;
        if (_cellRows[static_cast<size_t>(slot)] == row) continue;
        GameObject* cell = _cells[static_cast<size_t>(slot)].Get();
        if (!cell) continue;
        cell->GetComponent<RectLayout>()->SetAnchoredPosition({0.f, -static_cast<float>(row) * _cellHeight});
        _cellRows[static_cast<size_t>(slot)] = row;
        source->SetCell(*cell, row);
    }
    _isRefreshing = false;
}

void RecyclableScrollRect::DumpFields(nlohmann::json& fields) const {
    fields["itemCount"] = _itemCount;
    fields["cellCount"] = _cells.size();
    fields["cellRows"] = _cellRows;
    fields["scrollPosition"] = ScrollPosition();
}

}  // namespace Engine
