// The manikin views drawn headless: each thread layer shows its palette colour where its band
// lies on the screen, an empty layer the bare body and a locked one its shell, hidden layers
// show grey and come back with a flash, and the shader view fills and empties layers knot by
// knot.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "gameplay/manikin/ManikinShadersConfig.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "gameplay/manikin/ExtraManikinLockedMaterial.h"
#include "kit/KnitCanvas.h"
#include "gameplay/render/KnitLayerRenderer.h"
#include "gameplay/render/ManikinBodyRenderer.h"
#include "gameplay/manikin/ManikinCollider.h"
#include "gameplay/manikin/ManikinCubes.h"
#include "gameplay/manikin/ManikinElements.h"
#include "gameplay/manikin/ManikinElementsShaderV3.h"
#include "gameplay/manikin/ManikinQuestionLayerMarks.h"
#include "gameplay/manikin/ManikinTemplates.h"
#include "gameplay/manikin/QuestionMaterialsConfig.h"
#include "ManikinViewsFixture.h"
#include "support/ManikinMoves.h"

namespace Woolvane {
namespace {

using Engine::Color;
using Engine::GameObject;

// Centre heights of the four layers in the figure's space (before the view's scale).
constexpr float LayerCentres[4] = {-0.52f, -0.28f, -0.04f, 0.2f};

class ManikinViewsTest : public ManikinViewsFixture {
protected:
    template <class View = ManikinElementsShaderV3>
    View* Make(std::vector<int32_t> colors, Engine::Vector3 at = {}, ManikinType type = ManikinType::Cap,
               RopeType rope = RopeType::Knit, ManikinViewKind kind = ManikinViewKind::ShaderV3) {
        GameObject* root = ManikinTemplates::Build(nullptr, type, rope, kind);
        root->GetTransform().SetLocalPosition(at);
        auto* manikin = root->GetComponent<View>();
        manikin->Setup(colors, palette, locked, nullptr);
        return manikin;
    }
    // The average colour of a box of pixels around the screen point of a figure-space point of
    // a manikin at the origin.
    Color Sample(const Engine::Image& image, float figureX, float figureY, int half = 5) const {
        const float ppu = Height / (2.f * camera->OrthographicSize());
        int cx = static_cast<int>(std::lround(Width * 0.5f + figureX * ManikinTemplates::ViewScale * ppu));
        int cy = static_cast<int>(std::lround(Height * 0.5f + figureY * ManikinTemplates::ViewScale * ppu));
        Color sum{0, 0, 0, 0};
        int n = 0;
        for (int y = cy - half; y <= cy + half; ++y) {
            for (int x = cx - half; x <= cx + half; ++x) {
                sum = sum + image.At(x, y);
                ++n;
            }
        }
        return sum * (1.f / static_cast<float>(n));
    }
    // The palette id whose hue is nearest (brightness set aside: yarn is shaded and lit).
    int NearestColorId(Color c) const {
        auto chroma = [](Color x) {
            float s = x.r + x.g + x.b + 1e-4f;
            return Engine::Vector3{x.r / s, x.g / s, x.b / s};
        };
        int best = -1;
        float bestDistance = 1e9f;
        for (int id = 0; id <= 8; ++id) {  // 9 is nearly white: as grey as the empty shell
            float d = (chroma(c) - chroma(palette->GetMaterial(id)->MainColor())).Magnitude();
            if (d < bestDistance) {
                bestDistance = d;
                best = id;
            }
        }
        return best;
    }
    ExtraManikinLockedMaterial locked;
};

TEST_F(ManikinViewsTest, EachLayerShowsItsColourAtItsPlace) {
    Make({1, 4, 6, 2});
    Engine::Image image = Render();
    MaybeSave("layers");
    const int expected[4] = {1, 4, 6, 2};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        for (float x : {-0.2f, 0.f, 0.2f}) EXPECT_EQ(NearestColorId(Sample(image, x, LayerCentres[k])), expected[k]);
    }
    // Beside the figure: the camera's background.
    Color outside = Sample(image, 0.75f, LayerCentres[1]);
    EXPECT_NEAR(outside.r, Background.r, 0.02f);
    EXPECT_NEAR(outside.g, Background.g, 0.02f);
}

TEST_F(ManikinViewsTest, EmptyLayersShowTheBareBodyAndLockedOnesTheirShells) {
    auto slate = std::make_shared<Engine::Material>("Woolvane/Locked");
    slate->SetMainColor({0.2f, 0.25f, 0.6f});
    locked.MaterialLayerLocked = slate;
    auto* manikin = Make({5, 0, -1, -1});
    Engine::Image image = Render();
    MaybeSave("shells");
    EXPECT_EQ(NearestColorId(Sample(image, 0.f, LayerCentres[0])), 5);
    // The empty slot: neither shell nor thread, the manikin's bare body shows (the felt of its
    // torso), nothing like the palette's grey.
    Color empty = Sample(image, -0.2f, LayerCentres[1]);
    Color grey = palette->GetMaterial(0)->MainColor();
    Color body = KnitCanvas::Shade(
        manikin->GetGameObject()->FindChild("View/Shake/Body")->GetComponent<ManikinBodyRenderer>()->Shape().felt, 0.8f);
    EXPECT_NEAR(empty.r, body.r, 0.03f);
    EXPECT_NEAR(empty.b, body.b, 0.03f);
    EXPECT_GT(std::fabs(empty.r - grey.r), 0.2f);
    // The locked slots: their own material; the shader view hides their thread.
    Color lockedPixel = Sample(image, -0.25f, LayerCentres[2], 2);
    EXPECT_GT(lockedPixel.b, lockedPixel.r + 0.2f);
    auto* layer = manikin->ManikinLayers()[2].Get();
    EXPECT_FALSE(layer->MeshRenderer()->Enabled());
    EXPECT_FALSE(manikin->ManikinLayers()[1].Get()->MeshRenderer()->Enabled());
    EXPECT_TRUE(manikin->ManikinLayers()[0].Get()->MeshRenderer()->Enabled());
}

TEST_F(ManikinViewsTest, CubeAndElementViewsShowLockedLayersAndHideOnlyEmptyOnes) {
    auto* cubes = Make<ManikinCubes>({3, 0, -1, -1}, {}, ManikinType::Cap, RopeType::Knit, ManikinViewKind::Cubes);
    std::vector<bool> active;
    for (auto& segment : cubes->Segments()) active.push_back(segment.Get()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(active, (std::vector<bool>{true, false, true, true}));

    auto* elements =
        Make<ManikinElements>({3, 0, -1, -1}, {3, 0, 0}, ManikinType::Cap, RopeType::Knit, ManikinViewKind::Elements);
    std::vector<bool> meshes;
    for (auto* mesh : elements->GetLayers()) meshes.push_back(mesh->GetGameObject()->ActiveSelf());
    EXPECT_EQ(meshes, (std::vector<bool>{true, false, true, true}));
    for (auto* element : elements->GetElements()) EXPECT_FALSE(element->GetGameObject()->ActiveSelf());
    int a = 0, b = 0;
    elements->GetIndexes(1, 2, a, b);
    EXPECT_EQ(a, elements->CornerIndexes()[1]);
    EXPECT_EQ(b, elements->CornerIndexes()[3]);
}

TEST_F(ManikinViewsTest, FillsAndEmptiesLayersKnotByKnot) {
    auto* manikin = Make({2, 2, 2, 2});
    auto layer = [&](int k) { return manikin->ManikinLayers()[static_cast<size_t>(k)].Get(); };
    const int c0 = layer(0)->KnotsCount();
    const int total = manikin->GetKnotsCountOnLayers(0, 3);
    EXPECT_GT(c0, 20);
    EXPECT_EQ(total, c0 + layer(1)->KnotsCount() + layer(2)->KnotsCount() + layer(3)->KnotsCount());

    // A value inside layer 1 empties layers 2 and 3 only.
    manikin->FillEmptyLayers(0, c0 + 3);
    EXPECT_EQ(layer(0)->CurrentFillValue(), c0);
    EXPECT_EQ(layer(1)->CurrentFillValue(), layer(1)->KnotsCount());
    EXPECT_EQ(layer(2)->CurrentFillValue(), 0);
    EXPECT_EQ(layer(3)->CurrentFillValue(), 0);

    Engine::Vector3 at;
    manikin->Fill(0, 0, at, false);
    EXPECT_EQ(layer(0)->CurrentFillValue(), 0);
    Engine::Vector3 first = manikin->ManikinLayers()[0].Get()->GetKnotsPos()->GetPositionOf(0);
    EXPECT_NEAR(at.x, first.x, 1e-5);
    EXPECT_NEAR(at.y, first.y, 1e-5);

    manikin->Fill(0, total, at, true);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(layer(k)->CurrentFillValue(), layer(k)->KnotsCount());
    Engine::Vector3 last = layer(3)->GetKnotsPos()->GetPositionOf(static_cast<float>(layer(3)->KnotsCount() - 1));
    EXPECT_NEAR(at.x, last.x, 1e-5);
    EXPECT_NEAR(at.y, last.y, 1e-5);
    EXPECT_FLOAT_EQ(layer(3)->FxScale(), 1.f);
    // The arrival pulse fades over 0.2 s.
    RunFrames(13);
    EXPECT_FLOAT_EQ(layer(3)->FxScale(), 0.f);
    EXPECT_FLOAT_EQ(layer(3)->CurrentMaterial()->GetFloat("_FX", -1.f), 0.f);

    // With everything emptied from layer 0, a half-filled first row shows thread on its left
    // part only (the first row is knitted from the left).
    manikin->FillEmptyLayers(0, 0);
    manikin->Fill(0, 4, at, false);
    Engine::Image image = Render();
    MaybeSave("partial");
    float rowY = LayerCentres[0] - 0.08f;
    EXPECT_EQ(NearestColorId(Sample(image, -0.33f, rowY, 2)), 2);
    EXPECT_EQ(NearestColorId(Sample(image, 0.25f, rowY, 2)), 0);
    EXPECT_EQ(NearestColorId(Sample(image, 0.f, LayerCentres[1], 3)), 0);
}

TEST_F(ManikinViewsTest, HiddenLayersShowGreyAndComeBackWithAFlash) {
    auto* manikin = Make({1, 6, 4, 4});
    QuestionMaterialsConfig* questions = ManikinTemplates::QuestionMaterials();
    auto materials = questions->CreateManikinMaterials(RopeType::Knit, manikin->QuestionHeightsConfig());
    EXPECT_FLOAT_EQ(materials[1]->GetFloat(QuestionMaterialsConfig::ColorLineHeightProperty), 0.5f);
    manikin->SetupQuestionLayers(std::vector<int32_t>{1, 0}, materials, questions->MaterialBaseLayer());

    Engine::Image hidden = Render();
    MaybeSave("hidden");
    auto* layer1 = manikin->ManikinLayers()[1].Get();
    EXPECT_TRUE(layer1->IsQuestionMaterial());
    Color grey = Sample(hidden, -0.25f, LayerCentres[1], 2);
    EXPECT_NEAR(grey.r, grey.b, 0.06f);  // no hue
    EXPECT_EQ(NearestColorId(Sample(hidden, 0.f, LayerCentres[2])), 4);
    auto marks = manikin->GetGameObject()->GetComponentsInChildren<ManikinQuestionLayerMarks>();
    ASSERT_EQ(marks.size(), 4u);
    EXPECT_TRUE(marks[0]->IsShown());
    EXPECT_TRUE(marks[1]->IsShown());
    EXPECT_FALSE(marks[2]->IsShown());

    // The move from the top: layer 1 (the new top run) is revealed, layer 0 stays hidden.
    auto* target = Make({0, 0, 0, 0}, {10, 0, 0});
    Testing::MoveTopRun(*manikin, *target);
    ASSERT_EQ(manikin->CurrentColors(), (std::vector<int32_t>{1, 6, 0, 0}));
    manikin->UpdateQuestionLayers(2);
    EXPECT_EQ(manikin->QuestionLayerIndexes(), (std::vector<int32_t>{0}));
    EXPECT_FALSE(marks[1]->IsShown());
    RunFrames(2);
    // Right after the swap back: the colour material with the flash at full strength.
    EXPECT_FALSE(layer1->IsQuestionMaterial());
    EXPECT_EQ(layer1->CurrentMaterial(), layer1->CachedColorMaterial());
    EXPECT_GT(layer1->CurrentMaterial()->GetFloat("_AddFX"), 0.8f);
    Color flash = Sample(Render(), -0.2f, LayerCentres[1], 2);
    EXPECT_GT(flash.r + flash.g, 1.5f);  // nearly white
    RunFrames(20);
    EXPECT_FLOAT_EQ(layer1->CurrentMaterial()->GetFloat("_AddFX"), 0.f);
    EXPECT_FLOAT_EQ(layer1->GetTransform().LocalScale().x, 1.f);
    EXPECT_EQ(NearestColorId(Sample(Render(), 0.f, LayerCentres[1])), 6);
    EXPECT_TRUE(manikin->ManikinLayers()[0].Get()->IsQuestionMaterial());
}

TEST_F(ManikinViewsTest, SelectionOutlinesEveryLayer) {
    auto* manikin = Make({3, 3, 0, 0});
    ManikinShadersConfig shaders{"Knit/Color", "Knit/ColorOutline", "Knit/Question", "Knit/QuestionOutline"};
    manikin->Setup(std::vector<int32_t>{3, 3, 0, 0}, palette, locked, &shaders);
    manikin->Select();
    for (auto& handle : manikin->ManikinLayers()) {
        auto material = handle.Get()->CurrentMaterial();
        EXPECT_EQ(material->Shader(), "Knit/ColorOutline");
        EXPECT_FLOAT_EQ(material->GetFloat("_OutlineWidth"), 1.f);
    }
    manikin->UnSelect();
    EXPECT_EQ(manikin->ManikinLayers()[0].Get()->CurrentMaterial()->Shader(), "Knit/Color");
    EXPECT_EQ(manikin->ManikinLayers()[0].Get()->CachedColorMaterial()->Shader(), "Knit/Color");
}

TEST_F(ManikinViewsTest, RopeOffsetsFollowTheTopColour) {
    auto* manikin = Make({1, 2, 0, 0});
    auto* offsets = manikin->GetGameObject()->GetComponent<ManikinCollider>();
    EXPECT_EQ(offsets->Manikin(), manikin);
    EXPECT_NEAR(offsets->RopeStartOffset().y, offsets->GetRopeStartOffset(1).y, 1e-6);
    // Both runs moved away: nothing on top.
    auto* twos = Make({0, 0, 0, 0}, {10, 0, 0});
    auto* ones = Make({0, 0, 0, 0}, {-10, 0, 0});
    const ManikinTransitionParam movedTwo = Testing::MoveTopRun(*manikin, *twos);
    const ManikinTransitionParam movedOne = Testing::MoveTopRun(*manikin, *ones);
    ASSERT_EQ(manikin->CurrentColors(), (std::vector<int32_t>{0, 0, 0, 0}));
    EXPECT_EQ(offsets->RopeStartOffset(), Engine::Vector3{});
    // Lists of two entries: the default end offset.
    offsets->SetRopeStartOffset({{0, 1, 0}, {0, 2, 0}});
    offsets->SetRopeEndOffset({{1, 1, 0}, {1, 2, 0}});
    offsets->SetDefaultRopeEndOffset({7, 7, 0});
    Testing::UndoMove(*manikin, *ones, movedOne);
    Testing::UndoMove(*manikin, *twos, movedTwo);
    ASSERT_EQ(manikin->CurrentColors(), (std::vector<int32_t>{1, 2, 0, 0}));
    EXPECT_EQ(offsets->RopeEndOffset(), (Engine::Vector3{7, 7, 0}));
    EXPECT_EQ(offsets->RopeStartOffset(), Engine::Vector3{});
}

TEST_F(ManikinViewsTest, LooksLikeKnittedFigures) {
    camera->SetOrthographicSize(2.6f);
    Make({1, 2, 3, 4}, {-0.65f, 1.2f, 0});
    Make({5, 6, 7, 8}, {0.65f, 1.2f, 0}, ManikinType::Bear, RopeType::Dots);
    Make({9, 9, 0, 0}, {-0.65f, -0.6f, 0}, ManikinType::Hat, RopeType::Cylinder);
    Make({2, 0, 0, 0}, {0.65f, -0.6f, 0}, ManikinType::Mitten, RopeType::Rope);
    MaybeSave("figures");
    // Every figure draws: no pixel column through a figure is all background.
    Engine::Image image = Render();
    int cx = Width / 2 - static_cast<int>(0.65f * Height / (2.f * 2.6f));
    int drawn = 0;
    for (int y = 0; y < Height; ++y) {
        Color c = image.At(cx, y);
        if (std::fabs(c.r - Background.r) > 0.05f || std::fabs(c.b - Background.b) > 0.05f) ++drawn;
    }
    EXPECT_GT(drawn, 200);
}

}  // namespace
}  // namespace Woolvane
