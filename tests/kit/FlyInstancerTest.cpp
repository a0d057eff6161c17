// Items that fly to a target: they arrive on it in their time, whatever the game's time scale,
// bounce it and are gone; without a target nothing flies.
#include <gtest/gtest.h>

#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "support/GameTest.h"
#include "kit/BounceExecutor.h"
#include "kit/FlyInstancer.h"
#include "kit/FlyItem.h"

namespace Woolvane {
namespace {

// Where an item stood when it went.
std::vector<Engine::Vector3> arrivals;
class ArrivalProbe : public Engine::Component {
public:
    void OnDestroy() override { arrivals.push_back(GetTransform().Position()); }
};

class FlyInstancerTest : public Testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        arrivals.clear();
        auto* from = Engine::GameObject::Create("From");
        from->GetTransform().SetPosition({-200, -300, 0});
        instancer = from->AddComponent<FlyInstancer>();
        instancer->n = 5;
        instancer->pref = [](Engine::GameObject* parent) {
            auto* item = Engine::GameObject::Create("Item", parent);
            item->AddComponent<FlyItem>();
            item->AddComponent<ArrivalProbe>();
            Engine::GameObject::Create("Body", item);
            return item;
        };
        target = Engine::GameObject::Create("Counter");
        target->GetTransform().SetPosition({150, 400, 0});
        bounce = target->AddComponent<BounceExecutor>();
        bounce->SetTarget(target);
    }
    static void RunSeconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.f); ++i) Engine::FrameLoop::RunFrame();
    }
    int ItemsInFlight() const { return instancer->GetGameObject()->ChildCount(); }

    FlyInstancer* instancer = nullptr;
    Engine::GameObject* target = nullptr;
    BounceExecutor* bounce = nullptr;
};

TEST_F(FlyInstancerTest, ItemsReachTheTargetAndBounceIt) {
    Engine::Time::SetTimeScale(0.f);  // a paused game does not hold the flight
    instancer->SetTarget(target);
    instancer->Fly();
    ASSERT_EQ(ItemsInFlight(), 5);

    // Halfway through the first item's flight it stands between its start and the target.
    RunSeconds(0.15f);
    auto* first = instancer->GetGameObject()->Child(4)->GetComponent<FlyItem>();
    const Engine::Vector3 at = first->GetTransform().Position();
    EXPECT_GT(at.x, -200.f);
    EXPECT_LT(at.x, 150.f);

    // The last starts 0.24 s after the first and flies 0.3 s.
    RunSeconds(0.45f);
    EXPECT_EQ(ItemsInFlight(), 0);
    ASSERT_EQ(arrivals.size(), 5u);
    for (const Engine::Vector3& p : arrivals) {
        EXPECT_NEAR(p.x, 150.f, 0.01f);
        EXPECT_NEAR(p.y, 400.f, 0.01f);
    }
    EXPECT_GT(target->GetTransform().LocalScale().x, 1.f);
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(target->GetTransform().LocalScale().x, 1.f);
}

TEST_F(FlyInstancerTest, NothingFliesWithoutATarget) {
    instancer->Fly();
    EXPECT_EQ(ItemsInFlight(), 0);
}

TEST_F(FlyInstancerTest, ABounceReturnsToFullSizeInAFifthOfASecondOfRealTime) {
    Engine::Time::SetTimeScale(0.f);
    Engine::FrameLoop::RunFrame();
    bounce->Bounce();
    Engine::FrameLoop::RunFrame();
    EXPECT_FLOAT_EQ(target->GetTransform().LocalScale().x, 1.5f);
    RunSeconds(0.2f);
    EXPECT_FLOAT_EQ(target->GetTransform().LocalScale().x, 1.f);
}

}  // namespace
}  // namespace Woolvane
