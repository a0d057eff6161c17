/*
 * Exercises gradients, line renderers, particle systems and the rule that an unchanged scene is
 * not presented again, mostly by drawing into memory and reading pixels back. The fixture pairs a
 * 200 × 200 screen with a software renderer of the same size and a main camera that views the
 * plane z = 0 from z = -10. Tests set up components and then call PixelAt, which draws before it
 * reads, so a changed property shows in the next reading. Particle tests step time by hand through
 * Simulate, while the last test runs whole frames through the frame loop.
 */
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Gradient.h"
#include "engine/Graphics.h"
#include "engine/LineRenderer.h"
#include "engine/ParticleSystem.h"
#include "engine/FrameLoop.h"
#include "engine/Random.h"
#include "engine/Screen.h"
#include "engine/SoftwareRenderer.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/World.h"
#include "support/GameTest.h"

using namespace Engine;

namespace {

class WorldDrawingTest : public Woolvane::Testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Screen::SetSize(200, 200);
        // Must match the screen size above, since the tests use screen positions directly as pixel
        // indices.
        Graphics::SetRenderer(std::make_unique<SoftwareRenderer>(200, 200));
        auto* o = GameObject::Create("Main Camera");
        o->SetTag("MainCamera");
        o->GetTransform().SetLocalPosition({0, 0, -10});
        camera = o->AddComponent<Camera>();
        camera->SetOrthographicSize(5);  // 20 px per unit
        camera->SetBackgroundColor(Color::Black());
    }
    Color PixelAt(int x, int y) {
        Graphics::Render();
        return Graphics::Current()->ReadPixels().At(x, y);
    }
    Camera* camera = nullptr;
};

}  // namespace

TEST(GradientTest, BlendsOrStepsBetweenKeys) {
    Gradient g;
    g.SetKeys({{Color(1, 0, 0), 0.f}, {Color(0, 0, 1), 1.f}}, {{1.f, 0.f}, {0.f, 1.f}});
    Color mid = g.Evaluate(0.5f);
    EXPECT_NEAR(mid.r, 0.5f, 1e-5);
    EXPECT_NEAR(mid.b, 0.5f, 1e-5);
    EXPECT_NEAR(mid.a, 0.5f, 1e-5);
    // A time before the first key takes the first key's values instead of extrapolating: red with
    // alpha 1.
    EXPECT_EQ(g.Evaluate(-1.f), Color(1, 0, 0, 1));
    g.SetMode(Gradient::Mode::Fixed);
    // The single alpha key holds for the whole range, so the three results below all have alpha 1.
    g.SetKeys({{Color(1, 0, 0), 0.3f}, {Color(0, 1, 0), 0.6f}, {Color(0, 0, 1), 1.f}}, {{1.f, 0.f}});
    EXPECT_EQ(g.Evaluate(0.2f), Color(1, 0, 0, 1));
    EXPECT_EQ(g.Evaluate(0.45f), Color(0, 1, 0, 1));  // the key at or after t
    EXPECT_EQ(g.Evaluate(0.61f), Color(0, 0, 1, 1));
}

TEST_F(WorldDrawingTest, CameraDrawsALineRendererThroughItsProjection) {
    auto* line = GameObject::Create("rope")->AddComponent<LineRenderer>();
    line->SetPositions({{-2, 0, 0}, {2, 0, 0}});
    line->SetStartWidth(0.5f);
    line->SetEndWidth(0.5f);
    line->SetColors(Color(1, 0, 0), Color(1, 0, 0));
    // The world origin lands on the middle pixel. At 20 px per unit the 0.5 unit width covers y
    // from 95 to 105.
    Color centre = PixelAt(100, 100);
    EXPECT_GT(centre.r, 0.9f);
    EXPECT_LT(centre.g, 0.1f);
    EXPECT_LT(PixelAt(100, 110).r, 0.1f);  // 10 px above: outside the 10 px wide line
    EXPECT_LT(PixelAt(150, 100).r, 0.1f);  // beyond its end at x = 2 units (140 px)

    // Switched off or beyond the far plane: not drawn.
    camera->SetFarClipPlane(5);
    EXPECT_LT(PixelAt(100, 100).r, 0.1f);
    camera->SetFarClipPlane(100);
    line->SetEnabled(false);
    EXPECT_LT(PixelAt(100, 100).r, 0.1f);

    line->SetEnabled(true);
    auto rect = line->ScreenRect();
    ASSERT_TRUE(rect);
    // x = -2 units is 100 - 40 = 60 px and x = 2 is 140 px, hence 80 px of width. The line's
    // thickness adds nothing at its ends.
    EXPECT_NEAR(rect->x, 60.f, 1e-3);
    EXPECT_NEAR(rect->width, 80.f, 1e-3);
}

TEST_F(WorldDrawingTest, ParticlesEmitAgeAndCanBeRewritten) {
    Random::InitState(7);
    auto* o = GameObject::Create("fx");
    auto* fx = o->AddComponent<ParticleSystem>();
    // With no steady rate the burst at time 0 is the sole source, so the count is exactly 20.
    fx->rateOverTime = 0;
    fx->bursts = {{0.f, 20}};
    fx->startLifetime = {1.f, 1.f};
    fx->startSpeed = {0.f, 0.f};
    fx->looping = false;
    fx->duration = 1.f;
    EXPECT_TRUE(fx->IsPlaying());  // plays on awake
    fx->Simulate(0.1f);
    fx->Simulate(0.1f);
    EXPECT_EQ(fx->ParticleCount(), 20);

    std::vector<Particle> buffer(50);
    int n = fx->GetParticles(buffer.data(), 50);
    ASSERT_EQ(n, 20);
    // The step that emits a particle does not age it: the first Simulate creates it with 1 s left,
    // the second takes off 0.1 s.
    EXPECT_NEAR(buffer[0].remainingLifetime, 0.9f, 1e-5);
    buffer[0].position = {3, 4, 0};
    buffer[1].remainingLifetime = 0;  // written back dead: removed
    fx->SetParticles(buffer.data(), n);
    EXPECT_EQ(fx->ParticleCount(), 19);
    // The second argument caps the copy, so one of the 19 is returned. It is still the particle
    // moved above, as removing its neighbour kept it first.
    EXPECT_EQ(fx->GetParticles(buffer.data(), 1), 1);
    EXPECT_EQ(buffer[0].position, Vector3(3, 4, 0));

    fx->Simulate(1.f);  // every particle dies; a non-looping system then stops
    EXPECT_EQ(fx->ParticleCount(), 0);
    EXPECT_FALSE(fx->IsAlive());

    // Switching the object off and on again restarts a play-on-awake effect.
    o->SetActive(false);
    o->SetActive(true);
    // The burst at time 0 fires again, which shows that the effect's clock went back to the start.
    fx->Simulate(0.01f);
    EXPECT_EQ(fx->ParticleCount(), 20);
    fx->Stop(true);
    EXPECT_EQ(fx->ParticleCount(), 0);
    EXPECT_FALSE(fx->IsPlaying());
}

TEST_F(WorldDrawingTest, ParticleRateAndCapAndColourOverLife) {
    auto* fx = GameObject::Create("fx")->AddComponent<ParticleSystem>();
    fx->rateOverTime = 30;
    fx->maxParticles = 25;
    fx->startLifetime = {10.f, 10.f};
    fx->startSpeed = {0.f, 0.f};
    fx->startSize = {1.f, 1.f};
    for (int i = 0; i < 30; ++i) fx->Simulate(1.f / 60);  // half a second: 15 particles
    EXPECT_EQ(fx->ParticleCount(), 15);
    // One more second would bring the total to 45, but the cap holds it at 25. With lifetimes of
    // 10 s none has expired in the 1.5 s simulated.
    for (int i = 0; i < 60; ++i) fx->Simulate(1.f / 60);
    EXPECT_EQ(fx->ParticleCount(), 25);  // capped

    fx->useColorOverLifetime = true;
    fx->colorOverLifetime = Gradient(Color(0, 1, 0), Color(0, 1, 0));
    // Both ends of the start colour are white, so the green can come only from the gradient over
    // lifetime.
    fx->startColor = fx->startColorMax = Color::White();
    Color c = PixelAt(100, 100);  // all particles sit at the emitter
    EXPECT_GT(c.g, 0.9f);
    EXPECT_LT(c.r, 0.1f);
}

// Frames run as in the window: the engine sees by itself whether a frame draws anything new.
TEST_F(WorldDrawingTest, AStillSceneIsPresentedOnceAndAMovingOneEveryFrame) {
    struct Case {
        const char* name;
        float tweenSeconds;  // 0: nothing moves
        // The first frame showing a new rope counts even when nothing moves. At 60 frames per
        // second a 0.1 s tween spans six frames, the first of which is also the rope's first.
        int presentedIn30;   // frames presented of the first 30
        int presentedAfter;  // of the 30 after those
    };
    const std::vector<Case> cases = {
        {"still", 0.f, 1, 0},
        {"moving for a second", 1.f, 30, 30},
        {"moving for six frames", 0.1f, 6, 0},
    };
    Tweens::Install();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* o = GameObject::Create("rope");
        auto* line = o->AddComponent<LineRenderer>();
        // Positions are relative to the object, so the tween on its transform moves the drawn
        // line.
        line->SetUseWorldSpace(false);
        line->SetPositions({{-2, 0, 0}, {2, 0, 0}});
        line->SetStartWidth(0.5f);
        line->SetEndWidth(0.5f);
        if (c.tweenSeconds > 0.f) Tweens::LocalMove(o->GetTransform(), {0, 3, 0}, c.tweenSeconds);
        auto presented = [] {
            int count = 0;
            for (int i = 0; i < 30; ++i) {
                FrameLoop::RunFrame();
                Graphics::Render();
                // EndFrame's result is added up as 1 for a presented frame and 0 for a skipped
                // one.
                count += Graphics::Current()->EndFrame();
            }
            return count;
        };
        EXPECT_EQ(presented(), c.presentedIn30);
        EXPECT_EQ(presented(), c.presentedAfter);
        GameObject::Destroy(o);
        FrameLoop::RunFrame();
    }
    Tweens::Reset();
}
