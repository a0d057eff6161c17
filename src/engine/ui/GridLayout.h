#pragma once
// Lays out the active children of its object (those with a rect layout) in a grid of equal cells:
// cell size, spacing, padding, the corner the first cell sits in, the axis filled first, the alignment of
// the block of cells inside the padded rectangle, and an optional fixed number of columns or rows.
// Each child gets its anchors at the parent's upper-left corner, the cell size as size delta and the
// cell's place as anchored position (its pivot is kept). The layout runs in the canvases'
// layout pass (Canvas::UpdateLayout) or at once through SetLayout.
#include <nlohmann/json_fwd.hpp>

#include "engine/Changes.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/Text.h"

namespace Engine {

class RectLayout;

struct RectOffset {
    float left = 0.f, right = 0.f, top = 0.f, bottom = 0.f;
    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
};

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayout : public Cloneable<GridLayout> {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    Vector2 CellSize() const { return _cellSize; }
    void SetCellSize(Vector2 v) {
        _cellSize = v;
        Changes::Bump();
    }
    Vector2 Spacing() const { return _spacing; }
    void SetSpacing(Vector2 v) {
        _spacing = v;
        Changes::Bump();
    }
    RectOffset Padding() const { return _padding; }
    void SetPadding(RectOffset p) {
        _padding = p;
        Changes::Bump();
    }
    GridCorner StartCorner() const { return _startCorner; }
    void SetStartCorner(GridCorner c) {
        _startCorner = c;
        Changes::Bump();
    }
    GridAxis StartAxis() const { return _startAxis; }
    void SetStartAxis(GridAxis a) {
        _startAxis = a;
        Changes::Bump();
    }
    TextAnchor ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor a) {
        _childAlignment = a;
        Changes::Bump();
    }
    GridConstraint Constraint() const { return _constraint; }
    void SetConstraint(GridConstraint c) {
        _constraint = c;
        Changes::Bump();
    }
    int ConstraintCount() const { return _constraintCount; }
    void SetConstraintCount(int n) {
        _constraintCount = n < 1 ? 1 : n;
        Changes::Bump();
    }

    // Places the children now.
    void SetLayout();

    void DumpFields(nlohmann::json& fields) const override;

private:
    CachedComponent<RectLayout> _rect;
    Vector2 _cellSize{100.f, 100.f};
    Vector2 _spacing{};
    RectOffset _padding{};
    GridCorner _startCorner = GridCorner::UpperLeft;
    GridAxis _startAxis = GridAxis::Horizontal;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
    GridConstraint _constraint = GridConstraint::Flexible;
    int _constraintCount = 2;
};

}  // namespace Engine
