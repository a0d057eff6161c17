#pragma once
// A simulated yarn rope between two transforms: a chain of points under gravity whose total
// length is set by the game, drawn as a thick twisted thread. The game drives it through three
// operations: SetLength, ClearState and SetTextureScale.
#include <vector>

#include "engine/GameObject.h"
#include "engine/RenderComponent.h"

namespace Engine {

class Rope : public Cloneable<Rope, RenderComponent> {
public:
    // The ends follow these transforms (either may be absent: that end hangs free).
    void SetStart(Transform* start) {
        _start = start ? start->GetGameObject() : nullptr;
        DrawingChanged();
    }
    void SetEnd(Transform* end) {
        _end = end ? end->GetGameObject() : nullptr;
        DrawingChanged();
    }
    Transform* StartTransform() const { return _start ? &_start->GetTransform() : nullptr; }
    Transform* EndTransform() const { return _end ? &_end->GetTransform() : nullptr; }

    // Rest length in world units (0.01 at the least).
    float Length() const { return _length; }
    void SetLength(float length);
    // Forgets the motion: the rope lies straight between its ends again.
    void ClearState();
    // Twists of the yarn per world unit along the rope.
    float TextureScale() const { return _textureScale; }
    void SetTextureScale(float scale) {
        _textureScale = scale > 0 ? scale : 0.01f;
        DrawingChanged();
    }

    float Width() const { return _width; }
    void SetWidth(float width) {
        _width = width;
        DrawingChanged();
    }
    // The yarn's colour; a material's "_Color" tints it.
    Color GetColor() const { return _color; }
    void SetColor(Color color) {
        _color = color;
        DrawingChanged();
    }
    float Gravity() const { return _gravity; }
    void SetGravity(float g) {
        _gravity = g;
        DrawingChanged();
    }
    int SegmentCount() const { return static_cast<int>(_points.size()) - 1; }
    void SetSegmentCount(int count);
    const std::vector<Vector3>& Points() const { return _points; }

    // Advances the simulation by seconds (LateUpdate does this with the frame's delta time).
    void Simulate(float seconds);

    void Awake() override;
    void LateUpdate() override;
    void Draw(const DrawContext& context) override;
    std::optional<Rect> WorldBounds() const override;
    void DumpFields(nlohmann::json& fields) const override;

private:
    Vector3 StartPoint() const;
    Vector3 EndPoint() const;
    void Step(float dt);

    Handle<GameObject> _start;
    Handle<GameObject> _end;
    float _length = 1.f;
    float _textureScale = 6.f;
    float _width = 0.12f;
    Color _color{0.9f, 0.3f, 0.35f};
    float _gravity = 9.f;
    float _damping = 0.97f;
    std::vector<Vector3> _points = std::vector<Vector3>(17);
    std::vector<Vector3> _previous = std::vector<Vector3>(17);
    std::vector<Vector3> _drawn;  // the points before the frame's simulation
    float _carry = 0.f;
    bool _placed = false;
    // Reused every frame while drawing.
    std::vector<Vector2> _screen;
    std::vector<Color> _shade;
};

}  // namespace Engine
