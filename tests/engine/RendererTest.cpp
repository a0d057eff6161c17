/*
 * Draws small scenes with known results and checks them by single pixels, by whole images or by
 * what EndFrame returns. The fixture opens a frame on a 200 by 200 software target before each of
 * its tests, so a test can draw at once, take an Image with ReadPixels and probe it through Near.
 * Expected values are either worked out by hand or come from drawing the same thing a second way.
 * Coordinates run from the bottom left, while an Image's raw pixels run from the top row as ARGB
 * words. The window tests at the end skip themselves where no window can be had.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/DrawList.h"
#include "engine/Font.h"
#include "engine/Log.h"
#include "engine/SdlWindowRenderer.h"
#include "engine/SoftwareRenderer.h"
#include "engine/SoftwareWindowRenderer.h"
#include "engine/TextCache.h"

using namespace Engine;

namespace {

// Opaque black, so an untouched pixel reads back as 0xFF000000. Over it the red channel of an
// opaque red shape equals the shape's coverage of the pixel, which the edge checks use.
constexpr Color Background{0.f, 0.f, 0.f, 1.f};
constexpr Color Red{1.f, 0.f, 0.f, 1.f};
constexpr Color Green{0.f, 1.f, 0.f, 1.f};
constexpr Color Blue{0.f, 0.f, 1.f, 1.f};

::testing::AssertionResult Near(Color actual, Color expected, float tolerance = 2.f / 255.f) {
    // Alpha has to agree as well as colour. The default tolerance is two steps of an 8-bit
    // channel, so 0.5 stored as 127 or 128 passes. A NaN in any channel fails, because every
    // comparison with it is false.
    if (std::fabs(actual.r - expected.r) <= tolerance && std::fabs(actual.g - expected.g) <= tolerance &&
        std::fabs(actual.b - expected.b) <= tolerance && std::fabs(actual.a - expected.a) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << actual.r << ", " << actual.g << ", " << actual.b << ", "
                                         << actual.a << ") expected (" << expected.r << ", " << expected.g << ", "
                                         << expected.b << ", " << expected.a << ")";
}

// Each test gets its own renderer with a frame already begun on Background. A test that wants
// another clear colour, or a clean target for its next case, calls BeginFrame again.
class RendererTest : public ::testing::Test {
protected:
    void SetUp() override { renderer.BeginFrame(Background); }
    // Reads the whole target for one pixel and works in the middle of a frame. Tests with many
    // probes take one Image and ask that instead.
    Color At(int x, int y) { return renderer.ReadPixels().At(x, y); }

    // The size is part of the expected values: the top row is y = 199, and the raw index 199 * 200
    // + 5 holds only for this width.
    SoftwareRenderer renderer{200, 200};
};

// One row of the table below: draw must paint in Red, since the inside points are compared with
// Red and the outside points with Background.
struct ShapeCase {
    const char* name;
    std::function<void(Renderer&)> draw;
    std::vector<Vector2> inside;
    std::vector<Vector2> outside;
};

TEST_F(RendererTest, FilledShapesCoverTheirInsideOnly) {
    // The arms of the L are 40 thick, so (100, 100) and (150, 150) lie inside its bounding box but
    // in the notch. A fill that took the convex hull would colour (70, 70).
    const std::vector<Vector2> concave = {{20, 20}, {180, 20}, {180, 60}, {60, 60}, {60, 180}, {20, 180}};  // an L
    const std::vector<ShapeCase> cases = {
        // On whole pixels the edges are exact: first and last rows and columns full, none beyond.
        {"rect", [](Renderer& r) { r.FillRect({50, 60, 100, 40}, Red); }, {{50, 60}, {149, 99}, {100, 80}},
         {{49, 80}, {150, 80}, {100, 59}, {100, 100}}},
        {"circle", [](Renderer& r) { r.FillCircle({100, 100}, 50, Red); }, {{100, 100}, {100, 147}, {53, 100}},
         // (142, 142) is inside the bounding square but 59 px from the centre
         {{100, 153}, {46, 100}, {142, 142}, {60, 58}}},
        {"rounded rect corner", [](Renderer& r) { r.FillRoundedRect({40, 40, 120, 120}, 30, Red); },
         {{100, 100}, {45, 100}, {100, 155}, {55, 55}},
         // the very corner of the box is cut away by the radius
         {{41, 41}, {158, 158}, {41, 158}, {158, 41}}},
        {"concave polygon", [&](Renderer& r) { r.FillPolygon(concave, Red); }, {{30, 30}, {170, 40}, {40, 170}},
         {{100, 100}, {150, 150}, {70, 70}, {10, 10}}},
        {"ellipse", [](Renderer& r) { r.FillEllipse({100, 100}, {80, 20}, Red); }, {{25, 100}, {100, 117}},
         {{100, 125}, {178, 115}}},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the case before drew; without it an outside point could still be red from
        // the last shape.
        renderer.BeginFrame(Background);
        c.draw(renderer);
        Image image = renderer.ReadPixels();
        for (Vector2 p : c.inside) EXPECT_TRUE(Near(image.At(p.x, p.y), Red)) << p.x << "," << p.y;
        for (Vector2 p : c.outside) EXPECT_TRUE(Near(image.At(p.x, p.y), Background)) << p.x << "," << p.y;
    }
}

// Pins both directions at once: y grows upwards for drawing and for At, while the raw array starts
// with the top row.
TEST_F(RendererTest, OriginIsBottomLeft) {
    renderer.FillRect({0, 0, 200, 1}, Red);
    renderer.FillRect({0, 199, 10, 1}, Green);
    Image image = renderer.ReadPixels();
    // Raw rows run from the top: the rect at y = 0 is the last row.
    EXPECT_EQ(image.pixels[199 * 200 + 5], 0xFFFF0000u);
    // Index 5 is column 5 of the top row, where the rect at y = 199 was drawn. The word is ARGB,
    // so opaque green is FF 00 FF 00.
    EXPECT_EQ(image.pixels[5], 0xFF00FF00u);
    EXPECT_TRUE(Near(image.At(5, 0), Red));
    EXPECT_TRUE(Near(image.At(5, 1), Background));
    // Columns end at 199, so x = 200 is the first one outside and At throws for it rather than
    // reading on into the next row.
    EXPECT_THROW(image.At(200, 0), std::out_of_range);
}

// The circle reaches x = 150.3, so about 0.3 of pixel (150, 100) is covered, and the rect covers
// half of column 10. Both values fall between 0.15 and 0.85 when smoothed.
TEST_F(RendererTest, EdgesAreSmoothedAndCanBeHard) {
    // A pixel the circle's edge crosses gets partial coverage with smoothing, all-or-nothing without.
    for (bool smooth : {true, false}) {
        SCOPED_TRACE(smooth);
        renderer.SetAntiAliasing(smooth);
        renderer.BeginFrame(Background);
        renderer.FillCircle({100.f, 100.f}, 50.3f, Red);
        renderer.FillRect({10.5f, 160.f, 20.f, 20.f}, Red);  // left edge through the middle of column 10
        Image image = renderer.ReadPixels();
        for (float edge : {image.At(150, 100).r, image.At(10, 170).r}) {
            if (smooth) {
                EXPECT_GT(edge, 0.15f);
                EXPECT_LT(edge, 0.85f);
            } else {
                // Which way a hard edge falls is left open; only a value in between is wrong.
                EXPECT_TRUE(edge == 0.f || edge == 1.f) << edge;
            }
        }
    }
}

// Half-transparent red over black gives 0.5 when blended once. A second blend of the same pixel
// would give 0.5 + 0.5 * 0.5 = 0.75, far outside the tolerance.
TEST_F(RendererTest, TranslucentShapesBlendEachPixelOnce) {
    // Triangles of one shape share edges; a pixel on a shared edge must not be blended twice.
    renderer.FillRoundedRect({20.3f, 20.3f, 160.f, 160.f}, 40.f, Red.WithAlpha(0.5f));
    Image image = renderer.ReadPixels();
    Color expected{0.5f, 0.f, 0.f, 1.f};
    // From 40 to 160 in steps of 3 the probes stay well inside the rounded corners, so each one
    // must show full coverage.
    for (int i = 40; i <= 160; i += 3) {
        EXPECT_TRUE(Near(image.At(i, i), expected)) << i;          // along the fan's diagonals
        EXPECT_TRUE(Near(image.At(i, 100), expected)) << i;        // and across the middle
    }
}

TEST_F(RendererTest, AlphaBlendsOverWhatIsThere) {
    renderer.BeginFrame(Color::White());
    renderer.FillRect({0, 0, 100, 100}, Red.WithAlpha(0.5f));
    renderer.FillRect({50, 50, 100, 100}, Blue.WithAlpha(0.25f));
    // Red at 0.5 over white keeps r at 1 and halves the others to 0.5.
    EXPECT_TRUE(Near(At(25, 25), {1.f, 0.5f, 0.5f, 1.f}));
    // Blue at 0.25 over that result: r = 1 * 0.75, g = 0.5 * 0.75 = 0.375, b = 0.25 + 0.5 * 0.75 =
    // 0.625. The order of drawing matters here, as the blue goes over the red.
    EXPECT_TRUE(Near(At(75, 75), {0.75f, 0.375f, 0.625f, 1.f}));
    EXPECT_TRUE(Near(At(125, 125), {0.75f, 0.75f, 1.f, 1.f}));
}

TEST_F(RendererTest, ThickPolylineHasItsWidthThroughJoins) {
    // The last point lies half a pixel higher, so the middle point is a real join with a very
    // slight bend and not one straight line.
    const std::vector<Vector2> points = {{20, 100}, {100, 100}, {180, 100.5f}};
    for (LineJoin join : {LineJoin::Round, LineJoin::Miter}) {
        renderer.BeginFrame(Background);
        StrokeStyle style;
        style.width = 10.f;
        style.join = join;
        renderer.DrawPolyline(points, style, Red);
        Image image = renderer.ReadPixels();
        // Column 100 is the join, 40 and 160 are the middles of the two segments. With a width of
        // 10 the line spans about y = 95 to 105, so 96 and 104 are inside and 93 and 107 are clear
        // of the smoothed edge.
        for (int x : {40, 100, 160}) {
            SCOPED_TRACE(x);
            EXPECT_TRUE(Near(image.At(x, 100), Red));
            EXPECT_TRUE(Near(image.At(x, 96), Red));
            EXPECT_TRUE(Near(image.At(x, 104), Red));
            EXPECT_TRUE(Near(image.At(x, 93), Background));
            EXPECT_TRUE(Near(image.At(x, 107), Background));
        }
    }
}

// Half the width is 10, so the round cap at x = 50 reaches x = 40. The centre of pixel (42, 158)
// is 7.5 left and 8.5 up from the line's end, about 11.3 away, and stays empty where a square cap
// would fill it.
TEST_F(RendererTest, LineCapsRoundOrButt) {
    StrokeStyle style;
    style.width = 20.f;
    style.cap = LineCap::Round;
    const std::vector<Vector2> round = {{50, 150}, {150, 150}};
    const std::vector<Vector2> butt = {{50, 50}, {150, 50}};
    renderer.DrawPolyline(round, style, Red);
    style.cap = LineCap::Butt;
    renderer.DrawPolyline(butt, style, Red);
    Image image = renderer.ReadPixels();
    EXPECT_TRUE(Near(image.At(43, 150), Red));  // round cap reaches half the width past the end
    EXPECT_TRUE(Near(image.At(42, 158), Background));  // but not at the corner
    EXPECT_TRUE(Near(image.At(47, 50), Background));  // butt cap stops at the end
    // Just inside the butt end and 8.5 from the centre line, so the stroke has its full width
    // right up to the end.
    EXPECT_TRUE(Near(image.At(52, 58), Red));
}

TEST_F(RendererTest, GradientPolylineRunsFromFirstToLastColour) {
    const std::vector<Vector2> points = {{10, 100}, {100, 100}, {190, 100}};
    // One colour for each point. The middle one is the halfway mix, so the run is even over both
    // segments and x = 100 must read half red, half blue.
    const std::vector<Color> colors = {Red, Color::Lerp(Red, Blue, 0.5f), Blue};
    StrokeStyle style;
    style.width = 12.f;
    style.cap = LineCap::Butt;
    renderer.DrawPolyline(points, style, colors);
    Image image = renderer.ReadPixels();
    // The end probes sit a pixel or two inside the butt ends at 10 and 190. At the centre of
    // column 11 the run has gone 1.5 of 180 units, under one percent, so the colour is still
    // almost pure red.
    Color start = image.At(11, 100), middle = image.At(100, 100), end = image.At(188, 100);
    EXPECT_GT(start.r, 0.95f);
    EXPECT_LT(start.b, 0.05f);
    EXPECT_GT(end.b, 0.95f);
    EXPECT_LT(end.r, 0.05f);
    EXPECT_NEAR(middle.r, 0.5f, 0.03f);
    EXPECT_NEAR(middle.b, 0.5f, 0.03f);
}

TEST_F(RendererTest, MeshInterpolatesVertexColours) {
    const Vertex vertices[] = {{{0, 0}, Red, {}}, {{200, 0}, Green, {}}, {{0, 200}, Blue, {}}, {{200, 200}, Red, {}}};
    // Seven indices for four vertices: 0, 1, 2 is drawn, 1, 3, 9 points past the vertices and is
    // skipped as a whole, and the last 2 has no partners.
    const int indices[] = {0, 1, 2, 1, 3, 9, 2};  // second triangle has a bad index, the trailing one is dropped
    renderer.DrawMesh(vertices, indices);
    Image image = renderer.ReadPixels();
    Color c = image.At(66, 66);  // near the centroid: a third of each
    EXPECT_NEAR(c.r, 1.f / 3.f, 0.03f);
    EXPECT_NEAR(c.g, 1.f / 3.f, 0.03f);
    EXPECT_NEAR(c.b, 1.f / 3.f, 0.03f);
    // This point lies in the half that the skipped triangle's corner 3 belongs to, so colour here
    // would mean that a bad index still drew something.
    EXPECT_TRUE(Near(image.At(190, 190), Background));
}

// The software back end scans triangles that share an edge and whose colours lie on one plane as one shape; the
// pixels must be those of the triangles drawn one by one (up to rounding), and overlapping triangles stay apart.
TEST_F(RendererTest, TrianglesDrawnTogetherMatchTrianglesDrawnOneByOne) {
    // Four different colours with three different alphas, so a mistake in filtering or blending
    // the sprite shows in the byte comparison.
    const std::uint8_t rgba[] = {255, 0, 0, 255, 0, 255, 0, 200, 0, 0, 255, 255, 255, 255, 255, 128};
    TexturePtr texture = renderer.CreateTexture(2, 2, rgba);
    ASSERT_TRUE(texture);
    const Color half = Red.WithAlpha(0.5f);
    // The fourth corner for these is 0.2 + 0.9 - 0.6 = 0.5 in red, 0.1 + 0.8 - 0.3 = 0.6 in green,
    // 0.9 + 0.2 - 0.1 = 1 in blue and 1 + 0.5 - 1 = 0.5 in alpha, which is g3. All four channels
    // have to fit the plane, alpha included.
    const Color g0{0.2f, 0.1f, 0.9f, 1.f}, g1{0.6f, 0.3f, 0.1f, 1.f}, g2{0.9f, 0.8f, 0.2f, 0.5f};
    const Color g3{0.5f, 0.6f, 1.f, 0.5f};
    const Color offPlane{0.5f, 0.6f + 8.f / 255.f, 1.f, 0.5f};
    // Takes the corners in order around the quad and gives them the texture's corners. With the
    // indices 0, 1, 2 and 0, 2, 3 the two triangles share the edge from a to c.
    auto quad = [](Vector2 a, Vector2 b, Vector2 c, Vector2 d, Color ca, Color cb, Color cc, Color cd) {
        return std::vector<Vertex>{{a, ca, {0, 0}}, {b, cb, {1, 0}}, {c, cc, {1, 1}}, {d, cd, {0, 1}}};
    };
    struct Case {
        const char* name;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        const Texture* texture;
        int tolerance = 1;  // bytes; filtering rounds twice
    };
    // In the folded case the fourth corner lies on the same side of the shared edge as the second,
    // so the triangles overlap. There half red over white must blend twice, taking green from 0.5
    // on to 0.25; scanning the pair as one shape would leave it at 0.5.
    const std::vector<Case> cases = {
        {"translucent turned square",
         quad({100, 20}, {180.3f, 100}, {100, 180.6f}, {19.7f, 100}, half, half, half, half), {0, 1, 2, 0, 2, 3},
         nullptr},
        // g3 = g0 + g2 - g1 keeps the corners' colours on one plane; 8 levels more green takes the last one off it.
        {"planar gradient", quad({10, 10}, {190, 10}, {190, 190}, {10, 190}, g0, g1, g2, g3), {0, 1, 2, 0, 2, 3},
         nullptr},
        {"gradient just off the plane", quad({10, 10}, {190, 10}, {190, 190}, {10, 190}, g0, g1, g2, offPlane),
         {0, 1, 2, 0, 2, 3}, nullptr},
        {"fan of a translucent hexagon",
         {{{100, 100}, half, {}}, {{160, 100}, half, {}}, {{130, 152}, half, {}}, {{70, 152}, half, {}},
          {{40, 100}, half, {}}, {{70, 48}, half, {}}, {{130, 48}, half, {}}},
         {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 6, 0, 6, 1}, nullptr},
        {"folded back over itself", quad({20, 20}, {180, 20}, {100, 180}, {150, 60}, half, half, half, half),
         {0, 1, 2, 0, 2, 3}, nullptr},
        {"turned sprite", quad({100, 10}, {190, 100}, {100, 190}, {10, 100}, Color::White(), Color::White(),
                               Color::White(), Color::White()),
         {0, 1, 2, 0, 2, 3}, texture.get(), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        renderer.BeginFrame(Color::White());
        renderer.DrawMesh(c.vertices, c.indices, c.texture);
        Image together = renderer.ReadPixels();
        renderer.BeginFrame(Color::White());
        // The reference image: the same triangles in the same order, each in a DrawMesh call of
        // its own, so there is no neighbour to be joined with.
        for (size_t i = 0; i < c.indices.size(); i += 3)
            renderer.DrawMesh(c.vertices, std::span<const int>(c.indices).subspan(i, 3), c.texture);
        Image apart = renderer.ReadPixels();
        int worst = 0, drawn = 0;
        for (size_t i = 0; i < together.pixels.size(); ++i) {
            std::uint32_t p = together.pixels[i], q = apart.pixels[i];
            // Counts the pixels that are no longer white in the reference. The check on it below
            // keeps two blank images from passing as equal.
            drawn += q != 0xFFFFFFFFu;
            for (int shift = 0; shift < 32; shift += 8) {
                // The bytes become signed ints before subtracting, since an unsigned difference
                // would wrap round to a huge value. All four channels are compared, alpha too.
                int delta = static_cast<int>((p >> shift) & 255) - static_cast<int>((q >> shift) & 255);
                worst = std::max(worst, std::abs(delta));
            }
        }
        EXPECT_GT(drawn, 1000);
        EXPECT_LE(worst, c.tolerance);
    }
}

// The software back end fills smooth rounded rectangles itself; they must look like their outline's triangles and
// fringe: the same along the straight edges and inside, at most a third of a pixel's coverage off on the corners,
// whose true arcs the outline cuts into chords.
TEST_F(RendererTest, RoundedRectanglesLookLikeTheirOutlines) {
    // The clip is optional: only the case cut through a corner sets it, and the drawing helper
    // then pushes and pops it.
    struct Case {
        const char* name;
        Rect rect;
        float radius;
        Color color;
        std::optional<Rect> clip;
    };
    const Case cases[] = {
        {"opaque on fractional pixels", {20.3f, 30.7f, 140.2f, 90.45f}, 16.f, Red, {}},
        {"translucent on whole pixels", {40, 40, 100, 60}, 10.f, Green.WithAlpha(0.6f), {}},
        {"radius beyond half the height", {10.5f, 150.2f, 170.f, 30.f}, 40.f, Blue.WithAlpha(0.8f), {}},
        {"thin bar", {30.25f, 20.5f, 120.f, 1.5f}, 6.f, Color::White(), {}},
        {"clipped through a corner", {10.4f, 100.6f, 150.f, 90.f}, 12.f, Red.WithAlpha(0.7f), Rect{0, 95, 40, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The outline as the renderer cuts it: quarter circles of the segment count for the radius.
        Rect r = c.rect;
        // The radius cannot pass half the shorter side. For the 170 by 30 case a radius of 40
        // becomes 15, and for the bar 1.5 high a radius of 6 becomes 0.75. The corner zones below
        // rely on this limited value, not on the one in the table.
        float radius = std::min({c.radius, r.width * 0.5f, r.height * 0.5f});
        int quarter = std::max(2, Tessellator::CircleSegments(radius) / 4);
        // A quarter turn. The four arcs run counter-clockwise from bottom right through top right
        // and top left to bottom left, and the straight sides arise where the end of one arc is
        // joined to the start of the next, so their order must not change.
        const float h = Mathf::Pi * 0.5f;
        std::vector<Vector2> outline;
        Tessellator::AppendArc(outline, {r.XMax() - radius, r.y + radius}, {radius, radius}, -h, 0.f, quarter);
        Tessellator::AppendArc(outline, {r.XMax() - radius, r.YMax() - radius}, {radius, radius}, 0.f, h, quarter);
        Tessellator::AppendArc(outline, {r.x + radius, r.YMax() - radius}, {radius, radius}, h, 2.f * h, quarter);
        Tessellator::AppendArc(outline, {r.x + radius, r.y + radius}, {radius, radius}, 2.f * h, 3.f * h, quarter);
        // Both ways of filling go through the same clear, clip and read, so the fill itself is the
        // only difference between the two images. The clip has to come after BeginFrame and be
        // popped again to leave the stack as it was.
        auto draw = [&](auto fill) {
            renderer.BeginFrame(Background);
            if (c.clip) renderer.PushClip(*c.clip);
            fill();
            if (c.clip) renderer.PopClip();
            return renderer.ReadPixels();
        };
        Image fast = draw([&] { renderer.FillRoundedRect(c.rect, c.radius, c.color); });
        Image cut = draw([&] { renderer.FillPolygon(outline, c.color); });
        int drawn = 0, worstStraight = 0, worstCorner = 0;
        for (int y = 0; y < fast.height; ++y)
            for (int x = 0; x < fast.width; ++x) {
                // The first image is the renderer's own rounded fill, the second the polygon cut
                // from the outline above.
                std::uint32_t p = fast.Argb(x, y), q = cut.Argb(x, y);
                drawn += q != 0xFF000000u;
                int worst = 0;
                // Only the three colour bytes are compared; over an opaque background the alpha
                // byte stays full.
                for (int shift = 0; shift < 24; shift += 8)
                    worst = std::max(worst, std::abs(static_cast<int>((p >> shift) & 255) -
                                                     static_cast<int>((q >> shift) & 255)));
                // Within the corners' squares (and a pixel around) the arcs and their chords part.
                float px = x + 0.5f, py = y + 0.5f;
                // Tested at the pixel's centre. In the first case the left zone ends at 20.3 + 16
                // + 1.5 = 37.8 and the lower one at 30.7 + 16 + 1.5 = 48.2. A pixel must be in an
                // x zone and in a y zone to count as a corner, so the straight sides keep the
                // strict limit.
                bool corner = (px < r.x + radius + 1.5f || px > r.XMax() - radius - 1.5f) &&
                              (py < r.y + radius + 1.5f || py > r.YMax() - radius - 1.5f);
                (corner ? worstCorner : worstStraight) = std::max(corner ? worstCorner : worstStraight, worst);
            }
        EXPECT_GT(drawn, 100);
        EXPECT_LE(worstStraight, 2);
        // A third of the 255 steps is 85, the allowance for arc against chord; along the straight
        // parts only two steps of rounding are let through.
        EXPECT_LE(worstCorner, 85);
    }
}

// Feeds outlines and sizes that have no proper area or no finite position, then checks that a
// normal shape still comes out right and that an empty spot stayed empty.
TEST_F(RendererTest, DegenerateShapesAreSafe) {
    const float nan = std::nanf("");
    const std::vector<std::vector<Vector2>> outlines = {
        {},
        {{10, 10}},
        {{10, 10}, {50, 50}},
        {{10, 10}, {50, 10}, {90, 10}, {130, 10}},                   // collinear
        {{10, 10}, {10, 10}, {10, 10}},                              // one point repeated
        {{10, 10}, {100, 100}, {100, 10}, {10, 100}},                // self-crossing bow tie
        {{10, 10}, {nan, 50}, {100, 10}},                            // not a number
        {{1e30f, 1e30f}, {2e30f, 1e30f}, {1e30f, 2e30f}},             // far outside the screen
        {{20, 20}, {60, 20}, {60, 60}, {40, 30}, {20, 60}, {20, 20}},  // closing copy of the first point
    };
    StrokeStyle style;
    style.width = 6.f;
    for (const auto& outline : outlines) {
        renderer.FillPolygon(outline, Red);
        renderer.DrawPolyline(outline, style, Red);
        // Flipped after each outline, so neighbouring entries are stroked with opposite settings
        // and both the closed and the open path meet bad input.
        style.closed = !style.closed;
    }
    renderer.FillRect({10, 10, -5, 20}, Red);
    renderer.FillCircle({50, 50}, 0.f, Red);
    renderer.FillRoundedRect({10, 10, 4, 100}, 50.f, Green);  // radius larger than the rect
    renderer.DrawLine({100, 100}, {100, 100}, 10.f, Red);
    renderer.DrawLine({100, 100}, {150, 100}, 0.f, Red);
    Image image = renderer.ReadPixels();
    // The bar is only 4 wide, so its radius of 50 has to shrink to 2. This pixel is in the middle
    // of the bar and would be missing if the radius were taken as given.
    EXPECT_TRUE(Near(image.At(12, 50), Green));
    // None of the shapes above comes near this point, so any colour here has spilled from one of
    // them.
    EXPECT_TRUE(Near(image.At(100, 150), Background));
}

TEST(TessellatorTest, EarClippingCoversTheAreaOfAConcaveOutline) {
    // A comb: the triangles must add up to the outline's area, whatever the winding.
    std::vector<Vector2> comb = {{0, 0}, {100, 0}, {100, 60}};
    // Goes from right to left, so the top edge carries on from (100, 60). The first round cuts the
    // notch between x = 95 and x = 85 down to y = 20, and the last one leaves off at x = 5.
    for (int tooth = 4; tooth >= 0; --tooth) {
        float x = tooth * 20.f;
        comb.insert(comb.end(), {{x + 15, 60}, {x + 15, 20}, {x + 5, 20}, {x + 5, 60}});
    }
    comb.push_back({0, 60});
    for (bool reversed : {false, true}) {
        std::vector<Vector2> outline = comb;
        if (reversed) std::reverse(outline.begin(), outline.end());
        std::vector<int> indices;
        ASSERT_TRUE(Tessellator::Triangulate(outline, indices));
        // A simple outline of n points splits into n - 2 triangles. Here that is 3 + 5 * 4 + 1 =
        // 24 points, 22 triangles and 66 indices.
        ASSERT_EQ(indices.size(), (outline.size() - 2) * 3);
        float area = 0.f;
        for (size_t i = 0; i < indices.size(); i += 3) {
            Vector2 a = outline[indices[i]], b = outline[indices[i + 1]], c = outline[indices[i + 2]];
            // Half the cross product of two sides, taken without its sign so that the winding does
            // not matter. Triangles that overlapped or reached into a notch would push the sum
            // above the outline's area.
            area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
        }
        EXPECT_NEAR(area, std::fabs(Tessellator::SignedArea(outline)), 1e-2f);
        // The same area by hand: 6000 for the full block less five notches of 10 by 40, which is
        // 4000. It also checks SignedArea, which the line before relies on.
        EXPECT_NEAR(area, 100 * 60 - 5 * 10 * 40, 1e-2f);
    }
}

TEST_F(RendererTest, ClipLimitsDrawingAndNests) {
    renderer.PushClip({50, 50, 100, 100});
    renderer.PushClip({100, 0, 200, 200});  // narrows to x 100..150
    // A nested clip is the overlap of the new rect with the one in force: x from 100 to 150 of
    // both, y from 50 to 150 of the outer one.
    EXPECT_EQ(renderer.ClipRect(), (Rect{100, 50, 50, 100}));
    renderer.FillRect({0, 0, 200, 200}, Red);
    renderer.PopClip();
    // The inner clip is gone but the outer one holds again, so the circle, which reaches x = 30,
    // is cut off at x = 50.
    renderer.FillCircle({60, 60}, 30, Green);
    renderer.PopClip();
    // With the last clip popped there is no rect at all, which is not the same as an empty one.
    EXPECT_FALSE(renderer.ClipRect().has_value());
    renderer.FillRect({0, 190, 200, 10}, Blue);

    Image image = renderer.ReadPixels();
    EXPECT_TRUE(Near(image.At(120, 100), Red));
    EXPECT_TRUE(Near(image.At(99, 100), Background));
    EXPECT_TRUE(Near(image.At(151, 100), Background));
    EXPECT_TRUE(Near(image.At(120, 49), Background));
    EXPECT_TRUE(Near(image.At(55, 55), Green));
    EXPECT_TRUE(Near(image.At(45, 60), Background));  // the circle's left part is outside the outer clip
    EXPECT_TRUE(Near(image.At(5, 195), Blue));        // nothing clips after the last pop
    renderer.PopClip();                               // unbalanced: logged, no effect
}

TEST_F(RendererTest, DrawListSortsByLayerThenOrderThenSubmission) {
    struct Case {
        const char* name;
        // The first number of a key is the layer, the second the order within it. The order counts
        // only between equal layers, so {1, -5} lies above {0, 10}.
        DrawKey first, second;
        bool secondOnTop;
    };
    const Case cases[] = {
        {"higher order on top though submitted first", {0, 2}, {0, 1}, false},
        {"higher layer beats order", {1, -5}, {0, 10}, false},
        {"same key keeps submission order", {3, 3}, {3, 3}, true},
        {"higher order submitted later", {0, 1}, {0, 2}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        renderer.BeginFrame(Background);
        DrawList list;
        // Both shapes cover (100, 100), so the colour there tells which command ran last.
        list.Add(c.first, [](Renderer& r) { r.FillCircle({100, 100}, 40, Red); });
        list.Add(c.second, [](Renderer& r) { r.FillRect({60, 60, 80, 80}, Green); });
        list.Execute(renderer);
        // Execute empties the list, so the commands of one frame are not run again in the next.
        EXPECT_EQ(list.Count(), 0u);
        EXPECT_TRUE(Near(At(100, 100), c.secondOnTop ? Green : Red));
    }
}

TEST_F(RendererTest, DrawListClipsCommandsAndSurvivesAThrowingOne) {
    int errors = 0;
    // Counts by reference into the local variable, so the subscription is reset before the result
    // is checked and before the variable goes away.
    auto logged = Log::Subscribe([&](const LogEntry& e) { errors += e.level >= LogLevel::Error; });
    DrawList list;
    // Its key is the lowest, so it runs before the others and its leftover clip and exception both
    // fall ahead of them.
    list.Add({0, 0}, Rect{0, 0, 100, 200}, [](Renderer& r) {
        r.PushClip({0, 0, 50, 200});  // left pushed on purpose; the list restores the depth
        throw std::runtime_error("broken widget");
    });
    // If the clip of 50 left by the command before were still in force, the probe at x = 80 would
    // stay black. The command's own clip ends at x = 100, which keeps x = 120 empty though the
    // rect covers everything.
    list.Add({0, 1}, Rect{0, 0, 100, 200}, [](Renderer& r) { r.FillRect({0, 0, 200, 200}, Red); });
    // Added without a clip, so it must reach x = 175 whatever the commands before it had pushed.
    list.Add({0, 2}, [](Renderer& r) { r.FillRect({150, 0, 50, 50}, Green); });
    list.Execute(renderer);
    logged.Reset();
    EXPECT_GE(errors, 1);
    EXPECT_EQ(renderer.ClipDepth(), 0);
    EXPECT_TRUE(Near(At(80, 100), Red));
    EXPECT_TRUE(Near(At(120, 100), Background));
    EXPECT_TRUE(Near(At(175, 25), Green));
}

TEST_F(RendererTest, TexturesAreDrawnUprightTintedAndRotated) {
    // 2x2: top row red, green; bottom row blue, white.
    const std::uint8_t rgba[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    // Nearest filtering keeps each texel a flat square of 50 pixels, so the probes at 25 and 75
    // read pure colours.
    TexturePtr texture = renderer.CreateTexture(2, 2, rgba, TextureFilter::Nearest);
    ASSERT_TRUE(texture);
    renderer.DrawTexture(*texture, {0, 100, 100, 100});
    // The tint multiplies the texels, so an alpha of 0.5 over black turns the red texel into (0.5,
    // 0, 0).
    renderer.DrawTexture(*texture, {100, 100, 100, 100}, {1, 1, 1, 0.5f});
    renderer.DrawTexture(*texture, {0, 0, 100, 100}, Color::White(), 90.f);  // quarter turn counter-clockwise
    Image image = renderer.ReadPixels();
    EXPECT_TRUE(Near(image.At(25, 175), Red));
    EXPECT_TRUE(Near(image.At(75, 175), Green));
    EXPECT_TRUE(Near(image.At(25, 125), Blue));
    EXPECT_TRUE(Near(image.At(75, 125), Color::White()));
    EXPECT_TRUE(Near(image.At(125, 175), {0.5f, 0, 0, 1}));
    // After the turn the top-left texel sits bottom left, the top-right one top left.
    EXPECT_TRUE(Near(image.At(25, 25), Red));
    EXPECT_TRUE(Near(image.At(25, 75), Green));
    EXPECT_TRUE(Near(image.At(75, 25), Blue));
}

TEST_F(RendererTest, LinearTexturesBlendNeighboursAndKeepEdgesClean) {
    // A white texel next to transparent ones: filtering must not darken the visible edge.
    const std::uint8_t rgba[] = {255, 255, 255, 255, 0, 0, 0, 0};
    TexturePtr texture = renderer.CreateTexture(2, 1, rgba);
    renderer.BeginFrame(Color::White());
    renderer.DrawTexture(*texture, {0, 0, 200, 200}, Red);
    Image image = renderer.ReadPixels();
    Color middle = image.At(100, 100);
    EXPECT_NEAR(middle.g, 0.5f, 0.05f);  // half red over white: (1, 0.5, 0.5)
    EXPECT_NEAR(middle.r, 1.f, 0.02f);
    // Left of the first texel's centre, at x = 50, there is no other texel to mix with, so the
    // colour must be full right up to the border.
    EXPECT_TRUE(Near(image.At(10, 100), Red));
}

TEST_F(RendererTest, BadTexturesAreRefusedWithALogLine) {
    int errors = 0;
    auto logged = Log::Subscribe([&](const LogEntry& e) { errors += e.level == LogLevel::Error; });
    // A size of zero and a file that does not exist both give a null texture instead of an
    // exception, with one error line for each, hence the count of 2 below.
    EXPECT_EQ(renderer.CreateTexture(0, 4, nullptr), nullptr);
    EXPECT_EQ(renderer.LoadTexture("/nonexistent/woolvane/sprite.png"), nullptr);
    logged.Reset();
    EXPECT_EQ(errors, 2);
}

TEST_F(RendererTest, SavePngWritesAnImageThatLoadsBack) {
    // The process id in the name keeps test runs that go on side by side out of each other's
    // files.
    auto dir = std::filesystem::temp_directory_path() /
               ("woolvane-render-" + std::to_string(::getpid()) + "-" + std::to_string(std::rand()));
    std::filesystem::create_directories(dir);
    // Width and height differ, so swapping them on the way to the file would show in the size
    // checks.
    SoftwareRenderer wide(120, 80);
    wide.BeginFrame(Background);
    wide.FillRect({0, 0, 10, 10}, Red);
    std::string path = (dir / "frame.png").string();
    ASSERT_TRUE(wide.SavePng(path));

    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    EXPECT_EQ(loaded->w, 120);
    EXPECT_EQ(loaded->h, 80);
    TexturePtr back = renderer.TextureFromSurface(loaded, TextureFilter::Nearest);
    // Freed before the texture is drawn, so the texture has to hold pixels of its own and not
    // point into the surface.
    SDL_FreeSurface(loaded);
    ASSERT_TRUE(back);
    // Drawn at its own size, one texel to a pixel. A picture saved or loaded upside down would put
    // the red corner at y = 70 to 80 and leave (5, 5) black.
    renderer.DrawTexture(*back, {0, 0, 120, 80});
    EXPECT_TRUE(Near(At(5, 5), Red));
    EXPECT_TRUE(Near(At(15, 5), Background));

    // SavePng does not create folders; it reports the failure through its return value.
    EXPECT_FALSE(wide.SavePng((dir / "missing-folder" / "x.png").string()));
    std::filesystem::remove_all(dir);
}

// A frame is presented only when its drawing differs from the frame presented last.
struct FrameScene {
    // The defaults are the base frame. Each case of the test below copies it and changes one
    // thing, so a frame that goes unpresented points straight at what the comparison overlooked.
    Color clear = Background;
    bool smooth = true;
    Rect clip{0, 0, 200, 200};
    Rect panel{20, 20, 60, 40};
    Color panelColor = Red;
    std::vector<Vector2> line = {{10, 150}, {100, 160}, {190, 150}};
    // A plain pointer that owns nothing: the texture must be alive whenever the scene is drawn.
    // Null leaves the sprite out.
    const Texture* sprite = nullptr;
    Rect spriteRect{120, 20, 40, 40};
    bool ellipse = true;
};

// Equal scenes give the same calls with the same arguments in the same order, which the test below
// needs, as it expects the second of two equal frames to be held back. The smoothing is set on
// every call, so nothing depends on what the last case left behind.
void DrawFrameScene(Renderer& r, const FrameScene& s) {
    r.SetAntiAliasing(s.smooth);
    r.BeginFrame(s.clear);
    r.PushClip(s.clip);
    r.FillRoundedRect(s.panel, 6.f, s.panelColor);
    StrokeStyle style;
    style.width = 6.f;
    r.DrawPolyline(s.line, style, Green);
    if (s.sprite) r.DrawTexture(*s.sprite, s.spriteRect);
    if (s.ellipse) r.FillEllipse({100, 100}, {30, 10}, Blue);
    r.PopClip();
}

TEST_F(RendererTest, OnlyAFrameThatDrawsSomethingElseIsPresented) {
    const std::uint8_t redPixel[] = {255, 0, 0, 255}, greenPixel[] = {0, 255, 0, 255};
    TexturePtr red = renderer.CreateTexture(1, 1, redPixel, TextureFilter::Nearest);
    // Declared outside the cases so that the texture made inside a change outlives it and is still
    // there when the scene is drawn.
    TexturePtr green;
    FrameScene base;
    base.sprite = red.get();
    struct Case {
        const char* name;
        std::function<void(FrameScene&)> change;
    };
    const std::vector<Case> cases = {
        {"another panel colour", [](FrameScene& s) { s.panelColor = Blue; }},
        {"panel moved by a hundredth of a pixel", [](FrameScene& s) { s.panel.x += 0.01f; }},
        {"another clear colour", [](FrameScene& s) { s.clear = Color::White(); }},
        {"hard edges", [](FrameScene& s) { s.smooth = false; }},
        {"a narrower clip", [](FrameScene& s) { s.clip.width = 40; }},
        {"one more point on the line", [](FrameScene& s) { s.line.push_back({190, 120}); }},
        {"a call fewer", [](FrameScene& s) { s.ellipse = false; }},
        // Same size and place, maybe even the same address once the old one is gone: the serial tells them apart.
        {"another texture in the same place",
         [&](FrameScene& s) {
             green = renderer.CreateTexture(1, 1, greenPixel, TextureFilter::Nearest);
             s.sprite = green.get();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first base frame sets what the next is compared with, as the case before left its
        // changed frame presented. The second one is the same drawing and must be held back.
        DrawFrameScene(renderer, base);
        renderer.EndFrame();
        DrawFrameScene(renderer, base);
        EXPECT_FALSE(renderer.EndFrame()) << "the same drawing again";

        FrameScene changed = base;
        c.change(changed);
        DrawFrameScene(renderer, changed);
        EXPECT_TRUE(renderer.EndFrame());
        // A new renderer has no earlier frame to build on. Equal pixels therefore show that the
        // changed frame was drawn in full, with nothing of the base left in it.
        SoftwareRenderer fresh(200, 200);
        DrawFrameScene(fresh, changed);
        EXPECT_EQ(renderer.ReadPixels().pixels, fresh.ReadPixels().pixels) << "the changed frame as drawn anew";
    }
}

TEST_F(RendererTest, PixelsReadMidFrameAreThatFramesAndAnAbandonedFrameIsRedrawn) {
    renderer.FillRect({0, 0, 200, 200}, Red);
    // The first frame of a renderer has nothing to match and is presented.
    EXPECT_TRUE(renderer.EndFrame());

    // Read before the frame ends: its own drawing, not the frame on screen.
    renderer.BeginFrame(Background);
    renderer.FillRect({0, 0, 200, 200}, Blue);
    // Reading in mid-frame carries out the drawing so far, so from here on the target no longer
    // holds the red frame presented before.
    EXPECT_TRUE(Near(At(10, 10), Blue));
    // Started again without ending: the target holds that blue, so the red frame is drawn again.
    renderer.BeginFrame(Background);
    renderer.FillRect({0, 0, 200, 200}, Red);
    // The drawing equals the last presented frame, yet the result must be true; comparing the
    // calls alone would hold it back and leave blue in the target.
    EXPECT_TRUE(renderer.EndFrame());
    EXPECT_TRUE(Near(At(10, 10), Red));

    // Asked to (the window lost what it showed): the same frame is presented again.
    renderer.BeginFrame(Background);
    renderer.FillRect({0, 0, 200, 200}, Red);
    // Asked for after the drawing and before the end, it still applies to the frame in progress.
    // It holds for one frame only: the equal frame that follows is held back again.
    renderer.RedrawNextFrame();
    EXPECT_TRUE(renderer.EndFrame());
    renderer.BeginFrame(Background);
    renderer.FillRect({0, 0, 200, 200}, Red);
    EXPECT_FALSE(renderer.EndFrame());
}

TEST_F(RendererTest, ATextureDroppedMidFrameIsStillDrawn) {
    // Drawing reaches the back end when the frame ends; a texture released after it was drawn (or dropped from a
    // cache) must last until then.
    {
        const std::uint8_t green[] = {0, 255, 0, 255};
        TexturePtr texture = renderer.CreateTexture(1, 1, green, TextureFilter::Nearest);
        // The block's end drops the only TexturePtr this test has, while the drawing is still
        // waiting. From then on the renderer itself must keep the texture alive.
        renderer.DrawTexture(*texture, {50, 50, 100, 100});
    }
    const std::uint8_t red[] = {255, 0, 0, 255};
    // Red on purpose: if the waiting command kept just an address and this texture landed there,
    // the square would come out red instead of green.
    TexturePtr next = renderer.CreateTexture(1, 1, red, TextureFilter::Nearest);  // may take the freed memory
    // Room for a single text, so drawing the second one pushes the first out of the cache while
    // its drawing is still waiting.
    renderer.Texts().SetLimits(1, 1u << 20);
    TextStyle style{Fonts::Get(Fonts::Bold, 40), Color::White(), TextAlign::Left, TextVerticalAlign::Bottom, false};
    renderer.DrawText(style, "M", Vector2{10, 10});
    renderer.DrawText(style, "W", Vector2{10, 160});  // the cache now holds only this one
    EXPECT_EQ(renderer.Texts().Count(), 1u);
    Image image = renderer.ReadPixels();
    EXPECT_TRUE(Near(image.At(100, 100), Green));
    // Counts bright pixels in a square of 30 by 30 from the given corner. The text is white and
    // the square texture pure green, so red above 0.5 can only come from a letter.
    auto inked = [&](int x0, int y0) {
        int count = 0;
        for (int y = y0; y < y0 + 30; ++y)
            for (int x = x0; x < x0 + 30; ++x) count += image.At(x, y).r > 0.5f;
        return count;
    };
    EXPECT_GT(inked(10, 10), 50);
    EXPECT_GT(inked(10, 160), 50);
}

TEST(SdlWindowRendererTest, DrawsLikeTheSoftwareBackEnd) {
    // Needs a real display; with neither variable set the test is skipped rather than failed. The
    // same goes for a window that cannot be opened.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "no display";
    auto window = SdlWindowRenderer::Create(160, 120, "render test", false);
    if (!window) GTEST_SKIP() << "no window could be opened";
    SoftwareRenderer software(160, 120);
    // The same calls go to both back ends through the common base class, so any difference lies in
    // the back ends themselves.
    for (Renderer* r : {static_cast<Renderer*>(window.get()), static_cast<Renderer*>(&software)}) {
        r->BeginFrame(Background);
        r->FillRect({0, 0, 40, 20}, Red);
        r->FillCircle({100, 60}, 30, Green);
        r->PushClip({0, 100, 160, 20});
        r->FillRect({0, 0, 160, 120}, Blue);
        r->PopClip();
    }
    // Read before EndFrame, because SDL does not promise what the back buffer holds once it has
    // been presented.
    Image a = window->ReadPixels(), b = software.ReadPixels();
    window->EndFrame();
    ASSERT_EQ(a.width, 160);
    // One point each in the rect, the circle, the clipped band and the bare background. All lie
    // away from the edges, where the two back ends may smooth differently.
    for (Vector2 p : {Vector2{5, 5}, Vector2{100, 60}, Vector2{60, 110}, Vector2{60, 50}})
        EXPECT_TRUE(Near(a.At(p.x, p.y), b.At(p.x, p.y), 0.05f)) << p.x << "," << p.y;
}

TEST(SoftwareWindowRendererTest, PutsWhatItDrewOnTheWindowAndFollowsItsSize) {
    // Without a display, SDL's own window in memory (a window surface with nothing to show it).
    const bool display = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    // The hint is set only around the start of the video system and reset straight after, so it
    // picks the driver here without staying in force for later code.
    if (!display) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    const int video = SDL_InitSubSystem(SDL_INIT_VIDEO);
    if (!display) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (video != 0) GTEST_SKIP() << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("render test", 0, 0, 160, 120, SDL_WINDOW_RESIZABLE);
    if (!window) GTEST_SKIP() << SDL_GetError();
    {
        // Lives in a block of its own so that it is destroyed before the window it draws on.
        SoftwareWindowRenderer renderer(window);
        auto onWindow = [&] {
            // The window surface is asked for each time, since a resize makes the old one invalid.
            // The conversion gives a copy in the word layout of Image, which has to be freed here.
            SDL_Surface* shown = SDL_ConvertSurfaceFormat(SDL_GetWindowSurface(window), SDL_PIXELFORMAT_ARGB8888, 0);
            Image image;
            image.width = shown->w;
            image.height = shown->h;
            const auto* pixels = static_cast<const std::uint32_t*>(shown->pixels);
            // Rows are stepped by the pitch, which is in bytes and may be more than the width
            // times 4. They run from the top, as in an Image, so the two arrays can be compared
            // directly.
            for (int y = 0; y < shown->h; ++y)
                for (int x = 0; x < shown->w; ++x)
                    image.pixels.push_back(pixels[y * (shown->pitch / 4) + x] | 0xFF000000u);  // no alpha shown
            SDL_FreeSurface(shown);
            return image;
        };
        // First the size the window was made with, then a smaller one, for which the renderer has
        // to give up its old target.
        for (Vector2 size : {Vector2{160, 120}, Vector2{120, 90}}) {
            SCOPED_TRACE(size.x);
            SDL_SetWindowSize(window, static_cast<int>(size.x), static_cast<int>(size.y));
            // Lets SDL handle the resize before the frame begins, so that BeginFrame meets the new
            // size.
            SDL_PumpEvents();
            renderer.BeginFrame(Background);
            renderer.FillRect({0, 0, 40, 20}, Red);
            renderer.FillCircle({80, 60}, 30, Green.WithAlpha(0.5f));
            // Taken before the frame is presented; afterwards the window must show exactly these
            // pixels, the blended circle included.
            Image drawn = renderer.ReadPixels();
            ASSERT_TRUE(renderer.EndFrame());
            EXPECT_EQ(drawn.width, static_cast<int>(size.x));
            EXPECT_EQ(onWindow().pixels, drawn.pixels);
        }
    }
    SDL_DestroyWindow(window);
    // Balances the SDL_InitSubSystem call above, as SDL counts the starts of each subsystem.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
