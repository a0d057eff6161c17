/*
 * Feeds scripted frame times through the engine's frame loop and checks the average that
 * DeltaTimeService publishes, then its registration with the service locator. The fixture owns the
 * queue of frame times, and the clock it installs takes one from the front per frame. A test
 * therefore fills the queue first, runs that many frames and then reads the result.
 */
#include "framework/DeltaTimeService.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <vector>

#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "framework/ServiceLocator.h"
#include "support/GameTest.h"

namespace Woolvane {
namespace {

// Frame times given by the test, one per frame.
class ScriptedClock final : public Engine::Clock {
public:
    // The queue belongs to the fixture; the clock just points at it, so tests can refill it after
    // the clock is installed.
    explicit ScriptedClock(std::deque<double>* deltas) : _deltas(deltas) {}
    double NextDelta() override {
        // An empty queue falls back to 1/60 s, so extra frames still move time forward.
        double dt = _deltas->empty() ? 1.0 / 60.0 : _deltas->front();
        if (!_deltas->empty()) _deltas->pop_front();
        _elapsed += dt;
        return dt;
    }
    double RealtimeSinceStartup() const override { return _elapsed; }

private:
    std::deque<double>* _deltas;
    double _elapsed = 0.0;
};

class DeltaTimeServiceTest : public Testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Engine::FrameLoop::SetClock(std::make_unique<ScriptedClock>(&deltas));
    }
    std::deque<double> deltas;
};

TEST_F(DeltaTimeServiceTest, PublishesTheMeanOfTheWindowsShortestAndLongestFrame) {
    struct Case {
        const char* what;
        float sampleDuration;
        std::vector<double> frames;
        float published;  // after the last frame
    };
    // The published value is (shortest + longest) / 2, unless that exceeds 0.5 s. For 0.3 and 0.8
    // the mean is 0.55, so the frame's own 0.8 is published.
    const Case cases[] = {
        {"steady 16 ms", 1.f, {0.016, 0.016, 0.016}, 0.016f},
        {"one long frame publishes itself", 1.f, {2.0}, 2.f},
        {"mean of best and worst", 1.f, {0.01, 0.05, 0.03}, 0.03f},
        {"mean above half a second publishes the frame", 1.f, {0.3, 0.8}, 0.8f},
        {"mean of exactly half a second is kept", 5.f, {0.2, 0.8}, 0.5f},
        // 0.06 + 0.05 reaches the 0.1 s window: the next frame starts afresh and stands alone.
        {"a new window forgets the old extremes", 0.1f, {0.06, 0.05, 0.02}, 0.02f},
        {"without a reset the old extremes count", 1.f, {0.06, 0.05, 0.02}, 0.04f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a new world and service, so no extremes carry over from the case before.
        Engine::World::Reset();
        auto* object = Engine::GameObject::Create("DeltaTime");
        auto* service = object->AddComponent<DeltaTimeService>();
        // The default window is checked before the case replaces it.
        EXPECT_EQ(service->SampleDuration(), 1.f);
        service->SetSampleDuration(c.sampleDuration);
        deltas.assign(c.frames.begin(), c.frames.end());
        for (size_t i = 0; i < c.frames.size(); ++i) Engine::FrameLoop::RunFrame();
        EXPECT_FLOAT_EQ(service->AverageDeltaTime(), c.published);
    }
}

TEST_F(DeltaTimeServiceTest, LoadRegistersAndUnLoadUnregisters) {
    auto* service = Engine::GameObject::Create("DeltaTime")->AddComponent<DeltaTimeService>();
    EXPECT_EQ(service->AverageDeltaTime(), 0.f);
    service->Load();
    EXPECT_EQ(ServiceLocator::Resolve<DeltaTimeService>(), service);
    service->UnLoad();
    EXPECT_FALSE(ServiceLocator::IsRegistered<DeltaTimeService>());
}

}  // namespace
}  // namespace Woolvane
