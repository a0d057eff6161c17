#pragma once
// A vertical list of any length drawn with a handful of cells: only as many cells exist as can
// be seen at once (MaxVisibleCells), and as the list scrolls the cell that leaves the view is
// moved to the row that enters it and filled again by the data source. Rows are CellHeight high
// and stand top first; row i's top is i * CellHeight below the content's top.
//
// Set up on an object that also carries a ScrollView (its viewport is the list's): the
// cell factory and height, then Initialize with the data source, the first row and an extra
// offset; ReloadData puts the list at another position with fresh cells' contents; Clear
// destroys the cells (a later ReloadData builds them again). The scroll position is the
// content's anchored y: first row * CellHeight + offset, limited to the list's length.
//
// The data source is a component that implements IRecyclableScrollRectDataSource; it is held
// weakly and a destroyed one leaves the list empty.
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace Engine {

class RectLayout;
class ScrollView;

class IRecyclableScrollRectDataSource {
public:
    virtual ~IRecyclableScrollRectDataSource() = default;
    virtual int GetItemCount() const = 0;
    // Fills a cell (the root the cell factory built) with row index.
    virtual void SetCell(GameObject& cell, int index) = 0;
};

class RecyclableScrollRect : public Component {
public:
    void SetCellFactory(GameObject::Factory factory) { _cellFactory = std::move(factory); }
    float CellHeight() const { return _cellHeight; }
    void SetCellHeight(float height) { _cellHeight = height > 0.f ? height : 1.f; }

    // dataSource must be a component of the scene (held by a weak handle).
    void Initialize(Component* dataSource, int startIndex, float contentOffsetY);
    void ReloadData(int startIndex, float contentOffsetY);
    void Clear();
    bool IsInitialized() const { return _isInitialized; }

    // The most rows the viewport can show at once, parts of rows included.
    int MaxVisibleCells() const;
    // The cells in order of creation, and the row each shows (-1: none yet).
    const std::vector<Handle<GameObject>>& Cells() const { return _cells; }
    const std::vector<int>& CellRows() const { return _cellRows; }
    float ScrollPosition() const;
    // Scrolls the list to that position (limited to the list's length) and refills the cells
    // that change rows.
    void SetScrollPosition(float y);
    // The largest scroll position: the list's end at the viewport's bottom.
    float MaxScrollPosition() const;

    void Awake() override;
    void OnDestroy() override;
    void DumpFields(nlohmann::json& fields) const override;

private:
    IRecyclableScrollRectDataSource* Source() const;
    ScrollView* Scroll() const;
    RectLayout* ContentRect() const;
    float ViewportHeight() const;
    void Refresh();
    void EnsureCells(int count);

    GameObject::Factory _cellFactory;
    float _cellHeight = 100.f;
    Handle<Component> _dataSource;
    mutable Handle<ScrollView> _scrollView;
    std::vector<Handle<GameObject>> _cells;
    std::vector<int> _cellRows;
    int _itemCount = 0;
    mutable Subscription _listener;
    bool _isInitialized = false;
    bool _isRefreshing = false;
};

}  // namespace Engine
