/*
 * Computes a grid from the number of active children and the constraint, aligns the used block
 * inside the padding and writes each child's anchors, size and position. Enabling the component
 * registers SetLayout with the canvases' layout pass, and disabling it takes it out again.
 */
#include "engine/ui/GridLayout.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"

namespace Engine {

void GridLayout::Awake() { RectLayout::Ensure(*GetGameObject()); }

// The callback gets back the component registered here, which is what makes the static_cast valid.
void GridLayout::OnEnable() {
    Canvas::AddLayoutController(this, [](Component& c) { static_cast<GridLayout&>(c).SetLayout(); }, 1);
}

void GridLayout::OnDisable() { Canvas::RemoveLayoutController(this); }

void GridLayout::SetLayout() {
    GameObject* o = GetGameObject();
    RectLayout* self = _rect.Get(o);
    if (!self) return;
    std::vector<RectLayout*> cells;
    // Inactive children take no cell, so the others close up. Only the child's own flag is asked,
    // so the grid comes out the same while a parent is inactive.
    for (const Handle<RectLayout>& child : self->ChildLayouts())
        if (RectLayout* rt = child.Get(); rt && rt->GetGameObject()->ActiveSelf()) cells.push_back(rt);
    int n = static_cast<int>(cells.size());
    if (n == 0) return;

    Vector2 size = self->Size();
    // Division rounded up: 7 cells in 3 columns give (7 + 2) / 3 = 3 rows. The divisor must be at
    // least 1, which SetConstraintCount ensures.
    auto ceilDiv = [](int a, int b) { return (a + b - 1) / b; };
    int columns = 1, rows = 1;
    switch (_constraint) {
        case GridConstraint::FixedColumnCount:
            columns = _constraintCount;
            rows = ceilDiv(n, columns);
            break;
        case GridConstraint::FixedRowCount:
            rows = _constraintCount;
            columns = ceilDiv(n, rows);
            break;
        case GridConstraint::Flexible: {
            // As many cells as fit in the padded width (or height), at least one.
            float stepX = _cellSize.x + _spacing.x, stepY = _cellSize.y + _spacing.y;
            // n cells have only n - 1 gaps, so one spacing is added before dividing. A width of
            // 320 with cells of 100 and spacing 10 gives 330 / 110 = 3 columns; the small extra
            // keeps rounding from turning an exact fit into 2.
            float roomX = size.x - _padding.Horizontal() + _spacing.x + 0.001f;
            float roomY = size.y - _padding.Vertical() + _spacing.y + 0.001f;
            // A step of zero or less cannot be divided by, so all cells then count as fitting on
            // that axis.
            columns = stepX > 0 ? std::max(1, static_cast<int>(std::floor(roomX / stepX))) : n;
            rows = stepY > 0 ? std::max(1, static_cast<int>(std::floor(roomY / stepY))) : n;
            break;
        }
    }

    // Cells along the axis filled first, and the block actually used.
    bool horizontalFirst = _startAxis == GridAxis::Horizontal;
    int perLine = std::max(1, horizontalFirst ? columns : rows);
    int usedColumns, usedRows;
    if (horizontalFirst) {
        // Alignment goes by the cells present, not by the room: 2 cells where 3 columns fit make a
        // block 2 wide, which is then centred as such.
        usedColumns = std::clamp(columns, 1, n);
        usedRows = std::clamp(rows, 1, ceilDiv(n, perLine));
    } else {
        usedRows = std::clamp(rows, 1, n);
        usedColumns = std::clamp(columns, 1, ceilDiv(n, perLine));
    }
    Vector2 block{usedColumns * _cellSize.x + (usedColumns - 1) * _spacing.x,
                  usedRows * _cellSize.y + (usedRows - 1) * _spacing.y};
    // The block's place inside the padding, by the child alignment (columns left/centre/right, rows
    // upper/middle/lower), measured from the upper-left corner.
    int alignment = static_cast<int>(_childAlignment);
    // The remainder 0, 1 or 2 times 0.5 puts none, half or all of the free width on the left. A
    // block of 320 in a width of 400 without padding starts at 40 when centred. The quotient does
    // the same for the height.
    float startX = _padding.left + (size.x - block.x - _padding.Horizontal()) * (alignment % 3) * 0.5f;
    float startY = _padding.top + (size.y - block.y - _padding.Vertical()) * (alignment / 3) * 0.5f;

    bool fromRight = _startCorner == GridCorner::UpperRight || _startCorner == GridCorner::LowerRight;
    bool fromBottom = _startCorner == GridCorner::LowerLeft || _startCorner == GridCorner::LowerRight;
    for (int i = 0; i < n; ++i) {
        // With 3 cells to a line filled horizontally, cell 5 lands in column 2 of row 1, both
        // counted from 0.
        int column = horizontalFirst ? i % perLine : i / perLine;
        int row = horizontalFirst ? i / perLine : i % perLine;
        // Mirrors within the used block, so the first of 3 columns becomes column 2 and a partly
        // filled line leaves its gap on the left.
        if (fromRight) column = usedColumns - 1 - column;
        if (fromBottom) row = usedRows - 1 - row;
        float left = startX + column * (_cellSize.x + _spacing.x);
        float top = startY + row * (_cellSize.y + _spacing.y);
        RectLayout* cell = cells[static_cast<size_t>(i)];
        Vector2 pivot = cell->Pivot();
        cell->SetAnchors({0, 1}, {0, 1});
        cell->SetSizeDelta(_cellSize);
        // The position is that of the pivot, and y points up, so distances from the top turn
        // negative. A cell of 100 by 100 at left 110, top 0 with a centred pivot gets (160, -50).
        cell->SetAnchoredPosition({left + _cellSize.x * pivot.x, -(top + _cellSize.y * (1 - pivot.y))});
    }
}

void GridLayout::DumpFields(nlohmann::json& fields) const {
    fields["cellSize"] = {_cellSize.x, _cellSize.y};
    fields["spacing"] = {_spacing.x, _spacing.y};
    fields["constraint"] = _constraint == GridConstraint::Flexible          ? "Flexible"
                           : _constraint == GridConstraint::FixedColumnCount ? "FixedColumnCount"
                                                                             : "FixedRowCount";
    fields["constraintCount"] = _constraintCount;
}

}  // namespace Engine
