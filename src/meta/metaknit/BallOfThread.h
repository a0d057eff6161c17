#pragma once
// The yarn ball of the coil: one long line of 3000 points wound round a pivot by three nested
// turns (about y, then z, then x, each stepped per point with a little noise) while its radius
// grows, so it reads as a ball of wound yarn. Its fill (0..1, driven by the coil) shows that
// share of the line from its start; the pivot spins, grows and wobbles with the fill, and the
// line's free end (where the rope leaves) moves to the last shown point. The colour parts run
// along the line in steps: each part colours the line up to its length.
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Gradient.h"
#include "engine/Math.h"
#include "engine/RenderComponent.h"

namespace Woolvane {

struct ColorPart {
    Engine::Color color = Engine::Color::White();
    float length = 0.f;  // 0..1 along the line
    bool operator==(const ColorPart&) const = default;
};

class BallOfThread : public Engine::RenderComponent {
public:
    static constexpr int PointsCount = 3000;

    // Two-dimensional gradient noise with values in 0..1.
    static float Noise(float x, float y);

    // Scene values.
    void SetWinding(Engine::Vector3 degreesPerPoint) {
        angl = degreesPerPoint;
        DrawingChanged();
    }
    void SetRadius(float start, float exponent, float growth) {
        rad = start;
        pow = exponent;
        delta = growth;
        DrawingChanged();
    }
    void SetScaleExponent(float exponent) {
        _scaleExponent = exponent;
        DrawingChanged();
    }

    void SetBallColors(std::vector<ColorPart> parts) {
        ballColors = std::move(parts);
        DrawingChanged();
    }
    const std::vector<ColorPart>& BallColors() const { return ballColors; }
    void Rebuild();

    float Fill() const { return a; }
    void SetFill(float value) {
        if (value == a) return;  // set every frame by the coil: only a new value is a change
        a = value;
        DrawingChanged();
    }
    // Points shown now.
    int ShownPoints() const { return l; }
    const std::vector<Engine::Vector3>& Points() const { return points; }
    const Engine::Gradient& LineGradient() const { return gradient; }
    // Where the line ends now, in world space (the rope leaves the coil there).
    Engine::Vector3 EndPosition() const;
    // The pivot's local rotation, position and uniform scale for the current fill.
    Engine::Quaternion PivotRotation() const;
    Engine::Vector3 PivotOffset() const;
    float PivotScale() const;

    void Awake() override;
    void Update() override;
    void Draw(const Engine::DrawContext& context) override;
    // Draws from its own values (each setter tells), its transform and the camera alone.
    bool ReusesDrawing() const override { return true; }
    std::optional<Engine::Rect> WorldBounds() const override;
    void DumpFields(nlohmann::json& fields) const override;

private:
    Engine::Vector3 ToWorld(Engine::Vector3 ballLocal) const;
    void Follow();

    int n = PointsCount;
    float rad = 0.02f;
    float pow = 0.8f;
    float delta = 1.f;
    float _scaleExponent = 1.f;  // 0.7 for the rounder variant
    Engine::Vector3 angl{7.13f, 13.7f, 0.61f};
    int l = PointsCount;
    float a = 1.f;
    float aOld = -1.f;
    std::vector<Engine::Vector3> points;
    Engine::Quaternion _ballFinal;
    std::vector<ColorPart> ballColors;
    Engine::Gradient gradient;
};

}  // namespace Woolvane
