#pragma once
// An image of the screen interface: a sprite (or, without one, a plain rectangle with optional rounded
// corners) tinted by the colour. A filled image shows only the part given by its fill amount: a strip
// growing from one edge (Horizontal, Vertical) or a sector sweeping round the centre (Radial360).
// (Named UIImage: Engine::Image is the renderer's copy of pixels.)
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/EnumNames.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace Engine {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// ToString gives a fill method's name ("Radial360"), "?" for a number that names none.
// Fill origins by method; FillOrigin() holds the number.
enum class OriginHorizontal { Left = 0, Right = 1 };
enum class OriginVertical { Bottom = 0, Top = 1 };
enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

class UIImage : public Cloneable<UIImage, Graphic> {
public:
    const SpritePtr& GetSprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite) {
        _sprite = std::move(sprite);
        DrawingChanged();
    }
    ImageType Type() const { return _type; }
    void SetType(ImageType type) {
        _type = type;
        DrawingChanged();
    }
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) {
        _fillMethod = method;
        DrawingChanged();
    }
    // Fraction shown when filled, 0 to 1 (clamped).
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) {
        _fillAmount = Mathf::Clamp01(amount);
        DrawingChanged();
    }
    int FillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin) {
        _fillOrigin = origin;
        DrawingChanged();
    }
    void SetFillOrigin(OriginHorizontal o) {
        _fillOrigin = static_cast<int>(o);
        DrawingChanged();
    }
    void SetFillOrigin(OriginVertical o) {
        _fillOrigin = static_cast<int>(o);
        DrawingChanged();
    }
    void SetFillOrigin(Origin360 o) {
        _fillOrigin = static_cast<int>(o);
        DrawingChanged();
    }
    // Radial fills sweep clockwise (as seen on screen) unless turned off.
    bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool v) {
        _fillClockwise = v;
        DrawingChanged();
    }
    // Corner radius in canvas units of a rectangle drawn without a sprite.
    float CornerRadius() const { return _cornerRadius; }
    void SetCornerRadius(float r) {
        _cornerRadius = r < 0 ? 0 : r;
        DrawingChanged();
    }

    // The shown part of a Horizontal or Vertical fill as a rectangle of the image's local space (the whole
    // rectangle when not filled). Radial fills give the whole rectangle.
    Rect FilledRect() const;
    // The shown part of a Radial360 fill as a polygon in the image's local space (the centre, then the
    // sweep's points along the edge); empty when nothing shows, the four corners when all shows.
    std::vector<Vector2> RadialFillPolygon() const;

    void DumpFields(nlohmann::json& fields) const override;
    // The sprite's texture (or, without one or when it cannot be loaded, the colour) over the rectangle,
    // cut to the fill. Turned or sheared rectangles are drawn as polygons (without rounded corners).
    void Draw(Renderer& renderer) const override;
    bool ReusesDrawing() const override { return true; }

private:
    SpritePtr _sprite;
    ImageType _type = ImageType::Simple;
    FillMethod _fillMethod = FillMethod::Radial360;
    float _fillAmount = 1.f;
    int _fillOrigin = 0;
    bool _fillClockwise = true;
    float _cornerRadius = 0.f;
};

}  // namespace Engine

template <>
struct Engine::EnumNames<Engine::FillMethod> {
    using FillMethod = Engine::FillMethod;
    static constexpr const char* unknown = "?";
    static constexpr std::pair<FillMethod, const char*> rows[] = {
        {FillMethod::Horizontal, "Horizontal"}, {FillMethod::Vertical, "Vertical"},
        {FillMethod::Radial360, "Radial360"},
    };
};
