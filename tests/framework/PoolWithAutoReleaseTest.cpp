#include "framework/PoolWithAutoRelease.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "support/GameTest.h"
#include "support/LogCapture.h"

namespace Woolvane {
namespace {

// Hands out its own object for a fixed time.
class Spark : public Engine::Component, public IPoolWithAutoReleaseEntry {
public:
    explicit Spark(float lifetime) : _lifetime(lifetime) {}
    float LifetimeDurationInSec() const override { return _lifetime; }
    Engine::GameObject* Content() const override { return GetGameObject(); }

private:
    float _lifetime;
};

class PoolWithAutoReleaseTest : public Testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        pool = Engine::GameObject::Create("Pool")->AddComponent<PoolWithAutoRelease>();
        pool->SetPrefab(ObjectTemplate("Spark", [this](Engine::GameObject* parent) {
            auto* object = Engine::GameObject::Create("Spark" + std::to_string(++built), parent);
            object->AddComponent<Spark>(0.5f);
            return object;
        }));
    }
    // Runs frames until that much game time has passed since the test began.
    static void RunUntil(double seconds) {
        while (Engine::Time::GameTime() < seconds - 1e-9) Engine::FrameLoop::RunFrame();
    }
    static std::string Name(Engine::GameObject* o) { return o ? o->Name() : "null"; }

    PoolWithAutoRelease* pool = nullptr;
    int built = 0;
};

TEST_F(PoolWithAutoReleaseTest, ObjectsComeBackWhenTheirLifetimeEnds) {
    struct Step {
        double at;         // game time of the Get
        const char* gets;  // the object handed out
    };
    // Lifetime 0.5 s. Spark1 goes out at 0 and 0.6, Spark2 at 0.2 and 0.8, Spark3 at 0.4.
    const Step steps[] = {
        {0.0, "Spark1"}, {0.2, "Spark2"}, {0.4, "Spark3"},
        {0.6, "Spark1"},  // back at 0.5
        {0.65, "Spark4"}, // Spark2 (back at 0.7) and Spark3 (0.9) are still out
        {0.8, "Spark2"},
        {1.0, "Spark3"},  // back at 0.9
        {1.0, "Spark5"},  // Spark1 is out until 1.1
        {1.2, "Spark1"}, {1.2, "Spark4"}, {1.2, "Spark6"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.at);
        RunUntil(step.at);
        EXPECT_EQ(Name(pool->Get()), step.gets);
    }
    EXPECT_EQ(built, 6);
}

TEST_F(PoolWithAutoReleaseTest, HandedOutObjectsAreNeitherSwitchedNorReset) {
    Engine::GameObject* first = pool->Get();
    first->SetActive(false);
    first->GetTransform().SetLocalPosition({3, 4, 0});
    RunUntil(0.55);
    EXPECT_EQ(pool->Get(), first);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_EQ(first->GetTransform().LocalPosition(), (Engine::Vector3{3, 4, 0}));
}

TEST_F(PoolWithAutoReleaseTest, ClearForgetsQueuedAndOutstandingObjects) {
    Engine::GameObject* first = pool->Get();
    RunUntil(0.55);
    Engine::GameObject* second = pool->Get();  // Spark1 again
    EXPECT_EQ(second, first);
    pool->Get();                                 // Spark2
    pool->Clear();
    EXPECT_EQ(pool->QueuedCount(), 0u);
    RunUntil(2.0);
    EXPECT_EQ(pool->QueuedCount(), 0u);  // the returns under way were cancelled
    EXPECT_EQ(Name(pool->Get()), "Spark3");
    EXPECT_NE(Engine::GameObject::Find("Spark1"), nullptr);  // objects stay in the scene
}

TEST_F(PoolWithAutoReleaseTest, DestroyedObjectsAreSkippedAndBadTemplatesRefused) {
    Engine::GameObject* first = pool->Get();
    RunUntil(0.55);
    Engine::GameObject::Destroy(first);
    Engine::FrameLoop::RunFrame();
    EXPECT_EQ(Name(pool->Get()), "Spark2");

    LogCapture log;
    pool->SetPrefab(ObjectTemplate(
        "Bare", [](Engine::GameObject* parent) { return Engine::GameObject::Create("Bare", parent); }));
    pool->Clear();
    EXPECT_EQ(pool->Get(), nullptr);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, {"Bare", "no pool entry"}));
    EXPECT_EQ(Engine::GameObject::Find("Bare"), nullptr);
}

}  // namespace
}  // namespace Woolvane
