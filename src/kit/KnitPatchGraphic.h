#pragma once
// A knitted patch for the screen interface: a rounded piece of knitting in the graphic's colour
// with rows of stitches, a darker rim, a soft light on top, a drop shadow and a sewn-on running
// stitch round its edge. The look of the game's buttons on the level area.
//
// With the keyword "BLACK_WHITE" on its material the patch is drawn in greys (an offer that
// cannot be taken right now).
#include <nlohmann/json_fwd.hpp>

#include "engine/ui/Graphic.h"

namespace Woolvane {

class KnitPatchGraphic : public Engine::Cloneable<KnitPatchGraphic, Engine::Graphic> {
public:
    static constexpr const char* KeywordBlackWhite = "BLACK_WHITE";

    // Corner radius as a share of the height (0.5: a pill or a circle).
    float Roundness() const { return _roundness; }
    void SetRoundness(float share) {
        _roundness = share;
        DrawingChanged();
    }
    // Width of the rim as a share of the height (0.065: a button); the drop shadow falls as far.
    // Large cards take a smaller share.
    float RimShare() const { return _rimShare; }
    void SetRimShare(float share) {
        _rimShare = share < 0.f ? 0.f : share;
        DrawingChanged();
    }
    // Stitch rows across the height.
    int Rows() const { return _rows; }
    void SetRows(int rows) {
        _rows = rows < 1 ? 1 : rows;
        DrawingChanged();
    }
    bool IsBlackWhite() const;

    void Draw(Engine::Renderer& renderer) const override;
    bool ReusesDrawing() const override { return true; }
    void DumpFields(nlohmann::json& fields) const override;

    // The grey of the same lightness.
    static Engine::Color Greyscale(Engine::Color color);

private:
    float _roundness = 0.5f;
    float _rimShare = 0.065f;
    int _rows = 4;
};

}  // namespace Woolvane
