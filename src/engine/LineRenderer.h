/*
 * Holds the points, widths and gradient of a line, and each setter stores its value and then calls
 * DrawingChanged, even when the value is the same as before. The number of points is set by
 * SetPositionCount or SetPositions; SetPosition only overwrites a point that exists.
 */
#pragma once
// A thick line through points, coloured by a gradient along its length.
#include <vector>

#include "engine/Gradient.h"
#include "engine/RenderComponent.h"

namespace Engine {

class LineRenderer : public Cloneable<LineRenderer, RenderComponent> {
public:
    int PositionCount() const { return static_cast<int>(_positions.size()); }
    // A negative count is taken as 0. Shrinking drops points from the end; growing keeps the
    // present ones and appends default ones, to be filled through SetPosition.
    void SetPositionCount(int count) {
        _positions.resize(static_cast<size_t>(std::max(0, count)));
        DrawingChanged();
    }
    // Throws std::out_of_range for a bad index; -1 becomes a huge size_t in the cast and so is
    // caught as well.
    Vector3 GetPosition(int index) const { return _positions.at(static_cast<size_t>(index)); }
    void SetPosition(int index, Vector3 p) {
        _positions.at(static_cast<size_t>(index)) = p;
        DrawingChanged();
    }
    void SetPositions(std::vector<Vector3> positions) {
        _positions = std::move(positions);
        DrawingChanged();
    }
    // Refers to the live list, so a later change of the count or SetPositions can invalidate
    // iterators taken from it.
    const std::vector<Vector3>& Positions() const { return _positions; }

    // Points are world positions, or positions in this object's space when off.
    bool UseWorldSpace() const { return _useWorldSpace; }
    void SetUseWorldSpace(bool v) {
        _useWorldSpace = v;
        DrawingChanged();
    }
    bool Loop() const { return _loop; }
    void SetLoop(bool v) {
        _loop = v;
        DrawingChanged();
    }
    // Width in world units.
    float StartWidth() const { return _startWidth; }
    void SetStartWidth(float w) {
        _startWidth = w;
        DrawingChanged();
    }
    float EndWidth() const { return _endWidth; }
    void SetEndWidth(float w) {
        _endWidth = w;
        DrawingChanged();
    }
    float WidthMultiplier() const { return _widthMultiplier; }
    void SetWidthMultiplier(float m) {
        _widthMultiplier = m;
        DrawingChanged();
    }
    const Gradient& ColorGradient() const { return _gradient; }
    void SetColorGradient(Gradient g) {
        _gradient = std::move(g);
        DrawingChanged();
    }
    // Replaces the whole gradient, including one given to SetColorGradient.
    void SetColors(Color start, Color end) {
        _gradient = Gradient(start, end);
        DrawingChanged();
    }

    void Draw(const DrawContext& context) override;
    std::optional<Rect> WorldBounds() const override;
    void DumpFields(nlohmann::json& fields) const override;

private:
    Vector3 WorldPoint(size_t i) const;

    std::vector<Vector3> _positions;
    bool _useWorldSpace = true;
    bool _loop = false;
    float _startWidth = 0.1f;
    float _endWidth = 0.1f;
    float _widthMultiplier = 1.f;
    Gradient _gradient;
    // Scratch storage rather than part of the line's description: changing it needs no
    // DrawingChanged.
    std::vector<Vector2> _screenPoints;  // reused between frames
    std::vector<Color> _screenColors;
};

}  // namespace Engine
