// The coil: the share of its yarn ball shown for a fill, the eased and the instant target, the
// ball hidden with an empty coil, and the colour parts a suit gives it (one per piece that the
// ropes reach).
#include <gtest/gtest.h>

#include <vector>

#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "meta/MetaKnitFixture.h"
#include "meta/metaknit/BallOfThread.h"
#include "meta/metaknit/Coil.h"
#include "meta/metaknit/MetaSuit.h"

namespace Woolvane::Testing {
namespace {

class CoilTest : public MetaKnitFixture {
protected:
    Coil* MakeCoil() {
        auto* object = Engine::GameObject::Create("Coil");
        auto* coil = object->AddComponent<Coil>();
        coil->SetBallOfThread(Engine::GameObject::Create("Ball", object)->AddComponent<BallOfThread>());
        return coil;
    }
};

TEST_F(CoilTest, TheBallShowsItsFillsShareOfTheWoundLine) {
    const std::pair<float, int> cases[] = {{1.f, 3000}, {0.5f, 1500}, {1.f / 120.f, 25}, {0.f, 0}};
    auto* ball = Engine::GameObject::Create("Ball")->AddComponent<BallOfThread>();
    ASSERT_EQ(ball->Points().size(), 3000u);
    for (auto [fill, shown] : cases) {
        ball->SetFill(fill);
        ball->Update();
        EXPECT_EQ(ball->ShownPoints(), shown) << fill;
    }
}

TEST_F(CoilTest, TheFillEasesTowardsItsTargetAndAnEmptyCoilHidesTheBall) {
    Coil* coil = MakeCoil();
    coil->SetTargetPercent(1.7f, true);
    EXPECT_FLOAT_EQ(coil->FillPercent(), 1.f);
    coil->SetTargetPercent(0.5f, false);
    RunFrames(1);
    EXPECT_NEAR(coil->FillPercent(), 1.f - 0.5f / 6.f, 1e-4f);
    RunFrames(120);
    EXPECT_NEAR(coil->FillPercent(), 0.5f, 1e-3f);
    EXPECT_TRUE(coil->Ball()->GetGameObject()->ActiveSelf());
    coil->SetTargetPercent(0.f, true);
    EXPECT_FALSE(coil->Ball()->GetGameObject()->ActiveSelf());
    // One rope left still shows a little yarn.
    coil->SetTargetPercent(1.f / 120.f, true);
    EXPECT_TRUE(coil->Ball()->GetGameObject()->ActiveSelf());
    EXPECT_GE(coil->Ball()->Fill(), 1.f / 120.f);
}

TEST_F(CoilTest, TheColourPartsReachAsFarAsTheRopesKnit) {
    Saves::CurrencyRopes().SetValue(10);
    MetaKnitService* service = BuildService({SmallSuit("Tiny", 1), SmallSuit("Dear", 2)});
    service->EnterMode();
    MetaSuit* suit = service->CurrentSuit();
    ASSERT_NE(suit, nullptr);
    const Engine::Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    struct Case {
        int ropes;
        std::vector<ColorPart> parts;
    };
    const Case cases[] = {
        // 10 ropes finish the lower piece (3 loops) and reach the upper one with 7 left.
        {10, {{red, 10.f / 120.f}, {blue, 7.f / 120.f}}},
        // 2 ropes do not finish the lower piece.
        {2, {{red, 2.f / 120.f}}},
    };
    for (const Case& c : cases) {
        const std::vector<ColorPart> parts = suit->GetColorsForCoil(c.ropes, 120);
        ASSERT_EQ(parts.size(), c.parts.size()) << c.ropes;
        for (size_t i = 0; i < parts.size(); ++i) {
            EXPECT_EQ(parts[i].color, c.parts[i].color) << c.ropes << " " << i;
            EXPECT_NEAR(parts[i].length, c.parts[i].length, 1e-6f) << c.ropes << " " << i;
        }
    }
}

}  // namespace
}  // namespace Woolvane::Testing
