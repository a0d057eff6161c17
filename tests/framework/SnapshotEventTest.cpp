// A subscription to a snapshot event (the stored values' change events) ends with its holder,
// a reset one is not called by a later raise, and one that outlives its event ends quietly.
#include "framework/SnapshotEvent.h"

#include <gtest/gtest.h>

#include <memory>

namespace Woolvane {
namespace {

TEST(SnapshotEventTest, ASubscriptionEndsWithItsHolderOrOnReset) {
    SnapshotEvent<int> changed;
    int scoped = 0, reset = 0;
    Engine::Subscription resetLater = changed.Subscribe([&](int v) { reset += v; });
    {
        Engine::Subscription held = changed.Subscribe([&](int v) { scoped += v; });
        changed.Invoke(1);
    }
    changed.Invoke(10);
    resetLater.Reset();
    changed.Invoke(100);
    EXPECT_EQ(scoped, 1);
    EXPECT_EQ(reset, 11);
    EXPECT_EQ(changed.Count(), 0u);
}

TEST(SnapshotEventTest, ASubscriptionThatOutlivesItsEventEndsQuietly) {
    Engine::Subscription subscription;
    {
        auto changed = std::make_unique<SnapshotEvent<>>();
        subscription = changed->Subscribe([] {});
        EXPECT_TRUE(subscription.Active());
    }
    EXPECT_FALSE(subscription.Active());
    subscription.Reset();
}

}  // namespace
}  // namespace Woolvane
