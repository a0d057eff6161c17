// The win effect played by its service: the whole sequence and the half second after it, a
// second play without StopFx in between, an effect that never reports its end, StopFx, and the
// background fade, which writes nothing once the effect is switched off.
#include <gtest/gtest.h>

#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/LineRenderer.h"
#include "engine/Time.h"
#include "support/GameTest.h"
#include "support/LogCapture.h"
#include "ui/win/WinFX.h"
#include "ui/win/WinFxService.h"

namespace Woolvane {
namespace {

class WinFxServiceTest : public Testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        fxObject = Engine::GameObject::Create("WinFX");
        fxObject->SetActive(false);
        fx = fxObject->AddComponent<WinFX>();
        service = Engine::GameObject::Create("WinFxService")->AddComponent<WinFxService>();
        service->SetWinFX(fx);
    }
    // Plays the effect; the seconds until the task completes (-1 when it did not within limit).
    double Play(double limit = 10) {
        const double start = Engine::Time::GameTime();
        Engine::Task<void> task = service->AsyncPlayFullFx();
        while (!task.IsDone()) {
            if (Engine::Time::GameTime() - start > limit) return -1;
            Engine::FrameLoop::RunFrame();
        }
        return Engine::Time::GameTime() - start;
    }

    Engine::GameObject* fxObject = nullptr;
    WinFX* fx = nullptr;
    WinFxService* service = nullptr;
};

constexpr double Frame = 1.0 / 60;
// 0.5 + 0.3 + 0.8 + WinFxTime (0.3), then 0.5.
constexpr double FullPlay = 2.4;

TEST_F(WinFxServiceTest, PlaysTheSequenceThenHalfASecond) {
    EXPECT_NEAR(Play(), FullPlay, 3 * Frame);
    EXPECT_TRUE(service->IsWinFxCompleted());
    EXPECT_TRUE(fxObject->ActiveSelf());
    service->StopFx();
    EXPECT_FALSE(fxObject->ActiveSelf());
}

// The effect left on by the first play starts afresh, so the second play ends as well.
TEST_F(WinFxServiceTest, ASecondPlayWithoutStopCompletes) {
    ASSERT_GT(Play(), 0);
    EXPECT_NEAR(Play(), FullPlay, 3 * Frame);
}

TEST_F(WinFxServiceTest, AnEffectThatNeverEndsIsGivenUp) {
    fx->SetWinFxTime(1000.f);
    LogCapture log;
    EXPECT_NEAR(Play(), WinFxService::MaxWaitSeconds + WinFxService::CompletedDelaySeconds, 3 * Frame);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, {"Win effect", "in time"}));
}

TEST_F(WinFxServiceTest, TheBackgroundFadeStopsWithTheEffectAndWritesNothingAfterIt) {
    auto* back = Engine::GameObject::Create("Back");
    back->SetTag(WinFX::BackTag);
    auto* renderer = back->AddComponent<Engine::LineRenderer>();
    fx->fadeIsEnabled = true;

    // Played to its end: the fade runs 1 -> 0 first, the sequence after it.
    ASSERT_NEAR(Play(), FullPlay + 0.2, 3 * Frame);
    EXPECT_FLOAT_EQ(renderer->GetMaterial().GetFloat("_Fade", -1.f), 0.f);
    service->StopFx();
    EXPECT_FLOAT_EQ(renderer->GetMaterial().GetFloat("_Fade", -1.f), 0.5f);

    // Switched off halfway through the fade: the background keeps what StopFx set.
    Engine::Task<void> task = service->AsyncPlayFullFx();
    for (int i = 0; i < 6; ++i) Engine::FrameLoop::RunFrame();
    const float halfway = fx->A();
    ASSERT_GT(halfway, 0.f);
    ASSERT_LT(halfway, 1.f);
    service->StopFx();
    for (int i = 0; i < 30; ++i) Engine::FrameLoop::RunFrame();
    EXPECT_FLOAT_EQ(renderer->GetMaterial().GetFloat("_Fade", -1.f), 0.5f);
    EXPECT_FLOAT_EQ(fx->A(), halfway);
}

}  // namespace
}  // namespace Woolvane
