#pragma once
// Drawing of the knitted figures: maps points in a renderer's local space to the screen through
// its object's transform and the drawing camera, and draws stitches, yarn bands and outlines
// with the renderer's primitives. Used by the manikin's renderers only.
#include <span>
#include <vector>

#include "engine/Math.h"
#include "engine/RenderComponent.h"
#include "engine/Renderer.h"

namespace Engine {
class Transform;
}

namespace Woolvane {

// How the stitches of a thread look (one per rope skin family).
enum class KnitStitch {
    Knit,     // the classic V of two leaning loops
    Rib,      // upright ribs
    Dot,      // round bobbles
    Twist,    // twisted rope strands
    Capsule,  // flat capsules lying across
    Chain,    // rings of a chain
    Button,   // little buttons with two holes
};

class KnitCanvas {
public:
    KnitCanvas(const Engine::DrawContext& context, const Engine::Transform& transform);

    Engine::Renderer& GetRenderer() const { return _renderer; }
    // False when the object is scaled to (almost) nothing: there is nothing to draw.
    bool IsVisible() const { return _pixelsPerUnitX > 0.05f && _pixelsPerUnitY > 0.05f; }

    Engine::Vector2 Point(Engine::Vector2 local) const;
    // Pixels of a local length along x (and along y).
    float LengthX(float local) const { return local * _pixelsPerUnitX; }
    float LengthY(float local) const { return local * _pixelsPerUnitY; }
    // The screen angle of the local x axis, degrees counter-clockwise.
    float Angle() const { return _angle; }

    void FillPolygon(std::span<const Engine::Vector2> local, Engine::Color color);
    void Stroke(std::span<const Engine::Vector2> local, float localWidth, Engine::Color color, bool closed = false);
    void FillEllipse(Engine::Vector2 center, Engine::Vector2 radii, Engine::Color color, float rotationDegrees = 0.f);
    void StrokeEllipse(Engine::Vector2 center, Engine::Vector2 radii, float localWidth, Engine::Color color,
                       float rotationDegrees = 0.f);
    void FillCircle(Engine::Vector2 center, float radius, Engine::Color color);
    void Line(Engine::Vector2 a, Engine::Vector2 b, float localWidth, Engine::Color color);

    // One stitch filling a cell of that size (local units) around center.
    void Stitch(KnitStitch style, Engine::Vector2 center, Engine::Vector2 cell, Engine::Color thread);

    // Colour helpers.
    static Engine::Color Shade(Engine::Color c, float factor);
    static Engine::Color Tint(Engine::Color c, float towardsWhite);

private:
    Engine::Renderer& _renderer;
    Engine::Matrix4x4 _toWorld;
    const Engine::DrawContext& _context;
    float _pixelsPerUnitX = 0.f;
    float _pixelsPerUnitY = 0.f;
    float _angle = 0.f;
    std::vector<Engine::Vector2> _scratch;
};

}  // namespace Woolvane
