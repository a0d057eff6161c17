#pragma once
// Draws one piece of a suit as it is knitted, reading its material the way the piece's shader
// does:
//   "_Color"   the yarn colour
//   "_Height"  the cut, a world height: the piece shows knitted up to it
//   "_Width"   the working edge at the cut (1 while knitting, 0 once the piece is finished)
// Above the cut the piece's shape shows as a pale pattern with a dashed edge, so the player sees
// what is left to knit. Below it the rows of knitted loops, the same stitches as the manikins'
// yarn; the row that the needle is working shows its loops up to the needle.
#include <optional>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/RenderComponent.h"

namespace Woolvane {

class KnitMeshFilter;
class KnittingDraw2D;

class KnitSegmentRenderer : public Engine::RenderComponent {
public:
    // Height of one row of loops in the piece's local units (the drawing's base loop step).
    float RowHeight() const { return _rowHeight; }
    void SetRowHeight(float value) {
        _rowHeight = value > 0.f ? value : 0.01f;
        DrawingChanged();
    }

    // The part of a polygon at or below a height (Sutherland–Hodgman against one line).
    static std::vector<Engine::Vector2> ClipBelow(const std::vector<Engine::Vector2>& polygon, float y);
    // The polygon's leftmost and rightmost crossing of height y; false when it does not reach y.
    static bool SpanAt(const std::vector<Engine::Vector2>& polygon, float y, float& left, float& right);

    void Draw(const Engine::DrawContext& context) override;
    std::optional<Engine::Rect> WorldBounds() const override;
    void DumpFields(nlohmann::json& fields) const override;

private:
    float _rowHeight = 0.04f;
    mutable Engine::CachedComponent<KnitMeshFilter> _meshFilter;
    Engine::CachedComponent<KnittingDraw2D> _knitting;
};

}  // namespace Woolvane
