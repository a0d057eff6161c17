/*
 * Stores the drawing calls of a frame as flat commands, with their points, colours, vertices and
 * indices in side arrays the commands refer to by offset. Calls can be grouped into segments with
 * an id, a key and a hash of their content that does not depend on where they lie in the record.
 * That lets an unchanged segment be copied from another record instead of being drawn up again.
 * Two records can then be compared as a whole, by the regions that differ, or by how many leading
 * commands agree. A segment must be closed before its count and hash mean anything.
 */
#include "engine/FrameRecord.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>
#include <unordered_map>

namespace Engine {

namespace {

using Command = FrameRecord::Command;
// The sum lists the fields' sizes, so it equals sizeof only when there is no padding. Padding
// bytes have no set value and could make equal commands compare as different. A new field has to
// be added to the sum.
static_assert(std::is_trivially_copyable_v<Command> &&
                  sizeof(Command) == 8 + 3 * sizeof(Rect) + 5 * sizeof(float) + 5 * 4 + 8,
              "commands are compared bit for bit and must have no padding");
static_assert(std::is_trivially_copyable_v<Vertex> && sizeof(Vertex) == 8 * sizeof(float) &&
                  sizeof(Vector2) == 2 * sizeof(float) && sizeof(Color) == 4 * sizeof(float),
              "drawing data is compared bit for bit and must have no padding");

template <typename T>
bool SameBits(const std::vector<T>& a, const std::vector<T>& b) {
    // The empty case is split off because data() may then be null, which memcmp does not allow.
    // Bits are compared, not values: 0 and -0 differ, and a NaN equals the same NaN.
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

}  // namespace

// The reference points into a growing vector, so it is good until the next command is added.
Command& FrameRecord::Add(Op op, bool smooth) {
    Command& c = _commands.emplace_back();
    c.op = op;
    c.smooth = smooth;
    return c;
}

// The offset is taken before the insert, so it is the place where the new points begin.
void FrameRecord::AddPoints(Command& c, std::span<const Vector2> points) {
    c.first = static_cast<std::uint32_t>(_points.size());
    c.count = static_cast<std::uint32_t>(points.size());
    _points.insert(_points.end(), points.begin(), points.end());
}

// Uses the second pair of offset and count, so one command can have both points and colours, as a
// stroke does.
void FrameRecord::AddColors(Command& c, std::span<const Color> colors) {
    c.firstMore = static_cast<std::uint32_t>(_colors.size());
    c.moreCount = static_cast<std::uint32_t>(colors.size());
    _colors.insert(_colors.end(), colors.begin(), colors.end());
}

// Vertices go by the first pair of offset and count, indices by the second.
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
    // Taken after the push, so the number is one above the position in the list: the first texture
    // gets 1, and 0 stands for no texture.
    c.texture = static_cast<std::uint32_t>(_textures.size());
    // The serial is what tells textures apart when records are compared, as the list of pointers
    // itself is not compared.
    c.textureSerial = texture.Serial();
    // Runs of one texture (the glyphs of a label, tiles of a sheet) hold it once. A texture not owned through a
    // shared pointer is kept alive by its owner.
    if (!_held.empty() && _held.back().get() == &texture) return;
    // Holding a share keeps the texture alive until ReleaseTextures, even if its other owners let
    // go. The lock gives null for a texture without a shared owner, and then just the plain
    // pointer is kept.
    if (auto owned = texture.weak_from_this().lock()) _held.push_back(std::move(owned));
}

// Style reads these fields back, so the two must change together. Join and cap are stored in one
// byte each, which their enum values have to fit.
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

// Segments and the texture list are left out: the commands already contain the texture's number
// and serial.
bool FrameRecord::operator==(const FrameRecord& other) const {
    return SameBits(_commands, other._commands) && SameBits(_points, other._points) &&
           SameBits(_colors, other._colors) && SameBits(_vertices, other._vertices) &&
           SameBits(_indices, other._indices);
}

// The commands keep their numbers and serials, so the record can still be compared afterwards, but
// its texture numbers no longer lead to a texture.
void FrameRecord::ReleaseTextures() {
    _textures.clear();
    _held.clear();
}

void FrameRecord::Clear() {
    _commands.clear();
    _segments.clear();
    _segmentOpen = false;
    // The index holds positions in the segment list, so it and its progress count have to go
    // together with that list.
    _segmentIndex.clear();
    _indexed = 0;
    _points.clear();
    _colors.clear();
    _vertices.clear();
    _indices.clear();
    ReleaseTextures();
}

// ---- segments -------------------------------------------------------------------

namespace {

// Eight bytes at a time (the drawing data's sizes are multiples of four).
struct Hasher {
    std::uint64_t h = 0x9E3779B97F4A7C15ull;
    // The bytes are copied into a word because the data need not be aligned for 64-bit reads.
    // Twelve bytes make one full word and one zero-filled word with the last four, whose length is
    // mixed into the top byte.
    void Words(const void* data, size_t bytes) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (; bytes >= 8; bytes -= 8, p += 8) {
            std::uint64_t w;
            std::memcpy(&w, p, 8);
            Mix(w);
        }
        if (bytes > 0) {
            std::uint64_t w = 0;
            std::memcpy(&w, p, bytes);
            Mix(w ^ (std::uint64_t{bytes} << 56));
        }
    }
    // Each word is combined with the state so far, so the same words in another order are hashed
    // differently.
    void Mix(std::uint64_t w) {
        h ^= w + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
        h *= 0xFF51AFD7ED558CCDull;
        h ^= h >> 29;
    }
};

bool UsesPoints(FrameRecord::Op op) { return op == FrameRecord::Op::FillPolygon || op == FrameRecord::Op::Stroke; }

// Rectangles that do not meet give a width or height of 0, not a negative one: 0 to 10 against 20
// to 30 gives x 20 and width 0, which Empty then recognises.
Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// Both rectangles should have an area: a default one at the origin would stretch the result to
// there.
Rect Union(const Rect& a, const Rect& b) {
    float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.XMax(), b.XMax()) - x0, std::max(a.YMax(), b.YMax()) - y0};
}

// Written as negated comparisons so that a NaN size counts as empty too.
bool Empty(const Rect& r) { return !(r.width > 0.f) || !(r.height > 0.f); }

Rect Grow(const Rect& r, float by) { return {r.x - by, r.y - by, r.width + 2.f * by, r.height + 2.f * by}; }

// No clip: the whole plane, as far as a float reaches.
Rect Unclipped() { return {-1e30f, -1e30f, 2e30f, 2e30f}; }

}  // namespace

void FrameRecord::BeginSegment(std::uint64_t id, std::uint64_t key) {
    // Segments do not nest: beginning one ends the one still open.
    if (_segmentOpen) EndSegment();
    Segment& s = _segments.emplace_back();
    s.id = id;
    s.key = key;
    // The current sizes mark where the segment's commands and data will start. SegmentHash and
    // AppendSegment subtract them to get offsets within the segment.
    s.first = static_cast<std::uint32_t>(_commands.size());
    s.points = static_cast<std::uint32_t>(_points.size());
    s.colors = static_cast<std::uint32_t>(_colors.size());
    s.vertices = static_cast<std::uint32_t>(_vertices.size());
    s.indices = static_cast<std::uint32_t>(_indices.size());
    _segmentOpen = true;
}

// Does nothing when no segment is open. The count has to be set before the hash, which walks that
// many commands.
void FrameRecord::EndSegment() {
    if (!_segmentOpen) return;
    Segment& s = _segments.back();
    s.count = static_cast<std::uint32_t>(_commands.size()) - s.first;
    s.hash = SegmentHash(s);
    for (std::uint32_t i = s.first; i < s.first + s.count; ++i)
        if (_commands[i].op == Op::Clip || _commands[i].op == Op::NoClip) s.clips = true;
    _segmentOpen = false;
}

// Finds a finished segment to reuse, or nullptr. Key 0 matches nothing, and the open segment is
// passed over because its count and hash are not set yet. The pointer is good until another
// segment is added to this record.
const FrameRecord::Segment* FrameRecord::FindSegment(std::uint64_t id, std::uint64_t key) const {
    if (key == 0) return nullptr;
    if (_indexed > _segments.size()) {
        _segmentIndex.clear();
        _indexed = 0;
    }
    // The index catches up here, so recording costs nothing extra and each call adds just the
    // segments that are new. emplace keeps the first entry, so for a repeated id the earliest
    // segment is found.
    for (; _indexed < _segments.size(); ++_indexed) _segmentIndex.emplace(_segments[_indexed].id, _indexed);
    auto found = _segmentIndex.find(id);
    if (found == _segmentIndex.end()) return nullptr;
    const Segment& s = _segments[found->second];
    if (s.key != key || s.clips || (_segmentOpen && &s == &_segments.back())) return nullptr;
    return &s;
}

// Copies a finished segment of another record to the end of this one. The source must not be this
// record: beginning the new segment can move the segment list the reference points into.
void FrameRecord::AppendSegment(const FrameRecord& from, const Segment& segment) {
    BeginSegment(segment.id, segment.key);
    // The segment's data is one run of each array in the record it comes from, from where the segment began, in
    // the order of its commands: it is copied whole, and the commands' offsets move with it.
    const Segment& to = _segments.back();
    // The ends start at the segment's beginnings and grow with the commands that use the data, so
    // a kind of data the segment does not have copies as an empty range.
    std::uint32_t pointsEnd = segment.points, colorsEnd = segment.colors;
    std::uint32_t verticesEnd = segment.vertices, indicesEnd = segment.indices;
    for (std::uint32_t i = segment.first; i < segment.first + segment.count; ++i) {
        const Command& source = from._commands[i];
        Command& c = _commands.emplace_back(source);
        if (UsesPoints(c.op)) {
            pointsEnd = std::max(pointsEnd, c.first + c.count);
            // An offset moves from the old start to the new one: with the segment's points at 100
            // there and 40 here, 104 becomes 44.
            c.first = c.first - segment.points + to.points;
            if (c.op == Op::Stroke) {
                colorsEnd = std::max(colorsEnd, c.firstMore + c.moreCount);
                c.firstMore = c.firstMore - segment.colors + to.colors;
            }
        } else if (c.op == Op::Mesh) {
            verticesEnd = std::max(verticesEnd, c.first + c.count);
            indicesEnd = std::max(indicesEnd, c.firstMore + c.moreCount);
            c.first = c.first - segment.vertices + to.vertices;
            c.firstMore = c.firstMore - segment.indices + to.indices;
        }
        // The number copied along refers to the source's texture list. SetTexture gives the
        // command one in this record's list and takes a share in the texture here as well.
        c.texture = 0;
        if (const Engine::Texture* texture = from.TextureOf(source)) SetTexture(c, *texture);
    }
    auto copy = [](auto& into, const auto& data, std::uint32_t begin, std::uint32_t end) {
        into.insert(into.end(), data.begin() + begin, data.begin() + end);
    };
    copy(_points, from._points, segment.points, pointsEnd);
    copy(_colors, from._colors, segment.colors, colorsEnd);
    copy(_vertices, from._vertices, segment.vertices, verticesEnd);
    copy(_indices, from._indices, segment.indices, indicesEnd);
    _segments.back().count = segment.count;
    // The hash leaves out positions, so it holds for the copy unchanged. EndSegment is not called,
    // as it would work it all out again.
    _segments.back().hash = segment.hash;
    _segments.back().clips = segment.clips;
    _segmentOpen = false;
}

// Hashes each command with its offsets made relative to the segment, followed by the data it
// refers to, so the same drawing gives the same hash wherever it lies. The texture's number is
// blanked but its serial stays in, so another texture changes the hash.
std::uint64_t FrameRecord::SegmentHash(const Segment& s) const {
    Hasher hasher;
    for (std::uint32_t i = s.first; i < s.first + s.count; ++i) {
        Command c = _commands[i];
        // Offsets into this record's data and textures say nothing of what is drawn.
        if (UsesPoints(c.op)) {
            c.first -= s.points;
            if (c.op == Op::Stroke) c.firstMore -= s.colors;
        } else if (c.op == Op::Mesh) {
            c.first -= s.vertices;
            c.firstMore -= s.indices;
        }
        c.texture = 0;
        hasher.Words(&c, sizeof c);
        // The data has to be looked up through the unchanged command, since the offsets in the
        // copy no longer fit this record's arrays.
        const Command& original = _commands[i];
        if (UsesPoints(c.op)) {
            hasher.Words(Points(original).data(), Points(original).size_bytes());
            if (c.op == Op::Stroke) hasher.Words(Colors(original).data(), Colors(original).size_bytes());
        } else if (c.op == Op::Mesh) {
            hasher.Words(Vertices(original).data(), Vertices(original).size_bytes());
            hasher.Words(Indices(original).data(), Indices(original).size_bytes());
        }
    }
    return hasher.h;
}

// Gives a box that holds all a command may paint, rather too large than too small, before any
// clip. ChangedRegions relies on this: a box that is too tight would leave old pixels standing.
Rect FrameRecord::Bounds(const Command& c) const {
    // The smoothing fringe and rounding reach a little beyond the shape.
    constexpr float Margin = 2.f;
    auto points = [&](auto span, auto position) {
        if (span.empty()) return Rect{};
        float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
        for (const auto& p : span) {
            Vector2 v = position(p);
            x0 = std::min(x0, v.x), y0 = std::min(y0, v.y), x1 = std::max(x1, v.x), y1 = std::max(y1, v.y);
        }
        return Rect{x0, y0, x1 - x0, y1 - y0};
    };
    switch (c.op) {
        case Op::Clear:
        case Op::Clip:
        case Op::NoClip: return c.rect;
        case Op::FillRect:
        case Op::FillRoundedRect:
        case Op::StrokeRoundedRect: return Grow(c.rect, Margin);
        // The rectangle here holds the centre and the two radii. The larger radius serves both
        // ways, which covers a turned ellipse too: centre 50, radii 10 and 6, thickness 2 give r
        // 12, so 38 to 62, and 36 to 64 with the margin.
        case Op::FillEllipse:
        case Op::StrokeEllipse: {
            float r = std::max(c.rect.width, c.rect.height) + c.thickness;
            return Grow({c.rect.x - r, c.rect.y - r, 2.f * r, 2.f * r}, Margin);
        }
        case Op::FillPolygon: return Grow(points(Points(c), [](Vector2 p) { return p; }), Margin);
        // For a width of 4 and a miter limit of 4 the reach is 4 * 0.5 * 4 + 4 = 12, and the
        // margin makes it 14 on each side.
        case Op::Stroke: {
            // Miter joins reach out to the miter limit times half the width.
            float reach = c.width * 0.5f * std::max(1.f, c.miterLimit) + c.width;
            return Grow(points(Points(c), [](Vector2 p) { return p; }), reach + Margin);
        }
        case Op::Mesh: return Grow(points(Vertices(c), [](const Vertex& v) { return v.position; }), Margin);
        case Op::Texture: {
            // Turned about its centre: the circle through its corners holds it.
            Vector2 center = c.rect.Center();
            // Half the diagonal: a turned 30 by 40 rectangle gives r 25 and a 50 by 50 box about
            // its centre.
            float r = c.rotation == 0.f ? 0.f : 0.5f * std::sqrt(c.rect.width * c.rect.width + c.rect.height * c.rect.height);
            Rect box = c.rotation == 0.f ? c.rect : Rect{center.x - r, center.y - r, 2.f * r, 2.f * r};
            return Grow(box, Margin);
        }
    }
    return c.rect;
}

// Collects the areas where this record draws differently from the earlier one. True with no
// regions means nothing visible changed. False means the two could not be matched and all must be
// taken as changed; regions may then already hold some rectangles, which are not to be used.
bool FrameRecord::ChangedRegions(const FrameRecord& before, std::vector<Rect>& regions) const {
    regions.clear();
    // Each record as a sequence of items: a call outside the segments, or a run of segments between two such
    // calls. The calls outside must be the same; the runs are matched segment by segment by id.
    struct Run {
        std::vector<const Segment*> segments;
    };
    struct Layout {
        std::vector<const Command*> calls;  // outside segments
        std::vector<Run> runs;              // runs[i] before calls[i]; one more after the last
        std::vector<Rect> clipAt;  // the clip in force at each segment's start, by segment (NoClip: the plane)
    };
    // Splits a record into calls and runs while tracking the clip. For call A, segments 1 and 2,
    // then call B, the calls are A and B and the runs are {}, {1, 2}, {}: one run more than there
    // are calls.
    auto layout = [](const FrameRecord& r, Layout& out) {
        out.runs.emplace_back();
        out.clipAt.resize(r._segments.size());
        Rect clip = Unclipped();
        size_t next = 0;
        for (std::uint32_t i = 0; i < r._commands.size();) {
            if (next < r._segments.size() && r._segments[next].first == i) {
                const Segment& s = r._segments[next];
                out.clipAt[next] = clip;
                out.runs.back().segments.push_back(&s);
                for (std::uint32_t k = s.first; k < s.first + s.count; ++k) {
                    const Command& c = r._commands[k];
                    if (c.op == Op::Clip) clip = c.rect;
                    else if (c.op == Op::NoClip) clip = Unclipped();
                }
                // A segment without commands leaves i where it is; next still moves on, so the
                // loop goes forward.
                i = s.first + s.count;
                ++next;
                continue;
            }
            const Command& c = r._commands[i];
            if (c.op == Op::Clip) clip = c.rect;
            else if (c.op == Op::NoClip) clip = Unclipped();
            out.calls.push_back(&c);
            out.runs.emplace_back();
            ++i;
        }
        // Empty segments at the end.
        for (; next < r._segments.size(); ++next) {
            out.clipAt[next] = clip;
            out.runs.back().segments.push_back(&r._segments[next]);
        }
    };
    Layout now, then;
    layout(*this, now);
    layout(before, then);
    // Equal numbers of calls also mean equal numbers of runs, which the loop over the runs below
    // needs to index both layouts.
    if (now.calls.size() != then.calls.size()) return false;
    for (size_t i = 0; i < now.calls.size(); ++i) {
        const Command& a = *now.calls[i];
        const Command& b = *then.calls[i];
        // Calls outside segments carry no data (clears, clips, plain rectangles); anything else: compare all.
        if (UsesPoints(a.op) || a.op == Op::Mesh || a.op == Op::Texture) return false;
        if (std::memcmp(&a, &b, sizeof a) != 0) return false;
    }
    // The box around what a segment paints inside the clips in force, starting from the one at its
    // beginning. The segment must be an element of that record's own list, as its index comes from
    // its address. Nothing visible gives nullopt.
    auto bounds = [](const FrameRecord& r, const Layout& l, const Segment& s) -> std::optional<Rect> {
        size_t index = static_cast<size_t>(&s - r._segments.data());
        Rect clip = l.clipAt[index];
        Rect out{};
        bool any = false;
        for (std::uint32_t k = s.first; k < s.first + s.count; ++k) {
            const Command& c = r._commands[k];
            if (c.op == Op::Clip) {
                clip = c.rect;
                continue;
            }
            if (c.op == Op::NoClip) {
                clip = Unclipped();
                continue;
            }
            Rect b = Intersect(r.Bounds(c), clip);
            if (Empty(b)) continue;
            out = any ? Union(out, b) : b;
            any = true;
        }
        return any ? std::optional<Rect>(out) : std::nullopt;
    };
    auto add = [&regions](const std::optional<Rect>& r) {
        if (r) regions.push_back(*r);
    };
    for (size_t run = 0; run < now.runs.size(); ++run) {
        const std::vector<const Segment*>& a = now.runs[run].segments;
        const std::vector<const Segment*>& b = then.runs[run].segments;
        std::unordered_map<std::uint64_t, size_t> earlier;
        earlier.reserve(b.size());
        for (size_t j = 0; j < b.size(); ++j)
            if (!earlier.emplace(b[j]->id, j).second) return false;  // one id twice: cannot be matched
        std::vector<bool> matched(b.size(), false);
        size_t last = 0;
        bool any = false;
        for (const Segment* s : a) {
            auto found = earlier.find(s->id);
            if (found == earlier.end()) {
                // A segment that was not there before: the area it now paints.
                add(bounds(*this, now, *s));
                continue;
            }
            size_t j = found->second;
            // Kept segments must come in the same order, because where they overlap the later one
            // is on top. Going from 1, 2, 3 to 1, 3, 2, segment 3 sets last to 2, then segment 2
            // is found at 1 and the comparison gives up.
            if (matched[j] || (any && j < last)) return false;  // reordered
            matched[j] = true;
            last = j;
            any = true;
            // A changed segment may have moved or shrunk, so both its new place and the one it
            // leaves need repainting.
            if (s->hash != b[j]->hash || s->count != b[j]->count) {
                add(bounds(*this, now, *s));
                add(bounds(before, then, *b[j]));
            }
        }
        for (size_t j = 0; j < b.size(); ++j)
            if (!matched[j]) add(bounds(before, then, *b[j]));
    }
    return true;
}

// Returns how many commands at the start are the same in both records. A segment counts whole or
// not at all: three equal calls, an equal segment of five commands and then a differing segment
// give 8.
size_t FrameRecord::CommonPrefix(const FrameRecord& before) const {
    const size_t n = std::min(_commands.size(), before._commands.size());
    size_t i = 0, s = 0, t = 0;  // the next call, and the next segment of each record
    while (i < n) {
        const bool here = s < _segments.size() && _segments[s].first == i;
        const bool there = t < before._segments.size() && before._segments[t].first == i;
        // A segment that begins here in just one of the records ends the common part, even if the
        // commands themselves are equal.
        if (here != there) break;
        if (here) {
            const Segment& a = _segments[s];
            const Segment& b = before._segments[t];
            if (a.id != b.id || a.hash != b.hash || a.count != b.count || i + a.count > n) break;
            i += a.count;
            // Both move on even when the segment is empty and i stays, so the loop does not meet
            // it again.
            ++s, ++t;
            continue;
        }
        const Command& a = _commands[i];
        const Command& b = before._commands[i];
        // Calls outside segments are compared as ChangedRegions compares them.
        if (UsesPoints(a.op) || a.op == Op::Mesh || a.op == Op::Texture) break;
        if (std::memcmp(&a, &b, sizeof a) != 0) break;
        ++i;
    }
    return i;
}

}  // namespace Engine
