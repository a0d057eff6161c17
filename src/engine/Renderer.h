#pragma once
// The drawing interface. Coordinates are screen pixels with the origin at the BOTTOM LEFT and y up (the
// game's screen convention); back ends flip to their own. Shapes are cut into triangles here, once, and handed
// to the back end, so every back end draws the same triangles (a back end may take over upright sprites and smooth
// rounded rectangles, drawing them within a fraction of a pixel of that). Edges get a one-pixel transparent fringe
// (anti-aliasing) unless turned off. Colours are straight alpha and blend "over".
// Drawing calls are recorded as made and reach the back end when the frame ends or its pixels are read. A frame
// that makes exactly the calls of the frame presented last is neither drawn nor presented: that one stays on screen.
// The calls of one drawn component can be marked as a segment (BeginSegment .. EndSegment); on a back end that
// keeps the pixels it presented, a frame whose segments differ from the presented frame's in a few places redraws
// and presents only those places (the rectangles of the segments that changed, came or went), drawing there every
// call that touches them, in order: the same pixels as a full redraw. A segment drawn from inputs that did not
// change can be copied from the presented frame instead of being drawn again (ReplaySegment).
// When frame after frame the change starts at the same call (an animation on top of a still scene), a back end
// that can keep a copy of its target keeps the pixels of the calls before it (the underlay, taken during one full
// redraw); the parts to redraw then start from the underlay and draw only the calls from there on.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/FrameRecord.h"
#include "engine/Image.h"
#include "engine/Math.h"
#include "engine/Tessellator.h"
#include "engine/Texture.h"

struct SDL_Surface;

namespace Engine {

class Font;
class TextCache;

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    const Font* font = nullptr;  // nullptr draws nothing
    Color color = Color::White();
    TextAlign align = TextAlign::Left;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Top;
    bool richText = true;  // honour <color=#...> tags
};

class Renderer {
public:
    virtual ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // --- Frame
    // Starts a frame: clears to the colour and drops every clip rectangle.
    void BeginFrame(Color clear);
    // Ends the frame: draws and presents it unless it is the same as the frame presented last (same drawing, same
    // textures, same target size) and nothing of it was drawn yet. True when it was presented. Read pixels before.
    bool EndFrame();
    // Presents the next frame even if unchanged (the window lost what it showed: exposed, resized).
    void RedrawNextFrame() { _redraw = true; }
    // In place of BeginFrame and the drawing calls, for a frame known to draw exactly the frame presented last: the
    // frame is neither recorded nor drawn, EndFrame presents nothing and ReadPixels reads the frame presented.
    // False (and nothing done) when the renderer cannot: it does not keep the pixels it presented, a frame was
    // presented never or must be presented again.
    bool KeepFrame();
    // Frames begun (recorded) so far.
    std::uint64_t FramesRecorded() const { return _framesRecorded; }
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // The pixels drawn so far this frame (draws what is recorded first).
    Image ReadPixels();
    bool SavePng(const std::string& path);

    bool AntiAliasing() const { return _antiAliasing; }
    // For the calls that follow.
    void SetAntiAliasing(bool enabled) { _antiAliasing = enabled; }

    // --- Shapes
    void FillRect(const Rect& rect, Color color);
    void FillRoundedRect(const Rect& rect, float radius, Color color);
    // Outline inside the rectangle's edge; radius 0 gives square corners.
    void StrokeRoundedRect(const Rect& rect, float radius, float thickness, Color color);
    void FillCircle(Vector2 center, float radius, Color color);
    // Ring centred on the radius.
    void StrokeCircle(Vector2 center, float radius, float thickness, Color color);
    void FillEllipse(Vector2 center, Vector2 radii, Color color, float rotationDegrees = 0.f);
    void StrokeEllipse(Vector2 center, Vector2 radii, float thickness, Color color, float rotationDegrees = 0.f);
    // Convex or concave (not self-crossing), either winding.
    void FillPolygon(std::span<const Vector2> points, Color color);
    void DrawLine(Vector2 from, Vector2 to, float width, Color color, LineCap cap = LineCap::Round);
    void DrawPolyline(std::span<const Vector2> points, const StrokeStyle& style, Color color);
    // One colour per point (a gradient along the line).
    void DrawPolyline(std::span<const Vector2> points, const StrokeStyle& style, std::span<const Color> colors);
    // Triangles as given (three indices each), per-vertex colour, optional texture; no edge smoothing.
    void DrawMesh(std::span<const Vertex> vertices, std::span<const int> indices, const Texture* texture = nullptr);

    // --- Textures
    // From RGBA bytes (4 per pixel, top row first). nullptr (and a log line) on bad arguments.
    TexturePtr CreateTexture(int width, int height, const std::uint8_t* rgba,
                             TextureFilter filter = TextureFilter::Linear);
    // From an image file (PNG); nullptr (and a log line) when it cannot be read.
    TexturePtr LoadTexture(const std::string& path, TextureFilter filter = TextureFilter::Linear);
    TexturePtr TextureFromSurface(SDL_Surface* surface, TextureFilter filter = TextureFilter::Linear);
    // Into dest, tinted (tint.a is the alpha), rotated counter-clockwise about dest's centre. uv selects a part
    // of the texture: u from uv.x to uv.x + uv.width, v from uv.y (top) to uv.y + uv.height.
    void DrawTexture(const Texture& texture, const Rect& dest, Color tint = Color::White(),
                     float rotationDegrees = 0.f, const Rect& uv = {0.f, 0.f, 1.f, 1.f});

    // --- Text
    // Aligned within the box (several lines at '\n' each aligned on their own).
    void DrawText(const TextStyle& style, std::string_view text, const Rect& box);
    // Aligned about a point: Left puts the text's left edge at the point, Top its top edge, and so on.
    void DrawText(const TextStyle& style, std::string_view text, Vector2 anchor);
    TextCache& Texts() { return *_texts; }

    // --- Segments
    // Starts the segment of a drawn component: id stays the same from frame to frame, key tells what it is drawn
    // from (0: no key, never copied). The calls up to EndSegment belong to it.
    void BeginSegment(std::uint64_t id, std::uint64_t key = 0);
    void EndSegment();
    // Appends the presented frame's segment of that id drawn from the same key (and the same clip and smoothing)
    // as a segment of this frame; false, and nothing done, when there is none or the frame is to be redrawn whole
    // (RedrawNextFrame).
    bool ReplaySegment(std::uint64_t id, std::uint64_t key);
    // What the last frame presented: the rectangles redrawn (nothing: the whole target).
    const std::vector<Rect>& PresentedRegions() const { return _presentedRegions; }
    // Frames redrawn in parts from the underlay so far.
    std::uint64_t FramesFromUnderlay() const { return _framesFromUnderlay; }

    // --- Clipping: each pushed rectangle narrows the previous one until popped.
    void PushClip(const Rect& rect);
    void PopClip();
    int ClipDepth() const { return static_cast<int>(_clips.size()); }
    // Back to this depth (pops what was pushed after).
    void RestoreClipDepth(int depth);
    // Current clip in whole pixels, nullopt when nothing clips.
    std::optional<Rect> ClipRect() const;

protected:
    Renderer();
    // Shows what was drawn since the last Clear (the window) or nothing (an image in memory).
    virtual void Present() = 0;
    virtual Image ReadTargetPixels() = 0;
    virtual void Clear(Color color) = 0;
    // Fills a rectangle of whole pixels with the colour, ignoring the clip (a clear of part of the target).
    virtual void ClearRegion(const Rect& pixels, Color color);
    // Shows the rectangles of what was drawn since the last frame (the rest is as presented before).
    virtual void PresentRegions(std::span<const Rect> regions);
    // Triangles in screen coordinates (bottom-left origin).
    virtual void Submit(std::span<const Vertex> vertices, std::span<const int> indices, const Texture* texture) = 0;
    // Clip in whole pixels, bottom-left origin; nullptr: none.
    virtual void ApplyClip(const Rect* pixels) = 0;
    virtual TexturePtr MakeTexture(int width, int height, const std::uint8_t* rgba, TextureFilter filter) = 0;
    // A back end may take over upright sprites (no rotation); true when it drew this one.
    virtual bool DrawUprightTexture(const Texture&, const Rect&, Color, const Rect&) { return false; }
    // A back end may take over filled rounded rectangles with smoothed edges, drawing what the outline's triangles
    // and fringe would (to a fraction of a pixel); true when it drew this one.
    virtual bool FillSmoothRoundedRect(const Rect&, float, Color) { return false; }
    // Whether the target still holds the frame presented last until the next frame draws (memory targets do; a
    // window's swapped back buffer does not).
    virtual bool KeepsPresentedPixels() const { return false; }
    // Called before a frame reaches the back end: false when the target it draws on was replaced since the last
    // frame (a window's own surface after a resize), and the frame is then drawn and presented whole.
    virtual bool TargetKept() { return true; }
    // The underlay: a copy of the whole target as drawn so far (false: this back end keeps none), and the copy
    // put back within a rectangle of whole pixels.
    virtual bool SaveUnderlay() { return false; }
    virtual void RestoreUnderlay(const Rect& /*pixels*/) {}

private:
    // Draws what was recorded and not yet drawn.
    void Draw();
    // Draws the whole frame within the regions only (each a rectangle of whole pixels).
    void DrawRegions(const std::vector<Rect>& regions);
    // Where this frame differs from the presented one, when it can be redrawn there alone.
    bool FindRegions(std::vector<Rect>& regions);
    std::uint64_t SegmentKey(std::uint64_t key) const;
    // Before a frame's drawing begins: whether the underlay still holds, and whether this frame takes one.
    void PlanUnderlay(bool inRegions);
    void Run(const FrameRecord::Command& c);
    void RunTexture(const FrameRecord::Command& c);
    void Flush(const Texture* texture = nullptr);
    // Records the innermost clip (or none).
    void AddClip();
    void FillOutline(Color color);
    void StrokeOutline(float thickness, Color color);
    void RoundedRectOutline(const Rect& rect, float radius);
    void EllipseOutline(Vector2 center, Vector2 radii, float rotationDegrees);

    Tessellator _tessellator;
    std::vector<Vector2> _outline;
    std::vector<Vector2> _quarterArc;  // unit quarter circle of the last rounded corner's segment count
    std::vector<Rect> _clips;
    std::unique_ptr<TextCache> _texts;
    bool _antiAliasing = true;
    FrameRecord _frame;
    FrameRecord _presented;
    size_t _drawn = 0;  // commands of _frame already drawn
    bool _redraw = true;
    bool _kept = false;  // this frame is the frame presented (KeepFrame)
    bool _presentedOnce = false;
    bool _drawnInRegions = false;  // the frame so far was drawn in _regions alone
    std::uint64_t _framesRecorded = 0;
    std::vector<Rect> _regions;
    std::vector<Rect> _presentedRegions;
    static constexpr size_t NoCall = static_cast<size_t>(-1);
    size_t _underlay = 0;          // calls the underlay holds (0: none)
    int _underlayWidth = 0, _underlayHeight = 0;
    size_t _captureAt = NoCall;    // this frame's full redraw takes the underlay before that call
    size_t _lastPrefix = 0;        // the calls the frame before had in common with the one before it
    int _prefixStreak = 0;         // frames in a row with that same prefix
    std::uint64_t _framesFromUnderlay = 0;
};

}  // namespace Engine
