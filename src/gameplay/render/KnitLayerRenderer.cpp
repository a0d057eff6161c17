/*
 * Paints a partly or fully knitted band from a flat list of knots. Draw asks how many knots show,
 * splits the list into rows, fills the backing yarn, sets the stitches on it, then adds shading,
 * the pulse and the selection outline on top. Row detection, the shown count and the stitch loop
 * index the same list, so its knots must lie row after row in knitting order. The looks are read
 * from the shared material at each call, so a material change needs no notice to this class.
 */
#include "gameplay/render/KnitLayerRenderer.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "gameplay/render/KnotsPos.h"

namespace Woolvane {

using Engine::Color;
using Engine::Vector2;
using Engine::Vector3;

namespace {

struct Row {
    int first = 0;
    int count = 0;
    float y = 0.f;
    float cell = 0.f;
    bool leftToRight = true;
};

// A knot opens a new row when its y differs by more than 1e-4 from that of the current row's first
// knot. Cell width and direction come from the row's first two knots: x of 0.2 then 0.1 gives a
// cell of 0.1, worked right to left.
std::vector<Row> SplitRows(const std::vector<Vector3>& knots, float fallbackCell) {
    std::vector<Row> rows;
    for (int i = 0; i < static_cast<int>(knots.size()); ++i) {
        if (rows.empty() || std::fabs(knots[static_cast<size_t>(i)].y - rows.back().y) > 1e-4f) {
            rows.push_back({i, 0, knots[static_cast<size_t>(i)].y, fallbackCell, true});
        }
        ++rows.back().count;
    }
    for (Row& row : rows) {
        // A lone knot has no neighbour to measure, so its row keeps the fallback width and
        // left-to-right order.
        if (row.count < 2) continue;
        float x0 = knots[static_cast<size_t>(row.first)].x;
        float x1 = knots[static_cast<size_t>(row.first + 1)].x;
        row.cell = std::fabs(x1 - x0);
        row.leftToRight = x1 > x0;
    }
    return rows;
}

}  // namespace

const std::vector<Vector3>& KnitLayerRenderer::Knots() const {
    if (Engine::GameObject* o = GetGameObject()) {
        if (auto* knots = o->GetComponent<KnotsPos>()) return knots->knotsPos;
    }
    if (!_ownKnotsMade) {
        _ownKnots = _band.MakeKnots();
        _ownKnotsMade = true;
    }
    return _ownKnots;
}

bool KnitLayerRenderer::IsQuestionLook() const {
    const auto& m = SharedMaterial();
    return m && m->Shader().find("Question") != std::string::npos;
}

bool KnitLayerRenderer::IsOutlineLook() const {
    const auto& m = SharedMaterial();
    return m && m->Shader().find("Outline") != std::string::npos && m->GetFloat("_OutlineWidth") > 0.f;
}

Color KnitLayerRenderer::ThreadColor() const {
    const auto& m = SharedMaterial();
    if (!m) return Color::Clear();
    return IsQuestionLook() ? QuestionColor : m->GetColor("_Color");
}

// Without "_Height" the full count is the default, so the layer shows complete. The value is
// rounded and clamped: of 12 knots, 7.6 shows 8, 15 shows 12 and -1 shows none.
int KnitLayerRenderer::ShownKnots() const {
    const auto& m = SharedMaterial();
    int count = static_cast<int>(Knots().size());
    if (!m) return 0;
    float height = m->GetFloat("_Height", static_cast<float>(count));
    return std::clamp(static_cast<int>(std::lround(height)), 0, count);
}

void KnitLayerRenderer::Draw(const Engine::DrawContext& context) {
    const auto& material = SharedMaterial();
    if (!material) return;
    const std::vector<Vector3>& knots = Knots();
    int shown = ShownKnots();
    if (shown <= 0) return;
    KnitCanvas canvas(context, GetTransform());
    if (!canvas.IsVisible()) return;

    float fx = Engine::Mathf::Clamp01(material->GetFloat("_FX"));
    float flash = Engine::Mathf::Clamp01(material->GetFloat("_AddFX"));
    // The stronger of the two effects sets the tint, they do not add up: a flash of 0.1 with a
    // full pulse gives 0.3. Backing and edge are shaded from the tinted thread, so they brighten
    // along with it.
    Color thread = KnitCanvas::Tint(ThreadColor(), std::max(flash, fx * 0.3f));
    Color backing = KnitCanvas::Shade(thread, 0.7f);
    Color edge = KnitCanvas::Shade(thread, 0.5f);

    const float rowHeight = _band.RowHeight();
    std::vector<Row> rows = SplitRows(knots, _band.stitchWidth);

    // The backing yarn under the stitches: every finished row in one piece, then the row in
    // progress up to its last knot.
    int fullRows = 0;
    // Counts the rows whose last knot is already shown. With rows of 5 and 12 shown, two rows are
    // full and the third has 12 - 10 = 2 knots.
    while (fullRows < static_cast<int>(rows.size()) &&
           rows[static_cast<size_t>(fullRows)].first + rows[static_cast<size_t>(fullRows)].count <= shown) {
        ++fullRows;
    }
    float filledTop = _band.bottomY;
    if (fullRows == static_cast<int>(rows.size())) {
        filledTop = _band.topY;
        canvas.FillPolygon(_band.Outline(), backing);
    } else {
        if (fullRows > 0) {
            filledTop = rows[static_cast<size_t>(fullRows - 1)].y + rowHeight * 0.5f;
            // The huge x limits leave the slice uncut at the sides, so only the height bounds it.
            canvas.FillPolygon(_band.SliceOutline(_band.bottomY, filledTop, -1e6f, 1e6f), backing);
        }
        const Row& row = rows[static_cast<size_t>(fullRows)];
        int inRow = shown - row.first;
        // When the shown knots end exactly at a row's end, this row has none yet, and the index
        // below would fall on the knot before it.
        if (inRow > 0) {
            float lastX = knots[static_cast<size_t>(row.first + inRow - 1)].x;
            float y0 = row.y - rowHeight * 0.5f;
            float y1 = row.y + rowHeight * 0.5f;
            // The cut lies half a cell past the last knot in the working direction, so the backing
            // reaches the outer edge of that stitch.
            auto slice = row.leftToRight ? _band.SliceOutline(y0, y1, -1e6f, lastX + row.cell * 0.5f)
                                         : _band.SliceOutline(y0, y1, lastX - row.cell * 0.5f, 1e6f);
            canvas.FillPolygon(slice, backing);
        }
    }

    // The stitches, in knitting order.
    for (const Row& row : rows) {
        for (int i = row.first; i < row.first + row.count && i < shown; ++i) {
            Vector3 k = knots[static_cast<size_t>(i)];
            canvas.Stitch(_stitch, {k.x, k.y}, {row.cell, rowHeight}, thread);
        }
    }

    // Darker yarn along the sides of the finished rows, a shadow under the roll and light on
    // its top edge: the band reads as a plump knitted ring.
    if (filledTop > _band.bottomY) {
        KnitBand done = _band;
        done.topY = filledTop;
        for (float side : {-1.f, 1.f}) canvas.Stroke(done.Side(side), 0.02f, edge);
        float shadowTop = done.bottomY + std::min(done.Height(), rowHeight) * 0.35f;
        canvas.FillPolygon(done.SliceOutline(done.bottomY, shadowTop, -1e6f, 1e6f), Color(0.f, 0.f, 0.f, 0.16f));
        // The highlight belongs to the top edge of the complete band, so it waits for the last
        // row.
        if (filledTop >= _band.topY) {
            float y = _band.topY - rowHeight * 0.16f;
            float hw = _band.HalfWidthAt(y) * 0.78f;
            canvas.Line({-hw, y}, {hw, y}, rowHeight * 0.14f, Color::White().WithAlpha(0.22f));
        }
    }

    if (fx > 0.f) canvas.Stroke(_band.Outline(), 0.03f * fx, Color(1.f, 1.f, 0.92f, 0.75f * fx), true);
    if (IsOutlineLook()) {
        float width = material->GetFloat("_OutlineWidth") * 0.028f;
        canvas.Stroke(_band.Outline(), width, material->GetColor("_Color0", Color::White()), true);
    }
}

// The middle width is measured too, as the band may be widest between its ends. The minimum and
// fabs keep the size from going negative when the transform mirrors an axis.
std::optional<Engine::Rect> KnitLayerRenderer::WorldBounds() const {
    float hw = std::max({_band.bottomHalfWidth, _band.topHalfWidth,
                         _band.HalfWidthAt((_band.bottomY + _band.topY) * 0.5f)});
    const Engine::Transform& tr = GetTransform();
    Vector3 a = tr.TransformPoint({-hw, _band.bottomY, 0});
    Vector3 b = tr.TransformPoint({hw, _band.topY, 0});
    return Engine::Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

void KnitLayerRenderer::DumpFields(nlohmann::json& fields) const {
    fields["shownKnots"] = ShownKnots();
    fields["question"] = IsQuestionLook();
}

}  // namespace Woolvane
