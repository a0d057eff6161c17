/*
 * Checks that the shipped thread colours can be told apart, and that palettes and rope materials
 * hand out the right material objects. The colour part turns each material's main colour into Lab,
 * optionally through a simulated colour blindness, and measures pairs with CIEDE2000. The palette
 * part covers the choice by rope skin and the matcap intensity rewritten on shared materials
 * whenever one is taken. The last part covers the pool of rope material copies, which can be used
 * only between Begin and End.
 */
#include "meta/colorschemes/ColorPalette.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "../framework/PrefsFixture.h"
#include "framework/Saves.h"
#include "meta/colorschemes/ColorPaletteGroup.h"
#include "meta/colorschemes/RopeMaterialConfig.h"
#include "support/LogCapture.h"

namespace Woolvane {
namespace {

// ---- how far apart two colours look -----------------------------------------------------------

using Vec3 = std::array<double, 3>;
using Matrix = std::array<Vec3, 3>;

// Undoes the sRGB curve, because the matrices below work on linear light. Near black the curve is
// a straight line; above 0.04045 it is a power, so 0.5 becomes about 0.214.
double Linear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

// Simulated dichromat vision (complete loss of one cone type), applied to linear RGB.
const Matrix kProtanopia = {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216},
                             {-0.003882, -0.048116, 1.051998}}};
// The coefficients of each row add up to about 1, as in the other two matrices, so white and greys
// stay as they are.
const Matrix kDeuteranopia = {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413},
                               {-0.011820, 0.042940, 0.968881}}};
const Matrix kTritanopia = {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602},
                             {0.004733, 0.691367, 0.303900}}};

// Goes from sRGB to linear RGB, through the vision matrix if there is one, then to XYZ and to CIE
// Lab. A null matrix means normal vision.
Vec3 Lab(Engine::Color color, const Matrix* vision) {
    Vec3 rgb = {Linear(color.r), Linear(color.g), Linear(color.b)};
    if (vision) {
        Vec3 seen{};
        for (int i = 0; i < 3; ++i) {
            double v = (*vision)[i][0] * rgb[0] + (*vision)[i][1] * rgb[1] + (*vision)[i][2] * rgb[2];
            // Some coefficients are negative or above 1, so a result can leave the displayable
            // range. Pure blue under protanopia gives a red of about -0.2, which becomes 0.
            seen[i] = std::clamp(v, 0.0, 1.0);
        }
        rgb = seen;
    }
    double x = 0.4124564 * rgb[0] + 0.3575761 * rgb[1] + 0.1804375 * rgb[2];
    double y = 0.2126729 * rgb[0] + 0.7151522 * rgb[1] + 0.0721750 * rgb[2];
    double z = 0.0193339 * rgb[0] + 0.1191920 * rgb[1] + 0.9503041 * rgb[2];
    // The cube root is too steep near zero, so a straight line replaces it there, and the two meet
    // at 216/24389. For black f is 16/116, which makes the lightness 116 * 16/116 - 16 = 0.
    auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
    // The divisors are the D65 white point; its Y is 1 and needs no division. White therefore has
    // a and b close to 0.
    double fx = f(x / 0.95047), fy = f(y), fz = f(z / 1.08883);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

// CIEDE2000 colour difference.
double DeltaE(const Vec3& p, const Vec3& q) {
    const double deg = std::numbers::pi / 180;
    double c1 = std::hypot(p[1], p[2]), c2 = std::hypot(q[1], q[2]), cb = (c1 + c2) / 2;
    // Stretches the a axis for weak colours: g is 0.5 for greys, which makes a 1.5 times as large,
    // and falls towards 0 for strong colours.
    double g = 0.5 * (1 - std::sqrt(std::pow(cb, 7) / (std::pow(cb, 7) + std::pow(25.0, 7))));
    double a1 = (1 + g) * p[1], a2 = (1 + g) * q[1];
    double c1p = std::hypot(a1, p[2]), c2p = std::hypot(a2, q[2]);
    auto hue = [&](double b, double a) {
        double h = std::atan2(b, a) / deg;
        // atan2 gives angles from -180 to 180; negative ones are moved up, so -90 becomes 270.
        return h < 0 ? h + 360 : h;
    };
    double h1 = hue(p[2], a1), h2 = hue(q[2], a2);
    double dl = q[0] - p[0], dc = c2p - c1p, dh = 0;
    // A grey has no hue, so the hue difference stays 0 when either chroma is 0.
    if (c1p * c2p != 0) {
        dh = h2 - h1;
        // Takes the short way round the circle: from 350 to 10 the plain difference is -340, which
        // becomes 20.
        if (dh > 180) dh -= 360;
        if (dh < -180) dh += 360;
    }
    double dH = 2 * std::sqrt(c1p * c2p) * std::sin(dh / 2 * deg);
    double lb = (p[0] + q[0]) / 2, cbp = (c1p + c2p) / 2, hb = h1 + h2;
    // The mean hue needs the same care: 350 and 10 are more than 180 apart and their sum is 360,
    // so the mean is (360 - 360) / 2 = 0 and not 180. If one colour is grey, the sum is used as it
    // is.
    if (c1p * c2p != 0) hb = std::fabs(h1 - h2) > 180 ? (h1 + h2 + (h1 + h2 < 360 ? 360 : -360)) / 2 : (h1 + h2) / 2;
    double t = 1 - 0.17 * std::cos((hb - 30) * deg) + 0.24 * std::cos(2 * hb * deg) +
               0.32 * std::cos((3 * hb + 6) * deg) - 0.20 * std::cos((4 * hb - 63) * deg);
    // This term is largest at a hue of 275, in the blues, and fades quickly on both sides. Through
    // rt it ties the chroma and hue differences together there.
    double dTheta = 30 * std::exp(-std::pow((hb - 275) / 25, 2));
    double rc = 2 * std::sqrt(std::pow(cbp, 7) / (std::pow(cbp, 7) + std::pow(25.0, 7)));
    double sl = 1 + 0.015 * std::pow(lb - 50, 2) / std::sqrt(20 + std::pow(lb - 50, 2));
    double sc = 1 + 0.045 * cbp, sh = 1 + 0.015 * cbp * t;
    double rt = -std::sin(2 * dTheta * deg) * rc;
    return std::sqrt(std::pow(dl / sl, 2) + std::pow(dc / sc, 2) + std::pow(dH / sh, 2) + rt * (dc / sc) * (dH / sh));
}

TEST(ColorDifferenceTest, KnownPairs) {
    // Reference pair of the CIEDE2000 test data (Sharma, Wu and Dalal): 2.0425.
    EXPECT_NEAR(DeltaE({50.0, 2.6772, -79.7751}, {50.0, 0.0, -82.7485}), 2.0425, 1e-4);
    Engine::Color red{1, 0, 0}, green{0, 1, 0};
    EXPECT_GT(DeltaE(Lab(red, nullptr), Lab(green, nullptr)), 50);
    EXPECT_LT(DeltaE(Lab(red, &kDeuteranopia), Lab(green, &kDeuteranopia)), 25);  // the classic confusion
}

// Every scheme's nine thread colours stay far apart for normal vision and for each kind of
// dichromacy, and the empty layer stays apart from all of them.
TEST(ColorPaletteGroupTest, ShippedThreadColoursAreEasyToTellApart) {
    // The capture starts before the load, so that warnings of the load are seen.
    LogCapture log;
    auto groups = ColorPaletteGroup::LoadAll();
    EXPECT_FALSE(log.Has(Engine::LogLevel::Warning, {}));
    ASSERT_GE(groups.size(), 3u);
    struct Vision {
        const char* name;
        const Matrix* matrix;
        double minimum;
    };
    // Simulated colour blindness removes one dimension of colour, so the limit there is 12 and not
    // 25.
    const Vision visions[] = {{"normal", nullptr, 25}, {"protanopia", &kProtanopia, 12},
                              {"deuteranopia", &kDeuteranopia, 12}, {"tritanopia", &kTritanopia, 12}};
    for (const auto& [name, group] : groups) {
        // The three skins select the three palettes of a group: Knit, NewDots and Other.
        for (int ropeSkin : {0, 4, 3}) {
            const ColorPalette& palette = group->GetColorPaletteByRopeSkin(ropeSkin);
            // Ten materials are the empty layer at id 0 and nine thread colours.
            ASSERT_EQ(palette.Materials().size(), 10u) << name;
            for (const Vision& vision : visions) {
                std::vector<Vec3> labs;
                for (const auto& m : palette.Materials()) labs.push_back(Lab(m->MainColor(), vision.matrix));
                for (size_t i = 0; i < labs.size(); ++i) {
                    // Starting at i + 1 compares each pair once, which makes 45 pairs for ten
                    // colours.
                    for (size_t j = i + 1; j < labs.size(); ++j) {
                        double minimum = i == 0 ? 10 : vision.minimum;  // id 0: the empty layer
                        EXPECT_GE(DeltaE(labs[i], labs[j]), minimum)
                            << name << ", " << vision.name << ": colour ids " << i << " and " << j;
                    }
                }
            }
        }
    }
}

// ---- palettes and rope materials ----------------------------------------------------------------

class ColorPaletteTest : public PrefsFixture {
protected:

    // Three materials with different intensities, so a value restored to the wrong material would
    // be noticed. The flag says whether the palette may rewrite them.
    static ColorPalette Palette(bool modify) {
        std::vector<std::shared_ptr<Engine::Material>> materials;
        for (float intensity : {0.3f, 0.5f, 0.7f}) {
            auto m = std::make_shared<Engine::Material>();
            m->SetFloat(ColorPalette::MatcapIntensityProperty, intensity);
            materials.push_back(m);
        }
        return ColorPalette(materials, modify);
    }
};

TEST_F(ColorPaletteTest, PaletteByRopeSkin) {
    // The three palettes have equal content, so the test tells them apart by address.
    ColorPaletteGroup group(Palette(true), Palette(true), Palette(true), UIColorPalette{});
    struct Case {
        int ropeSkin;
        const ColorPalette* expected;
    };
    // Knit, NewDots, Other by rope skin.
    const ColorPalette* knit = &group.GetColorPaletteByRopeSkin(0);
    const ColorPalette* newDots = &group.GetColorPaletteByRopeSkin(4);
    const ColorPalette* other = &group.GetColorPaletteByRopeSkin(3);
    EXPECT_NE(knit, newDots);
    EXPECT_NE(knit, other);
    EXPECT_NE(newDots, other);
    // Skins without a palette of their own, including the negative one, get Other.
    for (Case c : {Case{1, other}, Case{2, other}, Case{5, other}, Case{8, other}, Case{-1, other}}) {
        EXPECT_EQ(&group.GetColorPaletteByRopeSkin(c.ropeSkin), c.expected) << c.ropeSkin;
    }
}

TEST_F(ColorPaletteTest, MatcapIntensityFollowsTheRopeSkinOnEveryTake) {
    ColorPalette palette = Palette(true);
    const float authored[] = {0.3f, 0.5f, 0.7f};
    Saves::RopeSkin().SetValue(8);
    for (int id = 0; id < 3; ++id) {
        EXPECT_FLOAT_EQ(palette.GetMaterial(id)->GetFloat(ColorPalette::MatcapIntensityProperty), 0.1f);
    }
    // The materials hold 0.1 from the loop above, so the authored values can come back only if the
    // palette kept them apart from the materials.
    Saves::RopeSkin().SetValue(2);
    for (int id = 0; id < 3; ++id) {
        auto material = palette.GetMaterial(id);
        EXPECT_FLOAT_EQ(material->GetFloat(ColorPalette::MatcapIntensityProperty), authored[id]);
        EXPECT_EQ(material, palette.Materials()[static_cast<size_t>(id)]);  // the shared material itself
    }

    ColorPalette untouched = Palette(false);
    Saves::RopeSkin().SetValue(8);
    // With the flag off, skin 8 leaves the authored intensity alone.
    EXPECT_FLOAT_EQ(untouched.GetMaterial(2)->GetFloat(ColorPalette::MatcapIntensityProperty), 0.7f);
    EXPECT_THROW(palette.GetMaterial(3), std::out_of_range);
    EXPECT_THROW(palette.GetMaterial(-1), std::out_of_range);
}

TEST_F(ColorPaletteTest, RopeMaterialPoolCyclesOverFiveCopies) {
    auto rope = std::make_shared<Engine::Material>("Rope");
    auto overlay = std::make_shared<Engine::Material>("Overlay");
    RopeMaterialConfig config(rope, overlay);
    // Taking a material before Begin is an error of the caller and throws.
    EXPECT_THROW(config.GetRopeMaterial(Engine::Color::White()), std::logic_error);

    config.Begin();
    std::vector<std::shared_ptr<Engine::Material>> taken;
    // Six takes from a pool of five, each with its own red value, show which take coloured a copy
    // last.
    for (int i = 0; i < 6; ++i) taken.push_back(config.GetRopeMaterial(Engine::Color{0.1f * i, 0, 0}));
    for (int i = 0; i < 5; ++i) {
        EXPECT_NE(taken[static_cast<size_t>(i)], rope);
        for (int j = i + 1; j < 5; ++j) EXPECT_NE(taken[static_cast<size_t>(i)], taken[static_cast<size_t>(j)]);
    }
    EXPECT_EQ(taken[5], taken[0]);  // the sixth rope reuses and recolours the first copy
    // The sixth take has i = 5, so the red of the first copy is now 0.1 * 5 = 0.5.
    EXPECT_FLOAT_EQ(taken[0]->GetColor(RopeMaterialConfig::ColorProperty).r, 0.5f);
    EXPECT_FALSE(rope->HasColor(RopeMaterialConfig::ColorProperty));  // the asset is not changed

    auto first = config.GetOverlayRopeMaterial(Engine::Color{0, 1, 0});
    auto second = config.GetOverlayRopeMaterial(Engine::Color{0, 0, 1});
    // The overlay has a single copy, so the second call recolours the material that the first one
    // returned.
    EXPECT_EQ(first, second);
    EXPECT_NE(first, overlay);
    EXPECT_FLOAT_EQ(second->GetColor(RopeMaterialConfig::ColorProperty).b, 1.f);

    config.End();
    EXPECT_THROW(config.GetOverlayRopeMaterial(Engine::Color::White()), std::logic_error);
    config.Begin();  // a new session starts from the first copy again
    // The old copies are still held in taken, so a new material cannot land at the same address
    // and the comparison is reliable.
    EXPECT_NE(config.GetRopeMaterial(Engine::Color::White()), taken[0]);
}

TEST_F(ColorPaletteTest, ShippedRopeMaterialsLoad) {
    LogCapture log;
    RopeMaterialConfig config = RopeMaterialConfig::Load();
    EXPECT_FALSE(log.Has(Engine::LogLevel::Warning, {}));
    config.Begin();
    EXPECT_EQ(config.GetRopeMaterial(Engine::Color::White())->Shader(), "Woolvane/Rope");
}

}  // namespace
}  // namespace Woolvane
