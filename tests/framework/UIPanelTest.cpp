/*
 * Starts a panel's Show and Hide routines and steps frames to follow its content object and the
 * alpha of its canvas group. Show switches the content on and starts the fade at once, and the
 * routine itself ends one frame later while the fade goes on as a tween. Each test gets a fresh
 * WinPanel on its own canvas.
 */
#include "framework/UIPanel.h"

#include <gtest/gtest.h>

#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Tween.h"
#include "UIPanelFixture.h"

namespace Woolvane {
namespace {

class UIPanelTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        canvas = MakeCanvas();
        panel = MakePanel(canvas->GetGameObject(), PanelId::WinPanel);
    }
    float Alpha() const { return panel->Cg()->Alpha(); }

    Engine::Canvas* canvas = nullptr;
    UIPanel* panel = nullptr;
};

TEST_F(UIPanelTest, ShowFadesTheGroupInOverTheFadeTime) {
    struct Case {
        float fadeTime;
        int frames;  // of 1/60 s after Show
        float alpha;
    };
    // The fade eases out (quadratic): half the time gives three quarters of the alpha.
    const Case cases[] = {
        {0.5f, 0, 0.f}, {0.5f, 15, 0.75f}, {0.5f, 29, 0.9989f}, {0.5f, 30, 1.f}, {0.5f, 60, 1.f},
        {1.f, 30, 0.75f}, {1.f, 60, 1.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fadeTime << " s, frame " << c.frames);
        // Drops the previous case's fade, which may be unfinished and would otherwise go on moving
        // the same group.
        Engine::Tweens::Reset();
        // Starting from full alpha lets the case with 0 frames prove that Show itself sets it to
        // 0.
        panel->Cg()->SetAlpha(1.f);
        panel->SetBackFadeOutTime(c.fadeTime);
        Engine::Routines::Start(panel->Show());
        EXPECT_TRUE(panel->Content()->ActiveSelf());
        RunFrames(c.frames);
        EXPECT_NEAR(Alpha(), c.alpha, 1e-3);
    }
}

TEST_F(UIPanelTest, ShowingAgainRestartsTheFade) {
    Engine::Routines::Start(panel->Show());
    RunFrames(15);
    EXPECT_NEAR(Alpha(), 0.75f, 1e-3);
    Engine::Routines::Start(panel->Show());
    EXPECT_EQ(Alpha(), 0.f);
    RunFrames(15);
    // Were the first fade still running, it would be at its 30th frame here and alpha would be
    // near 1.
    EXPECT_NEAR(Alpha(), 0.75f, 1e-3);  // the first fade no longer pushes it on
    RunFrames(15);
    EXPECT_NEAR(Alpha(), 1.f, 1e-4);
}

TEST_F(UIPanelTest, RoutinesSwitchTheContentAtOnceAndEndAFrameLater) {
    Engine::RoutineHandle show = Engine::Routines::Start(panel->Show());
    EXPECT_TRUE(panel->Content()->ActiveSelf());
    EXPECT_TRUE(Engine::Routines::IsRunning(show));
    RunFrames(1);
    EXPECT_FALSE(Engine::Routines::IsRunning(show));

    Engine::RoutineHandle hide = Engine::Routines::Start(panel->Hide());
    EXPECT_FALSE(panel->Content()->ActiveSelf());
    EXPECT_TRUE(panel->GetGameObject()->ActiveSelf());  // the panel's own object stays on
    EXPECT_TRUE(Engine::Routines::IsRunning(hide));
    RunFrames(1);
    EXPECT_FALSE(Engine::Routines::IsRunning(hide));
}

TEST_F(UIPanelTest, PanelWithoutGroupOnlySwitchesItsContent) {
    panel->SetCg(nullptr);
    Engine::Routines::Start(panel->Show());
    EXPECT_TRUE(panel->Content()->ActiveSelf());
    EXPECT_EQ(Engine::Tweens::ActiveCount(), 0);
}

TEST_F(UIPanelTest, FadeStopsQuietlyWhenThePanelIsDestroyed) {
    Engine::Routines::Start(panel->Show());
    RunFrames(5);
    Engine::GameObject::Destroy(panel->GetGameObject());
    // Runs past the end of the 30-frame fade, of which only 5 frames had passed when its target
    // went away.
    RunFrames(30);
    EXPECT_EQ(Engine::Tweens::ActiveCount(), 0);
}

}  // namespace
}  // namespace Woolvane
