// Scoped subscriptions: a subscription ends with its holder, a moved one keeps the handler once,
// one that outlives its event ends quietly, and a handler may end its own subscription while
// the event runs. A widget event's subscriptions keep its run-time and set-up kinds apart. The
// log's subscribers end the same way.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/Event.h"
#include "engine/Log.h"
#include "engine/ui/UIEvent.h"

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

// A log listener held by a component-like owner: it hears lines while the owner lives, one that
// ends itself from inside a line hears no later one, and the others still hear that line.
TEST(EventTest, ALogSubscriberEndsWithItsHolderOrItself) {
    struct Holder {
        Engine::Subscription subscription;
    };
    std::vector<std::string> heard;
    std::vector<std::string> once;
    Engine::Subscription self;
    self = Engine::Log::Subscribe([&](const Engine::LogEntry& e) {
        once.push_back(e.text);
        self.Reset();
    });
    {
        Holder holder;
        holder.subscription = Engine::Log::Subscribe([&heard](const Engine::LogEntry& e) { heard.push_back(e.text); });
        Engine::Log::Debug("first");
        Engine::Log::Debug("second");
    }
    Engine::Log::Debug("third");  // the holder is gone, and its subscription with it
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(once, (std::vector<std::string>{"first"}));
    EXPECT_FALSE(self.Active());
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

// A widget event's run-time subscriptions go with RemoveAllListeners, its set-up ones stay, and
// either kind ends with its holder.
TEST(UIEventTest, RunTimeAndSetUpSubscriptionsEndTheirOwnWay) {
    Engine::UIEvent<int> click;
    int runTime = 0, setUp = 0;
    Engine::Subscription runTimeHeld = click.Subscribe([&](int v) { runTime += v; });
    Engine::Subscription setUpHeld = click.SubscribePersistent([&](int v) { setUp += v; });
    click.Invoke(1);
    click.RemoveAllListeners();
    click.Invoke(10);
    EXPECT_EQ(runTime, 1);
    EXPECT_EQ(setUp, 11);

    setUpHeld.Reset();
    runTimeHeld.Reset();  // its listener went already
    click.Invoke(100);
    EXPECT_EQ(setUp, 11);
    EXPECT_EQ(click.PersistentListenerCount(), 0u);
    EXPECT_EQ(click.ListenerCount(), 0u);
}

}  // namespace
