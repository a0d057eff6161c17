#pragma once
// Turns shapes into triangles: filled outlines (convex or not) and thick lines with joins and caps. Edges
// get an optional transparent fringe (a thin strip fading to alpha 0) so they look smooth on screen.
#include <span>
#include <vector>

#include "engine/Math.h"

namespace Engine {

struct Vertex {
    Vector2 position;
    Color color = Color::White();
    Vector2 uv;  // texture coordinates; (0, 0) is the top-left texel of the image
};

enum class LineJoin { Round, Miter };
enum class LineCap { Butt, Round };

struct StrokeStyle {
    float width = 1.f;
    LineJoin join = LineJoin::Round;
    LineCap cap = LineCap::Round;
    bool closed = false;
    float miterLimit = 4.f;  // longer miters are bevelled
};

class Tessellator {
public:
    const std::vector<Vertex>& Vertices() const { return _vertices; }
    const std::vector<int>& Indices() const { return _indices; }
    void Clear();

    // Width of the smoothing fringe in pixels; 0 gives hard edges.
    float Fringe() const { return _fringe; }
    void SetFringe(float pixels) { _fringe = pixels < 0.f ? 0.f : pixels; }

    // A filled outline (either winding, convex or concave, no self-crossings). Colours and texture
    // coordinates come from the outline's vertices.
    void Fill(std::span<const Vertex> outline);
    void Fill(std::span<const Vector2> outline, Color color);
    // A thick line through the points; colors holds one colour or one per point.
    void Stroke(std::span<const Vector2> points, std::span<const Color> colors, const StrokeStyle& style);
    // Raw triangles, appended as given.
    void Mesh(std::span<const Vertex> vertices, std::span<const int> indices);

    // Segments for a full circle of this radius, fine enough to look round.
    static int CircleSegments(float radius);
    // Appends points on an elliptic arc from angle a0 to a1 (radians, counter-clockwise), both ends included.
    static void AppendArc(std::vector<Vector2>& out, Vector2 center, Vector2 radii, float a0, float a1, int segments);
    static float SignedArea(std::span<const Vector2> polygon);
    static bool IsConvex(std::span<const Vector2> polygon);
    // Ear clipping; indices into polygon, three per triangle. Returns false for fewer than three points.
    static bool Triangulate(std::span<const Vector2> polygon, std::vector<int>& indices);

private:
    struct RibbonPair {
        Vector2 center;
        Vector2 left, right;  // offset directions, scaled so that one unit is one half-width off the line
        Color color;
        float alpha;
    };
    void EmitRibbon(bool closed, float halfWidth, float alphaScale);

    std::vector<Vertex> _vertices;
    std::vector<int> _indices;
    float _fringe = 1.f;
    // Scratch buffers reused between calls.
    std::vector<Vertex> _scratchVertices;
    std::vector<Vector2> _scratchPoints;
    std::vector<Color> _scratchColors;
    std::vector<Vector2> _normals;
    std::vector<float> _insets;
    std::vector<int> _scratchIndices;
    std::vector<int> _keep;
    std::vector<float> _lengths;
    std::vector<RibbonPair> _ribbon;
};

}  // namespace Engine
