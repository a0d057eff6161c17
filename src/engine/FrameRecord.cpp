/*
 * Stores a frame's drawing calls as fixed-size commands, with their variable-length data in shared
 * arrays that the commands refer to by offset and count. A call starts with Add, and the other
 * methods then fill in the command it returned. Offsets follow from the order of calls, so two
 * frames recorded alike hold the same bytes and can be compared array by array. Textures enter the
 * commands as serials, which keeps records comparable after the textures are let go.
 */
#include "engine/FrameRecord.h"

#include <cstring>
#include <type_traits>

namespace Engine {

namespace {

using Command = FrameRecord::Command;
// The third Rect-sized term covers color. With 8 bytes of flags, 40 of floats and indices and 8 of
// serial, the sum leaves no room for padding, whose unset bytes could make equal commands differ.
static_assert(std::is_trivially_copyable_v<Command> &&
                  sizeof(Command) == 8 + 3 * sizeof(Rect) + 5 * sizeof(float) + 5 * 4 + 8,
              "commands are compared bit for bit and must have no padding");
static_assert(std::is_trivially_copyable_v<Vertex> && sizeof(Vertex) == 8 * sizeof(float) &&
                  sizeof(Vector2) == 2 * sizeof(float) && sizeof(Color) == 4 * sizeof(float),
              "drawing data is compared bit for bit and must have no padding");

template <typename T>
bool SameBits(const std::vector<T>& a, const std::vector<T>& b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

}  // namespace

Command& FrameRecord::Add(Op op, bool smooth) {
    // The reference lasts until the next Add, which may move the array; the methods that fill in a
    // command append to other arrays and leave it valid.
    Command& c = _commands.emplace_back();
    c.op = op;
    c.smooth = smooth;
    return c;
}

void FrameRecord::AddPoints(Command& c, std::span<const Vector2> points) {
    // With 4 points already stored, 3 new ones give first = 4 and count = 3.
    c.first = static_cast<std::uint32_t>(_points.size());
    c.count = static_cast<std::uint32_t>(points.size());
    _points.insert(_points.end(), points.begin(), points.end());
}

void FrameRecord::AddColors(Command& c, std::span<const Color> colors) {
    c.firstMore = static_cast<std::uint32_t>(_colors.size());
    c.moreCount = static_cast<std::uint32_t>(colors.size());
    _colors.insert(_colors.end(), colors.begin(), colors.end());
}

void FrameRecord::AddMesh(Command& c, std::span<const Vertex> vertices, std::span<const int> indices) {
    c.first = static_cast<std::uint32_t>(_vertices.size());
    c.count = static_cast<std::uint32_t>(vertices.size());
    c.firstMore = static_cast<std::uint32_t>(_indices.size());
    c.moreCount = static_cast<std::uint32_t>(indices.size());
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    _indices.insert(_indices.end(), indices.begin(), indices.end());
}

void FrameRecord::SetTexture(Command& c, const Engine::Texture& texture) {
    _textures.push_back(&texture);
    // Taken after the push, so the first texture gets 1 and 0 stays free for none.
    c.texture = static_cast<std::uint32_t>(_textures.size());
    c.textureSerial = texture.Serial();
    // Runs of one texture (the glyphs of a label, tiles of a sheet) hold it once. A texture not owned through a
    // shared pointer is kept alive by its owner.
    if (!_held.empty() && _held.back().get() == &texture) return;
    if (auto owned = texture.weak_from_this().lock()) _held.push_back(std::move(owned));
}

void FrameRecord::SetStyle(Command& c, const StrokeStyle& style) {
    c.width = style.width;
    c.join = static_cast<std::uint8_t>(style.join);
    c.cap = static_cast<std::uint8_t>(style.cap);
    c.closed = style.closed;
    c.miterLimit = style.miterLimit;
}

StrokeStyle FrameRecord::Style(const Command& c) {
    StrokeStyle style;
    style.width = c.width;
    style.join = static_cast<LineJoin>(c.join);
    style.cap = static_cast<LineCap>(c.cap);
    style.closed = c.closed;
    style.miterLimit = c.miterLimit;
    return style;
}

bool FrameRecord::operator==(const FrameRecord& other) const {
    return SameBits(_commands, other._commands) && SameBits(_points, other._points) &&
           SameBits(_colors, other._colors) && SameBits(_vertices, other._vertices) &&
           SameBits(_indices, other._indices);
}

// The commands keep their texture numbers, so TextureOf must not be asked about them until the
// record is cleared and filled again.
void FrameRecord::ReleaseTextures() {
    _textures.clear();
    _held.clear();
}

void FrameRecord::Clear() {
    _commands.clear();
    _points.clear();
    _colors.clear();
    _vertices.clear();
    _indices.clear();
    ReleaseTextures();
}

}  // namespace Engine
