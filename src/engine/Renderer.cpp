/*
 * Records drawing calls as commands and later plays them to a back end as clears, clips and
 * triangles. The public shape, texture and text methods check their arguments and append to
 * _frame. EndFrame or ReadPixels then compares that record with _presented and draws either a few
 * rectangles or the whole target, and EndFrame can also skip drawing altogether. _drawn counts the
 * commands already played, so a frame whose pixels were read midway goes on from there. A frame
 * runs from BeginFrame, or KeepFrame in its place, to EndFrame, which swaps the two records so
 * that the next frame has something to compare with and copy from.
 */
#include "engine/Renderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "engine/Font.h"
#include "engine/Log.h"
#include "engine/TextCache.h"

namespace Engine {

namespace {

// With both sides capped here, the RGBA bytes of a texture come to at most 16384 * 16384 * 4 =
// 2^30.
constexpr int MaxTextureSide = 16384;

// For filtering: fully transparent texels take the average colour of their visible neighbours, so bilinear
// sampling at a sprite's edge does not pull in a dark halo.
void BleedTransparent(std::vector<std::uint8_t>& rgba, int width, int height) {
    // Neighbours are read from an untouched copy. Reading the buffer being written would let a
    // filled colour count for the next texel, although its alpha is still 0.
    const std::vector<std::uint8_t> source = rgba;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            size_t i = (static_cast<size_t>(y) * width + x) * 4;
            if (source[i + 3] != 0) continue;
            int sum[3] = {0, 0, 0}, count = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
                    size_t j = (static_cast<size_t>(ny) * width + nx) * 4;
                    // This also passes over the texel itself (dx and dy both 0), whose alpha is
                    // known to be 0 here.
                    if (source[j + 3] == 0) continue;
                    for (int c = 0; c < 3; ++c) sum[c] += source[j + c];
                    ++count;
                }
            }
            // A texel with no visible neighbour keeps its colour, and the division below never
            // sees a zero count.
            if (count == 0) continue;
            // Only the three colour bytes change, so the texel stays transparent. Two visible
            // neighbours with red 200 and 101 give 301 / 2 = 150.
            for (int c = 0; c < 3; ++c) rgba[i + c] = static_cast<std::uint8_t>(sum[c] / count);
        }
    }
}

}  // namespace

// The cache receives a renderer still under construction: the back end's overrides, MakeTexture
// among them, cannot be called until the derived constructor has begun.
Renderer::Renderer() : _texts(std::make_unique<TextCache>(*this)) {}

// Defined here because unique_ptr needs the complete TextCache to delete it. The derived back end
// is already destroyed when the cache and the two records are released.
Renderer::~Renderer() = default;

// Works only between frames, while nothing is recorded or drawn. If the target was replaced,
// _redraw stays set after the false return, so the frame the caller then records is drawn whole.
bool Renderer::KeepFrame() {
    if (!TargetKept()) _redraw = true;
    if (_redraw || !_presentedOnce || !KeepsPresentedPixels() || _drawn > 0 || !_frame.Commands().empty()) return false;
    _kept = true;
    return true;
}

void Renderer::BeginFrame(Color clear) {
    // A frame begun after KeepFrame takes its place; otherwise EndFrame would return early and
    // drop what was recorded.
    _kept = false;
    // A frame drawn in part and never ended left the target unlike the frame presented.
    if (_drawn > 0) _redraw = true;
    _drawnInRegions = false;
    ++_framesRecorded;
    _frame.Clear();
    _drawn = 0;
    _clips.clear();
    // With the stack just emptied this records NoClip, so the clip the back end still has from
    // earlier playback is lifted before the clear is played.
    AddClip();
    FrameRecord::Command& c = _frame.Add(FrameRecord::Op::Clear);
    // The target's size is written into the command, so it takes part in the comparison with the
    // presented frame.
    c.rect = {0.f, 0.f, static_cast<float>(Width()), static_cast<float>(Height())};
    c.color = clear;
}

bool Renderer::EndFrame() {
    // The flag is cleared as it is read, so one KeepFrame covers one EndFrame.
    if (std::exchange(_kept, false)) return false;
    // A replaced target holds nothing of what was drawn before, so the count returns to 0 and the
    // whole record is played again.
    if (!TargetKept()) {
        _redraw = true;
        _drawn = 0;
    }
    // A frame whose pixels were read has already altered the target, so it is presented even if
    // its calls equal the presented ones.
    bool unchanged = !_redraw && _drawn == 0 && _frame == _presented;
    if (!unchanged) {
        bool inRegions = false;
        if (_drawn == 0) {
            inRegions = FindRegions(_regions);
            // Has to come after FindRegions, whose answer it weighs, and before any drawing:
            // DrawRegions starts from _underlay, and Draw takes the copy at _captureAt.
            PlanUnderlay(inRegions);
            // A frame that takes the underlay is redrawn whole.
            if (_captureAt != NoCall) inRegions = false;
            if (inRegions) DrawRegions(_regions);
            else Draw();
        } else {
            // Drawn in the regions when its pixels were read, with nothing recorded since.
            inRegions = _drawnInRegions && _drawn == _frame.Commands().size();
            // Plays only what follows _drawn. If 40 commands were drawn in regions for a read and
            // 2 came later, those 2 are played here and the whole target is presented. If none
            // came later, this does nothing and the regions alone are presented.
            Draw();
        }
        // Before presenting: a back end that finds its target gone while presenting asks for a whole frame again.
        _redraw = false;
        if (inRegions) {
            PresentRegions(_regions);
            _presentedRegions = _regions;
        } else {
            Present();
            _presentedRegions.clear();
        }
        // The presented record keeps its textures: its segments may be copied into the next frame.
        std::swap(_frame, _presented);
        _presentedOnce = true;
    }
    // After the swap this clears the older record for reuse. For an unchanged frame it drops the
    // new recording, and _presented stays as it was.
    _frame.Clear();
    _drawn = 0;
    _drawnInRegions = false;
    return !unchanged;
}

// Makes the same choice as EndFrame but leaves the record in place, so drawing can go on
// afterwards. After KeepFrame the target already holds the wanted pixels and is read as it stands.
Image Renderer::ReadPixels() {
    if (!_kept) {
        if (!TargetKept()) {
            _redraw = true;
            _drawn = 0;
        }
        bool inRegions = false;
        if (_drawn == 0) {
            // The rectangles stay in the member, because EndFrame presents these same ones if
            // nothing more is recorded.
            inRegions = FindRegions(_regions);
            PlanUnderlay(inRegions);
            if (_captureAt != NoCall) inRegions = false;
        }
        if (inRegions) {
            DrawRegions(_regions);
            // DrawRegions does not move the count itself as Draw does, so the commands are marked
            // as played here.
            _drawn = _frame.Commands().size();
            _drawnInRegions = true;
        } else {
            Draw();
        }
    }
    return ReadTargetPixels();
}

// Reached only when KeepsPresentedPixels is true. A back end that returns true there has to
// override this, since clearing the whole target would lose the pixels outside the region.
void Renderer::ClearRegion(const Rect&, Color color) { Clear(color); }

// Showing the whole target is also correct, as the rest of it still holds the presented frame;
// overriding only saves work.
void Renderer::PresentRegions(std::span<const Rect>) { Present(); }

std::uint64_t Renderer::SegmentKey(std::uint64_t key) const {
    // 0 stays 0 through the mixing, so a segment without a key is never found again.
    if (key == 0) return 0;
    // Drawn under the same clip and smoothing: the same calls.
    std::uint64_t h = key;
    auto mix = [&h](std::uint64_t w) {
        h ^= w + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
        h *= 0xFF51AFD7ED558CCDull;
        h ^= h >> 29;
    };
    // PushClip yields no negative coordinate or size, so -1 in all four places cannot be mistaken
    // for a real clip.
    float clip[4] = {-1.f, -1.f, -1.f, -1.f};
    if (!_clips.empty()) {
        clip[0] = _clips.back().x, clip[1] = _clips.back().y, clip[2] = _clips.back().width;
        clip[3] = _clips.back().height;
    }
    // The four floats fill two 64-bit words exactly and are compared by their bits.
    std::uint64_t words[2];
    std::memcpy(words, clip, sizeof words);
    mix(words[0]);
    mix(words[1]);
    mix(_antiAliasing ? 1 : 2);
    // A mixed key that happens to land on 0 is moved to 1, because 0 means that there is no key.
    return h ? h : 1;
}

// The clip and smoothing enter the key as they stand at this moment, so ReplaySegment has to be
// asked under the same state, before the component pushes clips of its own.
void Renderer::BeginSegment(std::uint64_t id, std::uint64_t key) { _frame.BeginSegment(id, SegmentKey(key)); }

void Renderer::EndSegment() { _frame.EndSegment(); }

bool Renderer::ReplaySegment(std::uint64_t id, std::uint64_t key) {
    std::uint64_t k = SegmentKey(key);
    // A frame to be redrawn whole is recorded afresh as well.
    if (k == 0 || !_presentedOnce || _redraw) return false;
    // The search is in the record of the last presented frame, which is why EndFrame keeps that
    // record after drawing it.
    const FrameRecord::Segment* segment = _presented.FindSegment(id, k);
    if (!segment) return false;
    _frame.AppendSegment(_presented, *segment);
    return true;
}

// False means a full redraw. The vector may then hold raw, unrounded rectangles, which the callers
// ignore.
bool Renderer::FindRegions(std::vector<Rect>& regions) {
    if (_redraw || !_presentedOnce || !KeepsPresentedPixels() || _frame.Commands().empty()) return false;
    if (!_frame.ChangedRegions(_presented, regions)) return false;
    const float width = static_cast<float>(Width()), height = static_cast<float>(Height());
    // Whole pixels within the target.
    std::vector<Rect> snapped;
    for (const Rect& r : regions) {
        // An unbounded or undefined rectangle cannot be rounded to pixels, so the frame is drawn
        // whole.
        if (!std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.width) || !std::isfinite(r.height)) return false;
        // Edges round outward so that partly covered pixels are redrawn too: 10.3 to 20.6 becomes
        // 10 to 21. A rectangle wholly outside the target ends up empty and is dropped.
        float x0 = std::max(0.f, std::floor(r.x)), y0 = std::max(0.f, std::floor(r.y));
        float x1 = std::min(width, std::ceil(r.XMax())), y1 = std::min(height, std::ceil(r.YMax()));
        if (x1 > x0 && y1 > y0) snapped.push_back({x0, y0, x1 - x0, y1 - y0});
    }
    // Overlapping rectangles become one (their union's box), until none overlap.
    auto overlap = [](const Rect& a, const Rect& b) {
        // Strict comparisons: rectangles that only share an edge, such as 0 to 10 and 10 to 20,
        // stay apart.
        return a.x < b.XMax() && b.x < a.XMax() && a.y < b.YMax() && b.y < a.YMax();
    };
    // A merged box can reach rectangles already compared, so the search restarts after each merge.
    // It ends because every merge removes one rectangle.
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < snapped.size() && !merged; ++i)
            for (size_t j = i + 1; j < snapped.size() && !merged; ++j)
                if (overlap(snapped[i], snapped[j])) {
                    Rect& a = snapped[i];
                    const Rect& b = snapped[j];
                    float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
                    a = {x0, y0, std::max(a.XMax(), b.XMax()) - x0, std::max(a.YMax(), b.YMax()) - y0};
                    // j is greater than i, so erasing it leaves the merged rectangle at i in
                    // place.
                    snapped.erase(snapped.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                }
    }
    // Each region walks the whole list of commands in DrawRegions, so many small ones would cost
    // more than they save.
    constexpr size_t MaxRegions = 8;
    if (snapped.size() > MaxRegions) return false;
    // The rectangles no longer overlap, so no pixel counts twice. On a 1920x1080 target the limit
    // is 1,244,160 pixels: one region of 1280x1000 exceeds it and leads to a full redraw.
    float area = 0.f;
    for (const Rect& r : snapped) area += r.width * r.height;
    // Most of the screen: one full redraw costs less than walking the calls for each part.
    if (area > 0.6f * width * height) return false;
    regions = std::move(snapped);
    return true;
}

// Plays the record once per region with each clip cut down to that region, so pixels outside stay
// as presented. Expects whole-pixel rectangles that do not overlap, as FindRegions leaves them.
void Renderer::DrawRegions(const std::vector<Rect>& regions) {
    using Op = FrameRecord::Op;
    const std::vector<FrameRecord::Command>& commands = _frame.Commands();
    auto intersect = [](const Rect& a, const Rect& b) {
        float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
        float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
        // Rectangles that do not meet give a size of 0, not a negative one.
        return Rect{x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
    };
    // From the underlay: the calls it holds are not drawn again, and the clip they left is in force after them.
    const size_t from = _underlay;
    bool clippedFrom = false;
    Rect clipFrom{};
    for (size_t i = 0; i < from; ++i) {
        if (commands[i].op == Op::Clip) clipFrom = commands[i].rect, clippedFrom = true;
        else if (commands[i].op == Op::NoClip) clippedFrom = false;
    }
    if (from > 0) ++_framesFromUnderlay;
    for (const Rect& region : regions) {
        // The copy stands in for the skipped commands, clears included, so it must be put back
        // before the remaining ones are drawn.
        if (from > 0) RestoreUnderlay(region);
        Rect clip = clippedFrom ? intersect(clipFrom, region) : region;  // the clip the call runs under, within the region
        ApplyClip(&clip);
        for (size_t i = from; i < commands.size(); ++i) {
            const FrameRecord::Command& c = commands[i];
            switch (c.op) {
                case Op::Clear: ClearRegion(region, c.color); break;
                case Op::Clip:
                    // No need to cut by the clip before: a recorded clip is already narrowed by
                    // those around it, since PushClip does that.
                    clip = intersect(c.rect, region);
                    ApplyClip(&clip);
                    break;
                case Op::NoClip:
                    clip = region;
                    ApplyClip(&region);
                    break;
                default: {
                    // Commands that cannot touch the region are passed over before any triangles
                    // are made for them.
                    Rect touched = intersect(_frame.Bounds(c), clip);
                    if (!(touched.width > 0.f) || !(touched.height > 0.f)) break;
                    _tessellator.SetFringe(c.smooth ? 1.f : 0.f);
                    Run(c);
                    break;
                }
            }
        }
    }
    // Otherwise later drawing would stay confined to the last region.
    ApplyClip(nullptr);
}

bool Renderer::SavePng(const std::string& path) { return ReadPixels().SavePng(path); }

// Decides two things for the drawing that follows: whether the existing copy still matches this
// frame's first calls, and at which call, if any, Draw takes a new one. Called only while _drawn
// is 0, so that Draw passes that call.
void Renderer::PlanUnderlay(bool inRegions) {
    _captureAt = NoCall;
    const size_t calls = _frame.Commands().size();
    if (calls == 0) return;  // nothing recorded (pixels read after the frame ended)
    // The underlay is a copy apart from the target: a frame presented again whole (the window lost its pixels)
    // leaves it as it is.
    const bool comparable = _presentedOnce && KeepsPresentedPixels();
    // The number of leading calls equal to the presented frame's. With nothing to compare it is 0,
    // which also discards an existing underlay below.
    const size_t prefix = comparable ? _frame.CommonPrefix(_presented) : 0;
    // The underlay holds while every frame since it was taken began with the calls it holds.
    if (prefix < _underlay || _underlayWidth != Width() || _underlayHeight != Height()) _underlay = 0;
    // A frame the same as the one before changes nothing of where changes start.
    if (prefix == calls && calls == _presented.Commands().size()) return;
    // If changes start at call 120 in three frames running, the streak goes 0, 1, 2: a full redraw
    // takes the copy in the second frame, a redraw in parts in the third.
    _prefixStreak = prefix > 0 && prefix == _lastPrefix ? _prefixStreak + 1 : 0;
    _lastPrefix = prefix;
    // Taken (or taken again, holding more calls) when the change keeps starting at the same call: during a full
    // redraw at once (a copy is all it costs), in place of a redraw in parts only once that lasted a few frames (it
    // costs a full redraw).
    constexpr int FramesBeforeTaking = 2;
    // A new copy must hold more calls than the present one. The prefix must also be shorter than
    // the frame, because Draw takes the copy just before playing the call at that index.
    if (prefix > _underlay && prefix < calls &&
        _prefixStreak >= (inRegions ? FramesBeforeTaking : 1))
        _captureAt = prefix;
}

void Renderer::Draw() {
    const std::vector<FrameRecord::Command>& commands = _frame.Commands();
    for (; _drawn < commands.size(); ++_drawn) {
        // Taken before this command runs, so the copy holds exactly the _drawn commands before it.
        // If the back end declines, the former underlay stays in force and no second try is made
        // this frame.
        if (_drawn == _captureAt) {
            _captureAt = NoCall;
            if (SaveUnderlay()) {
                _underlay = _drawn;
                _underlayWidth = Width(), _underlayHeight = Height();
            }
        }
        const FrameRecord::Command& c = commands[_drawn];
        // Smoothing is the value recorded with the command, as the renderer's setting may have
        // changed since.
        _tessellator.SetFringe(c.smooth ? 1.f : 0.f);
        Run(c);
    }
}

// Plays one command for both Draw and DrawRegions, which set the tessellator's fringe beforehand.
// Shapes become an outline, then triangles, then one submission.
void Renderer::Run(const FrameRecord::Command& c) {
    using Op = FrameRecord::Op;
    const Rect& r = c.rect;
    switch (c.op) {
        case Op::Clear: Clear(c.color); break;
        case Op::Clip: ApplyClip(&r); break;
        case Op::NoClip: ApplyClip(nullptr); break;
        case Op::FillRect:
            _outline = {{r.x, r.y}, {r.XMax(), r.y}, {r.XMax(), r.YMax()}, {r.x, r.YMax()}};
            FillOutline(c.color);
            break;
        case Op::FillRoundedRect:
            // If the back end declines, the shape falls through to the triangles. It is given the
            // radius as recorded, not yet limited to half the shorter side.
            if (c.smooth && FillSmoothRoundedRect(r, c.radius, c.color)) break;
            RoundedRectOutline(r, c.radius);
            FillOutline(c.color);
            break;
        case Op::StrokeRoundedRect:
            RoundedRectOutline(r, c.radius);
            StrokeOutline(c.thickness, c.color);
            break;
        case Op::FillEllipse:
            EllipseOutline({r.x, r.y}, {r.width, r.height}, c.rotation);
            FillOutline(c.color);
            break;
        case Op::StrokeEllipse:
            EllipseOutline({r.x, r.y}, {r.width, r.height}, c.rotation);
            StrokeOutline(c.thickness, c.color);
            break;
        case Op::FillPolygon:
            _tessellator.Fill(_frame.Points(c), c.color);
            Flush();
            break;
        case Op::Stroke:
            _tessellator.Stroke(_frame.Points(c), _frame.Colors(c), FrameRecord::Style(c));
            Flush();
            break;
        // Bypasses the tessellator, so a mesh gets no fringe.
        case Op::Mesh: Submit(_frame.Vertices(c), _frame.Indices(c), _frame.TextureOf(c)); break;
        case Op::Texture: RunTexture(c); break;
    }
}

void Renderer::RunTexture(const FrameRecord::Command& c) {
    const Rect& dest = c.rect;
    const Rect& uv = c.uv;
    // DrawTexture sets a texture on every command of this kind, so the pointer can be followed
    // without a test.
    const Texture& texture = *_frame.TextureOf(c);
    if (c.rotation == 0.f && DrawUprightTexture(texture, dest, c.color, uv)) return;
    float u0 = uv.x, u1 = uv.x + uv.width, v0 = uv.y, v1 = uv.y + uv.height;
    Vector2 center = dest.Center();
    float hw = dest.width * 0.5f, hh = dest.height * 0.5f;
    float rot = c.rotation * Mathf::Deg2Rad;
    float cs = std::cos(rot), sn = std::sin(rot);
    auto corner = [&](float x, float y) {
        // Turns the offset counter-clockwise about the centre. For a 20x10 sprite at 90 degrees,
        // the corner offset (-10, -5) becomes (5, -10).
        return Vector2{center.x + x * cs - y * sn, center.y + x * sn + y * cs};
    };
    // The lower corners take v1 because texture rows run from the top down while screen y goes up.
    Vertex quad[4] = {{corner(-hw, -hh), c.color, {u0, v1}},
                      {corner(hw, -hh), c.color, {u1, v1}},
                      {corner(hw, hh), c.color, {u1, v0}},
                      {corner(-hw, hh), c.color, {u0, v0}}};
    if (c.rotation != 0.f && c.smooth) {
        // Turned sprites get the fringe too; it repeats the edge texels fading out.
        _tessellator.Fill(quad);
    } else {
        static constexpr int indices[6] = {0, 1, 2, 0, 2, 3};
        _tessellator.Mesh(quad, indices);
    }
    Flush(&texture);
}

void Renderer::Flush(const Texture* texture) {
    if (!_tessellator.Indices().empty()) Submit(_tessellator.Vertices(), _tessellator.Indices(), texture);
    // Emptied even when nothing was submitted, so that one shape's triangles never go out with the
    // next shape's texture.
    _tessellator.Clear();
}

void Renderer::FillOutline(Color color) {
    _tessellator.Fill(_outline, color);
    Flush();
}

void Renderer::StrokeOutline(float thickness, Color color) {
    StrokeStyle style;
    style.width = thickness;
    style.join = LineJoin::Miter;
    // The outlines do not repeat their first point, so the stroke has to close them itself.
    style.closed = true;
    _tessellator.Stroke(_outline, std::span<const Color>(&color, 1), style);
    Flush();
}

void Renderer::FillRect(const Rect& rect, Color color) {
    // Written as a negation so that NaN is refused along with zero and negative sizes.
    if (!(rect.width > 0.f) || !(rect.height > 0.f)) return;
    FrameRecord::Command& c = _frame.Add(FrameRecord::Op::FillRect, _antiAliasing);
    c.rect = rect;
    c.color = color;
}

void Renderer::RoundedRectOutline(const Rect& rect, float radius) {
    _outline.clear();
    // A radius of 50 on a 100x20 rectangle becomes 10, half the shorter side. The callers ensure
    // positive sizes, without which the clamp's limits would be out of order.
    float r = std::clamp(radius, 0.f, std::min(rect.width, rect.height) * 0.5f);
    if (r < 0.01f) {
        _outline = {{rect.x, rect.y}, {rect.XMax(), rect.y}, {rect.XMax(), rect.YMax()}, {rect.x, rect.YMax()}};
        return;
    }
    int quarter = std::max(2, Tessellator::CircleSegments(r) / 4);
    // One quarter circle serves all four corners, turned by quarter turns (exact swaps and sign changes).
    if (_quarterArc.size() != static_cast<size_t>(quarter) + 1) {
        _quarterArc.clear();
        // The arc has radius 1 and is scaled below, so corners of different radii share it as long
        // as their segment count is the same.
        Tessellator::AppendArc(_quarterArc, {0.f, 0.f}, {1.f, 1.f}, 0.f, Mathf::Pi * 0.5f, quarter);
        // The end points are set exactly, as the computed sine and cosine can be off by a rounding
        // error and tilt the straight sides slightly.
        _quarterArc.front() = {1.f, 0.f};
        _quarterArc.back() = {0.f, 1.f};
    }
    // Counter-clockwise from the bottom right corner, matching the starting angles below.
    const Vector2 centres[4] = {{rect.XMax() - r, rect.y + r}, {rect.XMax() - r, rect.YMax() - r},
                                {rect.x + r, rect.YMax() - r}, {rect.x + r, rect.y + r}};
    _outline.resize(4 * _quarterArc.size());
    Vector2* out = _outline.data();
    for (int corner = 0; corner < 4; ++corner) {
        Vector2 c = centres[corner];
        for (Vector2 p : _quarterArc) {
            // Starting angles -90, 0, 90 and 180 degrees.
            Vector2 d = corner == 0 ? Vector2{p.y, -p.x} : corner == 1 ? p : corner == 2 ? Vector2{-p.y, p.x} : -p;
            *out++ = {c.x + d.x * r, c.y + d.y * r};
        }
    }
}

void Renderer::FillRoundedRect(const Rect& rect, float radius, Color color) {
    if (!(rect.width > 0.f) || !(rect.height > 0.f)) return;
    if (radius <= 0.f) return FillRect(rect, color);
    FrameRecord::Command& c = _frame.Add(FrameRecord::Op::FillRoundedRect, _antiAliasing);
    c.rect = rect;
    c.radius = radius;
    c.color = color;
}

void Renderer::StrokeRoundedRect(const Rect& rect, float radius, float thickness, Color color) {
    if (!(rect.width > 0.f) || !(rect.height > 0.f) || !(thickness > 0.f)) return;
    // The limit makes opposite sides meet in the middle at most: on 100x40 a thickness of 30
    // becomes 20, and the bands 0 to 20 and 20 to 40 fill the height.
    float t = std::min({thickness, rect.width * 0.5f, rect.height * 0.5f});
    // The stroke is centred on its path, so the path moves in by half the thickness. For 100x40
    // with radius 10 and thickness 4, it is 96x36 with radius 8, and the outer edge lies on the
    // rectangle.
    Rect path{rect.x + t * 0.5f, rect.y + t * 0.5f, rect.width - t, rect.height - t};
    if (path.width <= 0.f || path.height <= 0.f) return FillRoundedRect(rect, radius, color);
    FrameRecord::Command& c = _frame.Add(FrameRecord::Op::StrokeRoundedRect, _antiAliasing);
    c.rect = path;
    c.radius = std::max(radius - t * 0.5f, 0.f);
    c.thickness = t;
    c.color = color;
}

void Renderer::EllipseOutline(Vector2 center, Vector2 radii, float rotationDegrees) {
    _outline.clear();
    // The larger radius sets the segment count, so the long side of a flat ellipse stays smooth.
    int segments = Tessellator::CircleSegments(std::max(std::fabs(radii.x), std::fabs(radii.y)));
    float rot = rotationDegrees * Mathf::Deg2Rad;
    float cs = std::cos(rot), sn = std::sin(rot);
    for (int i = 0; i < segments; ++i) {
        float a = 2.f * Mathf::Pi * static_cast<float>(i) / static_cast<float>(segments);
        float x = std::cos(a) * radii.x, y = std::sin(a) * radii.y;
        _outline.push_back({center.x + x * cs - y * sn, center.y + x * sn + y * cs});
    }
}

void Renderer::FillCircle(Vector2 center, float radius, Color color) { FillEllipse(center, {radius, radius}, color); }

void Renderer::StrokeCircle(Vector2 center, float radius, float thickness, Color color) {
    StrokeEllipse(center, {radius, radius}, thickness, color);
}

void Renderer::FillEllipse(Vector2 center, Vector2 radii, Color color, float rotationDegrees) {
    if (!(radii.x > 0.f) || !(radii.y > 0.f)) return;
    FrameRecord::Command& c = _frame.Add(FrameRecord::Op::FillEllipse, _antiAliasing);
    // Here the rectangle's fields carry the centre and the two radii, not a corner and a size; Run
    // reads them back the same way.
    c.rect = {center.x, center.y, radii.x, radii.y};
    c.color = color;
    c.rotation = rotationDegrees;
}

void Renderer::StrokeEllipse(Vector2 center, Vector2 radii, float thickness, Color color, float rotationDegrees) {
    if (!(radii.x > 0.f) || !(radii.y > 0.f) || !(thickness > 0.f)) return;
    FrameRecord::Command& c = _frame.Add(FrameRecord::Op::StrokeEllipse, _antiAliasing);
    c.rect = {center.x, center.y, radii.x, radii.y};
    c.thickness = thickness;
    c.color = color;
    c.rotation = rotationDegrees;
}

void Renderer::FillPolygon(std::span<const Vector2> points, Color color) {
    FrameRecord::Command& c = _frame.Add(FrameRecord::Op::FillPolygon, _antiAliasing);
    c.color = color;
    _frame.AddPoints(c, points);
}

void Renderer::DrawLine(Vector2 from, Vector2 to, float width, Color color, LineCap cap) {
    Vector2 points[2] = {from, to};
    StrokeStyle style;
    style.width = width;
    style.cap = cap;
    DrawPolyline(points, style, color);
}

void Renderer::DrawPolyline(std::span<const Vector2> points, const StrokeStyle& style, Color color) {
    // A span of one colour stands for a line of a single colour.
    DrawPolyline(points, style, std::span<const Color>(&color, 1));
}

void Renderer::DrawPolyline(std::span<const Vector2> points, const StrokeStyle& style, std::span<const Color> colors) {
    FrameRecord::Command& c = _frame.Add(FrameRecord::Op::Stroke, _antiAliasing);
    FrameRecord::SetStyle(c, style);
    _frame.AddPoints(c, points);
    _frame.AddColors(c, colors);
}

void Renderer::DrawMesh(std::span<const Vertex> vertices, std::span<const int> indices, const Texture* texture) {
    if (vertices.empty() || indices.size() < 3) return;
    FrameRecord::Command& c = _frame.Add(FrameRecord::Op::Mesh);
    // Indices left over after the last whole triangle are cut off: 8 become 6.
    _frame.AddMesh(c, vertices, indices.first(indices.size() - indices.size() % 3));
    if (texture) _frame.SetTexture(c, *texture);
}

TexturePtr Renderer::CreateTexture(int width, int height, const std::uint8_t* rgba, TextureFilter filter) {
    if (width <= 0 || height <= 0 || width > MaxTextureSide || height > MaxTextureSide || !rgba) {
        Log::Error("CreateTexture: bad size " + std::to_string(width) + "x" + std::to_string(height) +
                   (rgba ? "" : " or no pixels"));
        return nullptr;
    }
    // Only linear filtering blends neighbouring texels, so only then are the transparent ones
    // recoloured, in a copy because the caller's pixels are const.
    if (filter == TextureFilter::Linear) {
        std::vector<std::uint8_t> bled(rgba, rgba + static_cast<size_t>(width) * height * 4);
        BleedTransparent(bled, width, height);
        return MakeTexture(width, height, bled.data(), filter);
    }
    return MakeTexture(width, height, rgba, filter);
}

TexturePtr Renderer::TextureFromSurface(SDL_Surface* surface, TextureFilter filter) {
    if (!surface) return nullptr;
    // RGBA32 means the bytes R, G, B, A in memory order on any machine, as CreateTexture expects.
    // The given surface stays the caller's; only the converted one is freed here.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!converted) {
        Log::Error(std::string("Texture: cannot convert pixels: ") + SDL_GetError());
        return nullptr;
    }
    std::vector<std::uint8_t> rgba(static_cast<size_t>(converted->w) * converted->h * 4);
    SDL_LockSurface(converted);
    // Copied row by row because the surface's pitch may be larger than the width times 4, whereas
    // CreateTexture takes rows without gaps.
    for (int y = 0; y < converted->h; ++y)
        std::memcpy(rgba.data() + static_cast<size_t>(y) * converted->w * 4,
                    static_cast<const std::uint8_t*>(converted->pixels) + static_cast<size_t>(y) * converted->pitch,
                    static_cast<size_t>(converted->w) * 4);
    SDL_UnlockSurface(converted);
    int w = converted->w, h = converted->h;
    SDL_FreeSurface(converted);
    return CreateTexture(w, h, rgba.data(), filter);
}

TexturePtr Renderer::LoadTexture(const std::string& path, TextureFilter filter) {
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (!surface) {
        Log::Error("LoadTexture: cannot read " + path + ": " + IMG_GetError());
        return nullptr;
    }
    TexturePtr texture = TextureFromSurface(surface, filter);
    // Freed whether or not a texture was made, as TextureFromSurface leaves its argument alone.
    SDL_FreeSurface(surface);
    return texture;
}

void Renderer::DrawTexture(const Texture& texture, const Rect& dest, Color tint, float rotationDegrees,
                           const Rect& uv) {
    if (!(dest.width > 0.f) || !(dest.height > 0.f) || tint.a <= 0.f) return;
    FrameRecord::Command& c = _frame.Add(FrameRecord::Op::Texture, _antiAliasing);
    c.rect = dest;
    c.uv = uv;
    c.color = tint;
    c.rotation = rotationDegrees;
    _frame.SetTexture(c, texture);
}

void Renderer::DrawText(const TextStyle& style, std::string_view text, const Rect& box) {
    if (!style.font || text.empty() || style.color.a <= 0.f) return;
    const Font& font = *style.font;
    const TextLayout& layout = font.Layout(text, style.richText);
    // top is the upper edge of the first line. For Middle, a box from 100 to 150 and a layout 30
    // high give 100 + 40 = 140, so the text spans 110 to 140.
    float top = box.YMax();
    if (style.verticalAlign == TextVerticalAlign::Middle) top = box.y + (box.height + layout.height) * 0.5f;
    else if (style.verticalAlign == TextVerticalAlign::Bottom) top = box.y + layout.height;
    float lineHeight = layout.lineHeight;
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        const TextLine& line = layout.lines[i];
        float x = box.x;
        if (style.align == TextAlign::Center) x = box.x + (box.width - line.width) * 0.5f;
        else if (style.align == TextAlign::Right) x = box.XMax() - line.width;
        // Whole pixels keep glyphs crisp.
        x = std::round(x);
        float lineTop = std::round(top - lineHeight * static_cast<float>(i));
        for (const TextRun& run : line.runs) {
            const Texture* texture = _texts->Get(font, run.text);
            if (!texture) continue;
            Color color = style.color;
            // Alphas multiply, so fading the style fades coloured runs too: 0.5 and 0.5 give 0.25.
            if (run.hasColor) color = run.color.WithAlpha(run.color.a * style.color.a);
            float w = static_cast<float>(texture->Width()), h = static_cast<float>(texture->Height());
            // Drawn at the texture's own size, hanging down from the line's top; as the position
            // is whole too, texels fall on pixels.
            DrawTexture(*texture, {x + std::round(run.x), lineTop - h, w, h}, color);
        }
    }
}

void Renderer::DrawText(const TextStyle& style, std::string_view text, Vector2 anchor) {
    // In a box of size zero the edges and the middle all coincide with the anchor, so the
    // alignment formulas above need no special case.
    DrawText(style, text, Rect{anchor.x, anchor.y, 0.f, 0.f});
}

void Renderer::PushClip(const Rect& rect) {
    // The edges are rounded rather than the size, so clips that share an edge still share it
    // afterwards.
    float x0 = std::round(rect.x), y0 = std::round(rect.y);
    float x1 = std::round(rect.XMax()), y1 = std::round(rect.YMax());
    Rect bounds = _clips.empty() ? Rect{0.f, 0.f, static_cast<float>(Width()), static_cast<float>(Height())}
                                 : _clips.back();
    x0 = std::max(x0, bounds.x);
    y0 = std::max(y0, bounds.y);
    x1 = std::min(x1, bounds.XMax());
    y1 = std::min(y1, bounds.YMax());
    Rect clip{x0, y0, std::max(x1 - x0, 0.f), std::max(y1 - y0, 0.f)};
    if (!std::isfinite(clip.x) || !std::isfinite(clip.y)) clip = {0, 0, 0, 0};
    // An empty clip is pushed as well, so that each PushClip keeps its matching PopClip.
    _clips.push_back(clip);
    AddClip();
}

void Renderer::PopClip() {
    if (_clips.empty()) {
        Log::Warning("Renderer: PopClip without a matching PushClip");
        return;
    }
    _clips.pop_back();
    // Playback has no stack of clips, so returning to the outer one is recorded as a command of
    // its own.
    AddClip();
}

void Renderer::RestoreClipDepth(int depth) {
    // A depth at or above the current one changes nothing and records nothing. Going from 5 to 2
    // records a single clip, not three.
    if (depth < 0 || depth >= ClipDepth()) return;
    _clips.resize(depth);
    AddClip();
}

void Renderer::AddClip() {
    if (_clips.empty()) _frame.Add(FrameRecord::Op::NoClip);
    else _frame.Add(FrameRecord::Op::Clip).rect = _clips.back();
}

// Answers from the stack of the recording side; the back end gets its clips only when the commands
// are played.
std::optional<Rect> Renderer::ClipRect() const {
    if (_clips.empty()) return std::nullopt;
    return _clips.back();
}

}  // namespace Engine
