// Knitting one piece: its loop count from the mesh's height, the rows it cuts from the mesh, the
// needle's run along a row (to the row's own end, also on rows shorter than a world unit), the
// jump of Fill, and a speed curve at zero.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/AnimationCurve.h"
#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/Transform.h"
#include "meta/metaknit/KnitMeshFilter.h"
#include "meta/metaknit/KnitSegmentRenderer.h"
#include "meta/metaknit/KnittingDraw2D.h"
#include "support/GameTest.h"

namespace Woolvane {
namespace {

using Engine::Vector3;

class KnittingDraw2DTest : public Testing::GameTest {
protected:
    // A rectangle of that size standing on y = 0, knitted at 0.1 a loop; its fan of two
    // triangles puts a third point (the diagonal) into every row.
    KnittingDraw2D* Piece(float width, float height) {
        auto* object = Engine::GameObject::Create("Piece");
        const float x = width * 0.5f;
        object->AddComponent<KnitMeshFilter>()->SetMesh(
            KnitMesh::FromConvexOutline({{-x, 0.f}, {x, 0.f}, {x, height}, {-x, height}}));
        object->AddComponent<KnitSegmentRenderer>()->SetSharedMaterial(std::make_shared<Engine::Material>());
        auto* needle = Engine::GameObject::Create("Needle", object);
        auto* drawing = needle->AddComponent<KnittingDraw2D>();
        drawing->SetLoopStepBase(0.1f);
        drawing->CalculateLoopsCountAndMinMax(false);
        return drawing;
    }
    static void RunSeconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.f) + 2; ++i) Engine::FrameLoop::RunFrame();
    }
};

TEST_F(KnittingDraw2DTest, ALoopCountsEveryStartedStepOfThePiecesHeight) {
    const std::pair<float, int> cases[] = {{1.0f, 11}, {0.25f, 3}, {0.15f, 2}, {0.05f, 1}};
    for (auto [height, loops] : cases) {
        EXPECT_EQ(Piece(0.4f, height)->LoopsCount(), loops) << height;
    }
}

TEST_F(KnittingDraw2DTest, TheNeedleRunsToTheEndOfARowShorterThanAWorldUnit) {
    KnittingDraw2D* drawing = Piece(0.4f, 0.25f);
    drawing->SetupSpeedCurve(Engine::AnimationCurve::Linear(0, 10, 1, 10), 120, 1);
    for (int row = 0; row < 2; ++row) {
        SCOPED_TRACE(row);
        drawing->Draw();
        ASSERT_EQ(drawing->Row().size(), 3u);
        EXPECT_LT(drawing->RowLength(), 0.5f);
        RunSeconds(drawing->LoopTime());
        ASSERT_FALSE(drawing->IsPlaying());
        const Vector3 needle = drawing->GetTransform().Position();
        EXPECT_NEAR(needle.x, drawing->Row().back().x, 0.002f);
        EXPECT_NEAR(needle.y, drawing->CutHeight(), 1e-5f);
    }
    // Rows run by turns: the second ends where the first began.
    EXPECT_NEAR(drawing->GetTransform().Position().x, -0.2f, 0.002f);
}

TEST_F(KnittingDraw2DTest, AStepOutsideTheRowGivesNoPosition) {
    const std::vector<Vector3> row{{0, 0, 0}, {0.3f, 0, 0}};
    float length = 0.f;
    const std::vector<float> diff = KnittingDraw2D::Recalculate(row, length);
    EXPECT_FLOAT_EQ(length, 0.3f);
    Vector3 at;
    ASSERT_TRUE(KnittingDraw2D::TryGetPositionFromDistance(row, diff, 0.15f, at));
    EXPECT_NEAR(at.x, 0.15f, 1e-6f);
    float none = 0.f;
    EXPECT_FALSE(KnittingDraw2D::TryGetPositionFromDistance({}, KnittingDraw2D::Recalculate({}, none), 0.1f, at));
    EXPECT_FALSE(KnittingDraw2D::TryGetPositionFromDistance({{1, 1, 0}}, {0, 0}, 0.1f, at));
    // A height that crosses no edge builds an empty row.
    EXPECT_TRUE(KnittingDraw2D::BuildRow({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 2}, 2.f).empty());
}

TEST_F(KnittingDraw2DTest, AFlatSpeedCurveAtZeroTakesTheDefaultLoopTime) {
    KnittingDraw2D* drawing = Piece(0.4f, 0.25f);
    drawing->SetupSpeedCurve(Engine::AnimationCurve::Linear(0, 0, 1, 0), 60, 1);
    drawing->Draw();
    EXPECT_FLOAT_EQ(drawing->LoopTime(), KnittingDraw2D::DefaultLoopTime);
    RunSeconds(KnittingDraw2D::DefaultLoopTime);
    EXPECT_FALSE(drawing->IsPlaying());
}

TEST_F(KnittingDraw2DTest, FillJumpsByThePiecesLoopsAtMostAndAPieceIsReadyAfterOneMoreRow) {
    KnittingDraw2D* drawing = Piece(0.4f, 0.25f);
    drawing->SetupSpeedCurve(Engine::AnimationCurve::Linear(0, 10, 1, 10), 120, 1);
    const float min = drawing->Min();
    drawing->Fill(50);
    EXPECT_NEAR(drawing->CutHeight(), min + 0.3f, 1e-5f);
    EXPECT_FALSE(drawing->IsReady());
    drawing->Draw();
    RunSeconds(drawing->LoopTime());
    EXPECT_TRUE(drawing->IsReady());
}

}  // namespace
}  // namespace Woolvane
