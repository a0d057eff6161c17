// Scoped subscriptions: a subscription ends with its holder, a moved one keeps the handler once,
// one that outlives its event ends quietly, and a handler may end its own subscription while
// the event runs.
#include <gtest/gtest.h>

#include <utility>

#include "engine/Event.h"

namespace {

TEST(EventTest, ASubscriptionEndsWithItsHolderAndAMovedOneKeepsTheHandlerOnce) {
    Engine::Event<int> event;
    int sum = 0;
    {
        Engine::Subscription held = event.Subscribe([&](int v) { sum += v; });
        event.Invoke(1);
        Engine::Subscription moved = std::move(held);
        EXPECT_FALSE(held.Active());
        EXPECT_TRUE(moved.Active());
        event.Invoke(10);
    }
    event.Invoke(100);
    EXPECT_EQ(sum, 11);
    EXPECT_TRUE(event.Empty());
}

TEST(EventTest, ASubscriptionThatOutlivesItsEventEndsQuietly) {
    Engine::Subscription subscription;
    {
        Engine::Event<> event;
        subscription = event.Subscribe([] {});
        EXPECT_TRUE(subscription.Active());
    }
    EXPECT_FALSE(subscription.Active());
    subscription.Reset();  // nothing left to remove from
}

TEST(EventTest, AHandlerMayEndItsOwnSubscriptionWhileTheEventRuns) {
    Engine::Event<> event;
    int calls = 0;
    Engine::Subscription self;
    self = event.Subscribe([&] {
        ++calls;
        self.Reset();
    });
    Engine::Subscription other = event.Subscribe([&] { ++calls; });
    event.Invoke();
    event.Invoke();
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(event.Count(), 1u);
}

TEST(EventTest, ACopyOfAnEventHasItsOwnSubscriptions) {
    Engine::Event<> event;
    int calls = 0;
    Engine::Subscription subscription = event.Subscribe([&] { ++calls; });
    Engine::Event<> copy = event;
    subscription.Reset();
    copy.Invoke();
    event.Invoke();
    EXPECT_EQ(calls, 1);
}

}  // namespace
