#pragma once
// The drawing calls of one frame, in order, with their inputs: the renderer records a frame here, draws it from
// here, and compares it with the frame it presented last. Two records are equal when they draw the same thing into
// a target of the same size: the same calls with the same inputs, bit for bit, and the same textures (by serial).
// A record keeps the textures it names alive until ReleaseTextures, so that a cache may drop one mid-frame.
//
// Segments: the calls of one drawn component, known by an id that stays the same from frame to frame, with a hash
// of what they draw and a key of what they were drawn from. Comparing the segments of two records tells which
// parts of the screen differ (ChangedRegions), and a segment drawn from the same key can be copied from the record
// of the frame before instead of being drawn again (AppendSegment).
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"
#include "engine/Tessellator.h"
#include "engine/Texture.h"

namespace Engine {

class FrameRecord {
public:
    enum class Op : std::uint8_t {
        Clear,  // rect: the target's size
        Clip,   // rect: the clip in whole pixels
        NoClip,
        FillRect,
        FillRoundedRect,
        StrokeRoundedRect,
        FillEllipse,  // rect: centre (x, y) and radii (width, height)
        StrokeEllipse,
        FillPolygon,
        Stroke,   // a polyline: points, colours and style
        Mesh,     // vertices, indices and maybe a texture
        Texture,  // rect: where it goes
    };

    // Laid out without padding, so that commands compare bit for bit.
    struct Command {
        Op op = Op::NoClip;
        bool smooth = false;  // edges smoothed (the renderer's anti-aliasing when recorded)
        std::uint8_t join = 0, cap = 0;  // Stroke: its LineJoin and LineCap
        bool closed = false;             // Stroke
        std::uint8_t unused[3] = {};
        Rect rect;
        Rect uv;  // Texture
        Color color;
        float radius = 0.f;     // rounded rectangles
        float thickness = 0.f;  // strokes of rectangles and ellipses
        float rotation = 0.f;   // ellipses and textures, degrees
        float width = 0.f, miterLimit = 0.f;  // Stroke
        std::uint32_t first = 0, count = 0;   // points, or vertices (Mesh)
        std::uint32_t firstMore = 0, moreCount = 0;  // colours (Stroke), or indices (Mesh)
        std::uint32_t texture = 0;  // 1 + its place in the record's textures; 0: none
        std::uint64_t textureSerial = 0;
    };

    // Appends a command; the caller fills in its fields and adds its data.
    Command& Add(Op op, bool smooth = false);
    void AddPoints(Command& command, std::span<const Vector2> points);
    void AddColors(Command& command, std::span<const Color> colors);
    void AddMesh(Command& command, std::span<const Vertex> vertices, std::span<const int> indices);
    void SetTexture(Command& command, const Engine::Texture& texture);
    static void SetStyle(Command& command, const StrokeStyle& style);

    struct Segment {
        std::uint64_t id = 0;
        std::uint64_t key = 0;   // what it was drawn from (0: not to be copied)
        std::uint64_t hash = 0;  // what it draws
        std::uint32_t first = 0, count = 0;  // its commands
        std::uint32_t points = 0, colors = 0, vertices = 0, indices = 0;  // where its data begins
        bool clips = false;  // it sets clips of its own (never copied: the renderer's clip stack would not follow)
    };
    // Starts a segment at the next command (an open one ends first).
    void BeginSegment(std::uint64_t id, std::uint64_t key);
    void EndSegment();
    const std::vector<Segment>& Segments() const { return _segments; }
    // The segment of that id and key, or null.
    const Segment* FindSegment(std::uint64_t id, std::uint64_t key) const;
    // Appends a segment of another record (commands, data and textures; it must still hold them) as a segment of
    // this one.
    void AppendSegment(const FrameRecord& from, const Segment& segment);

    // Screen pixels a command may touch (the smoothing fringe included; a clip does not narrow it).
    Rect Bounds(const Command& command) const;
    // The parts of the screen where this record draws other than `before` (same target size): the bounds of the
    // segments that differ, came or went. False when the records cannot be compared so (the calls outside segments
    // differ, or segments changed order): the whole screen differs then.
    bool ChangedRegions(const FrameRecord& before, std::vector<Rect>& regions) const;
    // How many of this record's first calls draw exactly what `before`'s first calls drew (whole segments of the
    // same id and hash, and the same calls outside them).
    size_t CommonPrefix(const FrameRecord& before) const;

    const std::vector<Command>& Commands() const { return _commands; }
    std::span<const Vector2> Points(const Command& c) const { return {_points.data() + c.first, c.count}; }
    std::span<const Color> Colors(const Command& c) const { return {_colors.data() + c.firstMore, c.moreCount}; }
    std::span<const Vertex> Vertices(const Command& c) const { return {_vertices.data() + c.first, c.count}; }
    std::span<const int> Indices(const Command& c) const { return {_indices.data() + c.firstMore, c.moreCount}; }
    // nullptr when the command has none; valid until ReleaseTextures.
    const Engine::Texture* TextureOf(const Command& c) const { return c.texture ? _textures[c.texture - 1] : nullptr; }
    static StrokeStyle Style(const Command& command);

    bool operator==(const FrameRecord& other) const;

    // Mixes a word into a hash (for segment keys).
    static std::uint64_t Mix(std::uint64_t hash, std::uint64_t word) {
        hash ^= word + 0x9E3779B97F4A7C15ull + (hash << 6) + (hash >> 2);
        hash *= 0xFF51AFD7ED558CCDull;
        return hash ^ (hash >> 29);
    }

    // Lets go of the textures; the record can still be compared (textures by serial), no longer drawn.
    void ReleaseTextures();
    // Empties the record, keeping its memory for the next frame.
    void Clear();

private:
    std::uint64_t SegmentHash(const Segment& segment) const;

    std::vector<Command> _commands;
    std::vector<Segment> _segments;
    bool _segmentOpen = false;
    mutable std::unordered_map<std::uint64_t, std::uint32_t> _segmentIndex;  // by id, for FindSegment
    mutable size_t _indexed = 0;  // segments in the index
    std::vector<Vector2> _points;
    std::vector<Color> _colors;
    std::vector<Vertex> _vertices;
    std::vector<int> _indices;
    std::vector<const Engine::Texture*> _textures;
    std::vector<std::shared_ptr<const Engine::Texture>> _held;
};

}  // namespace Engine
