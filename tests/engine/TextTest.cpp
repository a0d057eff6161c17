/*
 * Measures, parses, draws and wraps text with a real font and checks the outcome by width, by run
 * and by pixel. The fixture loads one font and clears a small software render target; drawing
 * tests then read the image back and look for the bounding box of a colour. The parser tests need
 * neither font nor renderer and stand outside the fixture. Expected widths are taken from the font
 * itself, so the tests do not depend on exact glyph sizes.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/Font.h"
#include "engine/Log.h"
#include "engine/RichText.h"
#include "engine/SoftwareRenderer.h"
#include "engine/TextCache.h"
#include "engine/ui/Text.h"
#include "support/GameTest.h"

using namespace Engine;

namespace {

class TextTest : public Woolvane::Testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        font = Fonts::Get(Fonts::Regular, 24);
        // A fatal failure in SetUp makes the test framework skip the test body, so the tests can
        // use font without checking it for null.
        ASSERT_NE(font, nullptr) << "DejaVu fonts (fonts-dejavu-core) are needed";
        renderer.BeginFrame(Color::Black());
    }

    // Bounding box of pixels whose colour is close to the given one; width < 0 when none.
    Rect PixelsOf(Color color, float tolerance = 0.2f) {
        // Alpha is not compared, just the three colour channels, each of which must be within the
        // tolerance. Blended edge pixels mostly fall outside a tight one.
        Image image = renderer.ReadPixels();
        // The starting values are reversed so that the first match sets all four. If nothing
        // matches, x1 stays -1, which is the sign for "none" below.
        int x0 = INT_MAX, y0 = INT_MAX, x1 = -1, y1 = -1;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                Color c = image.At(x, y);
                if (std::fabs(c.r - color.r) < tolerance && std::fabs(c.g - color.g) < tolerance &&
                    std::fabs(c.b - color.b) < tolerance) {
                    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
                }
            }
        if (x1 < 0) return {0, 0, -1, -1};
        // The maxima are inclusive pixel positions, hence the + 1: columns 10 to 12 make a width
        // of 3.
        return {static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0 + 1),
                static_cast<float>(y1 - y0 + 1)};
    }

    Font* font = nullptr;
    SoftwareRenderer renderer{300, 200};
};

TEST_F(TextTest, MeasuresWidthAndLines) {
    EXPECT_GT(font->Measure("WWW").x, font->Measure("iii").x);
    EXPECT_GT(font->Measure("abc").x, font->Measure("ab").x);
    EXPECT_EQ(font->Measure("").x, 0.f);
    // The first line counts with its glyph height and a further line adds the line spacing. The
    // width is that of the widest line, here the second.
    Vector2 one = font->Measure("short"), two = font->Measure("short\na longer line");
    EXPECT_EQ(one.y, static_cast<float>(font->Height()));
    EXPECT_EQ(two.y, one.y + static_cast<float>(font->LineHeight()));
    EXPECT_EQ(two.x, font->Measure("a longer line").x);
    Font* bigger = Fonts::Get(Fonts::Regular, 48);
    ASSERT_NE(bigger, nullptr);
    // Twice the size should give about twice the width; 1.8 leaves room for glyph advances that do
    // not scale exactly.
    EXPECT_GT(bigger->Measure("ab").x, font->Measure("ab").x * 1.8f);
}

// The cases cover six and eight hex digits, nested tags, a quoted value and a tag left open. The
// width must equal the plain one exactly, so splitting the text into runs may not shift anything.
TEST_F(TextTest, ColourTagsTakeNoRoom) {
    const float plain = font->Measure("ab").x;
    for (const char* rich : {"<color=#ff0000>ab</color>", "<color=#FF000080>a</color>b",
                             "<color=#00ff00>a<color=#0000ff>b</color></color>", "<color=\"#123456\">ab"}) {
        SCOPED_TRACE(rich);
        EXPECT_EQ(font->Measure(rich).x, plain);
    }
    // Without rich text the tags are ordinary characters.
    EXPECT_GT(font->Measure("<color=#ff0000>ab</color>", false).x, plain);
}

TEST(RichTextTest, ParsesNestedColourRunsAndLines) {
    // Each change of colour starts a new run, giving a, b, c, d and e on the first line. The
    // closing tags work as a stack: after c the red of the outer tag returns, and after d no
    // colour is set.
    auto lines = RichText::Parse("a<color=#ff0000>b<color=#00ff0080>c</color>d</color>e\nf");
    ASSERT_EQ(lines.size(), 2u);
    const auto& runs = lines[0];
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0].text, "a");
    EXPECT_FALSE(runs[0].hasColor);
    EXPECT_EQ(runs[1].text, "b");
    EXPECT_EQ(runs[1].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(runs[2].text, "c");
    EXPECT_EQ(runs[2].color.g, 1.f);
    // The last two hex digits are the alpha: 80 is 128 of 255, about 0.502.
    EXPECT_NEAR(runs[2].color.a, 128.f / 255.f, 1e-6f);
    EXPECT_EQ(runs[3].color, (Color{1, 0, 0, 1}));  // back to the outer colour
    EXPECT_FALSE(runs[4].hasColor);
    ASSERT_EQ(lines[1].size(), 1u);
    EXPECT_EQ(lines[1][0].text, "f");
}

// A tag is removed only when it is complete and its colour is valid, as five digits are not. A
// closing tag is removed only if it closes such a tag, and otherwise stays visible.
TEST(RichTextTest, LeavesWhatIsNotAColourTagAsText) {
    struct Case {
        const char* text;
        const char* shown;
    };
    const Case cases[] = {
        {"<b>bold</b>", "<b>bold</b>"},
        {"<color=red>x</color>", "<color=red>x</color>"},  // only #hex colours; the stray close stays too
        {"<color=#12345>x", "<color=#12345>x"},        // bad hex
        {"a < b </color>", "a < b </color>"},          // nothing to close
        {"<color=#ff0000>open to the end", "open to the end"},
        {"<color=#ff0000", "<color=#ff0000"},
    };
    for (const Case& c : cases) EXPECT_EQ(RichText::Strip(c.text), c.shown) << c.text;
}

TEST_F(TextTest, DrawsInTheTextColourAndTagColours) {
    TextStyle style;
    style.font = font;
    style.color = {0, 0, 1, 1};
    renderer.DrawText(style, "Blue <color=#ff0000>RED</color> blue", Rect{10, 10, 280, 180});
    // The blue box reaches from the first word to the last, across the red one, because it bounds
    // both blue runs. That makes the two comparisons below a check of the order of the runs.
    Rect blue = PixelsOf({0, 0, 1, 1}), red = PixelsOf({1, 0, 0, 1});
    ASSERT_GT(blue.width, 0.f);
    ASSERT_GT(red.width, 0.f);
    EXPECT_GT(red.x, blue.x);           // "RED" comes after "Blue"
    EXPECT_LT(red.XMax(), blue.XMax());  // and before " blue"
    // y grows upwards, so the top of the box is at 10 + 180 = 190 and top-aligned text lies just
    // beneath it.
    EXPECT_GT(blue.YMax(), 150.f);      // top aligned in the box
    EXPECT_LE(blue.YMax(), 190.f);
    EXPECT_LT(PixelsOf({0, 1, 0, 1}).width, 0.f);  // nothing else was drawn
}

// The box spans x 20 to 280 and y 20 to 180. Left and top puts the text's centre at (20 + w / 2,
// 180 - h / 2), the middle case at (150, 100), and right and bottom at (280 - w / 2, 20 + h / 2).
TEST_F(TextTest, AlignsWithinTheBox) {
    const Rect box{20, 20, 260, 160};
    const Vector2 size = font->Measure("Wool");
    struct Case {
        TextAlign align;
        TextVerticalAlign vertical;
        Vector2 center;  // of the text's line box
    };
    const Case cases[] = {
        {TextAlign::Left, TextVerticalAlign::Top, {box.x + size.x / 2, box.YMax() - size.y / 2}},
        {TextAlign::Center, TextVerticalAlign::Middle, box.Center()},
        {TextAlign::Right, TextVerticalAlign::Bottom, {box.XMax() - size.x / 2, box.y + size.y / 2}},
    };
    for (const Case& c : cases) {
        // Starts each case on a black image; otherwise the ink of the previous one would widen the
        // measured box.
        renderer.BeginFrame(Color::Black());
        TextStyle style{font, Color::White(), c.align, c.vertical, true};
        renderer.DrawText(style, "Wool", box);
        // A tolerance of 0.5 counts pixels brighter than half, so the softened glyph edges are
        // partly included.
        Rect ink = PixelsOf(Color::White(), 0.5f);
        ASSERT_GT(ink.width, 0.f);
        // Glyph ink sits within the line box, a few pixels off its edges (side bearings, descender room).
        EXPECT_NEAR(ink.width, size.x, 4.f);
        EXPECT_NEAR(ink.Center().x, c.center.x, 3.f);
        EXPECT_NEAR(ink.Center().y, c.center.y, 5.f);
    }
}

TEST_F(TextTest, StaticLabelIsRenderedOnceAndTheCacheStaysBounded) {
    TextStyle style;
    style.font = font;
    renderer.DrawText(style, "Moves: <color=#ffcc00>12</color>", Vector2{10, 190});
    int renders = renderer.Texts().Renders();
    // One render for each of the two runs, "Moves: " and "12".
    EXPECT_EQ(renders, 2);
    for (int frame = 0; frame < 5; ++frame) {
        renderer.BeginFrame(Color::Black());
        style.color = frame % 2 ? Color::White() : Color{0, 1, 0, 1};  // colour changes do not re-render
        renderer.DrawText(style, "Moves: <color=#ffcc00>12</color>", Vector2{10, 190});
    }
    EXPECT_EQ(renderer.Texts().Renders(), renders);

    // Ten different strings against a limit of three entries: older ones have to make way as new
    // ones are drawn.
    renderer.Texts().SetLimits(3, 64u << 20);
    for (int i = 0; i < 10; ++i) renderer.DrawText(style, "Score " + std::to_string(i), Vector2{10, 100});
    EXPECT_LE(renderer.Texts().Count(), 3u);
    renderer.Texts().SetLimits(100, 1);  // a byte budget below one texture keeps only the newest
    // The new limits are applied inside SetLimits, since nothing is drawn in between. The newest
    // entry stays even though it is larger than the whole budget.
    EXPECT_EQ(renderer.Texts().Count(), 1u);
}

// Five lookups fail but four errors are expected, because asking again for the same missing font
// is silent. The path-like name, the unreadable file and the size of zero each add one.
TEST_F(TextTest, MissingFontIsReportedOnceAndDrawsNothing) {
    std::vector<std::string> errors;
    auto logged = Log::Subscribe([&](const LogEntry& e) {
        if (e.level == LogLevel::Error) errors.push_back(e.text);
    });
    EXPECT_EQ(Fonts::Get("NoSuchFontAnywhere", 20), nullptr);
    EXPECT_EQ(Fonts::Get("NoSuchFontAnywhere", 20), nullptr);
    EXPECT_EQ(Fonts::Get("../../etc/passwd", 20), nullptr);  // names are not paths
    Fonts::Register("Broken", "/nonexistent/woolvane/broken.ttf");
    EXPECT_EQ(Fonts::Get("Broken", 20), nullptr);
    EXPECT_EQ(Fonts::Get(Fonts::Regular, 0), nullptr);
    logged.Reset();
    EXPECT_EQ(errors.size(), 4u);

    TextStyle style;  // no font
    renderer.DrawText(style, "invisible", Rect{0, 0, 300, 200});
    // With this wide tolerance any pixel brighter than 0.1 in all three channels would be found.
    EXPECT_LT(PixelsOf(Color::White(), 0.9f).width, 0.f);
}

// Wrap returns the text with a line break in place of the space where a line is full. The extra 1
// on each width keeps a line that fits exactly from depending on rounding.
TEST_F(TextTest, WrappingBreaksAtSpacesToTheWidthAndKeepsParagraphsAndTags) {
    const float word = font->MeasureRun("wool");
    const float two = font->MeasureRun("wool wool");
    struct Case {
        const char* text;
        float width;
        bool rich;
        const char* expected;
    };
    const Case cases[] = {
        {"wool wool wool", two + 1, false, "wool wool\nwool"},
        {"wool wool wool", word + 1, false, "wool\nwool\nwool"},
        {"knitting", 1, false, "knitting"},  // a word wider than the line keeps its own line
        {"wool\n\nwool wool", two + 1, false, "wool\n\nwool wool"},
        {"<color=#FF0000>wool</color> wool", two + 1, true, "<color=#FF0000>wool</color> wool"},
    };
    // The tagged case fits on one line only if the tags take no width, and its tags must come back
    // unchanged.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Text::Wrap(*font, c.text, c.width, c.rich), c.expected);
    }
}

// These scripts have no spaces, so a line may end after any character that is not followed by a
// closing mark. Five characters at a width of three give 3 + 2.
TEST_F(TextTest, ChineseAndJapaneseBreakBetweenCharactersButNotBeforeClosingMarks) {
    const float three = font->MeasureRun("\u6BDB\u7CF8\u7DE8");  // 毛糸編
    EXPECT_EQ(Text::Wrap(*font, "\u6BDB\u7CF8\u7DE8\u307F\u7269", three + 1, false),
              "\u6BDB\u7CF8\u7DE8\n\u307F\u7269");
    // The full stop stays with the character before it.
    EXPECT_EQ(Text::Wrap(*font, "\u6BDB\u7CF8\u7DE8\u3002", three + 1, false), "\u6BDB\u7CF8\n\u7DE8\u3002");
    // Mixed text that fits as a whole stays on one line; the change of script does not force a
    // break.
    EXPECT_EQ(Text::Wrap(*font, "wool \u6BDB\u7CF8", font->MeasureRun("wool \u6BDB\u7CF8") + 1, false),
              "wool \u6BDB\u7CF8");
}

}  // namespace
