/*
 * Exercises the typed message channels: each message type has its own static handler list, which
 * Register and UnRegister change and Dispatch walks. Recorders and a free function write into one
 * shared log, so most tests just compare that log with the expected order of calls. Further tests
 * cover delegate equality, which UnRegister relies on to find an entry, shared reference records,
 * the MessageExt shortcuts and the resetting of all channels. The last test changes one channel
 * from several threads during dispatches. Because the channels are static, handlers must not
 * outlive the objects they point to.
 */
#include "framework/MessageManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/MessageChannels.h"
#include "framework/MessageExt.h"
#include "support/GameTest.h"

namespace Woolvane {
namespace {

struct Ping {
    static constexpr bool IsMessage = true;
    int value = 0;
    void ToJson(nlohmann::ordered_json& fields) const { fields["value"] = value; }
};

struct Pong {
    static constexpr bool IsMessage = true;
};

// With IsReferenceRecord set, handlers receive a shared pointer to the message instead of a const
// reference.
struct Move {
    static constexpr bool IsMessage = true;
    static constexpr bool IsReferenceRecord = true;
    int from = 0;
    void ToJson(nlohmann::ordered_json& fields) const { fields["from"] = from; }
};

using Log = std::vector<std::string>;

// A receiver that writes its name (and the value it got) into a shared log.
class Recorder : public IMessageHandler<Ping>, public IMessageHandler<Pong> {
public:
    Recorder(std::string name, Log* log) : _name(std::move(name)), _log(log) {}
    // Logs before running the callback, so whatever a nested dispatch writes comes after this
    // entry.
    void Handle(const Ping& m) override {
        _log->push_back(_name + std::to_string(m.value));
        if (onPing) onPing(m);
    }
    void Handle(const Pong&) override { _log->push_back(_name + "pong"); }
    // Has the same signature as Handle but is another member, so a delegate to it differs from one
    // to Handle on the same object.
    void Note(const Ping& m) { _log->push_back(_name + "note" + std::to_string(m.value)); }

    // Lets a test change the handler list, dispatch again or throw from the middle of a dispatch.
    std::function<void(const Ping&)> onPing;

private:
    std::string _name;
    Log* _log;
};

// A plain function cannot capture the fixture's log, so FreePing finds it through this pointer. It
// must be set before a Ping reaches FreePing.
Log* freeLog = nullptr;
void FreePing(const Ping& m) { freeLog->push_back("free" + std::to_string(m.value)); }
// Gives the equality test a second function with a matching signature.
void OtherFreePing(const Ping&) {}

// Channels of their own for counting enrolments: Unheard is only ever dispatched.
struct Late {
    static constexpr bool IsMessage = true;
};
struct Unheard {
    static constexpr bool IsMessage = true;
};

class MessageManagerTest : public Testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        freeLog = &log;
    }
    void TearDown() override {
        // The log goes away with the fixture, so the pointer is cleared first.
        freeLog = nullptr;
        GameTest::TearDown();
    }
    static void Send(int value) { MessageManager<Ping>::Dispatch(Ping{value}); }

    Log log;
    Recorder a{"A", &log}, b{"B", &log}, c{"C", &log};
};

TEST_F(MessageManagerTest, HandlersRunInRegistrationOrder) {
    Send(0);  // no handler: nothing happens
    EXPECT_TRUE(log.empty());

    MessageManager<Ping>::Register(&a);
    MessageManager<Ping>::Register(&b);
    MessageManager<Ping>::Register(&FreePing);
    MessageManager<Ping>::Register(&c);
    Send(1);
    EXPECT_EQ(log, (Log{"A1", "B1", "free1", "C1"}));
}

TEST_F(MessageManagerTest, DoubleRegistrationRunsTwiceAndEachUnRegisterRemovesOne) {
    MessageManager<Ping>::Register(&a);
    MessageManager<Ping>::Register(&a);
    Send(1);
    // Takes away one of the two entries, so message 2 still arrives once.
    MessageManager<Ping>::UnRegister(&a);
    Send(2);
    MessageManager<Ping>::UnRegister(&a);
    Send(3);
    MessageManager<Ping>::UnRegister(&a);  // none left: nothing happens
    Send(4);
    EXPECT_EQ(log, (Log{"A1", "A1", "A2"}));
}

TEST_F(MessageManagerTest, UnRegisterRemovesTheLastEqualEntry) {
    MessageManager<Ping>::Register(&a);
    MessageManager<Ping>::Register(&b);
    MessageManager<Ping>::Register(&a);
    // Removes the third entry and leaves A, B. Taking the first one instead would leave B, A and
    // reverse the log.
    MessageManager<Ping>::UnRegister(&a);
    Send(1);
    EXPECT_EQ(log, (Log{"A1", "B1"}));
}

TEST_F(MessageManagerTest, DispatchWorksOnTheListReadWhenItStarts) {
    MessageManager<Ping>::Register(&a);
    MessageManager<Ping>::Register(&b);
    a.onPing = [this](const Ping& m) {
        // Acts on message 1 alone, so message 2 shows the changed list without changing it again.
        if (m.value != 1) return;
        MessageManager<Ping>::UnRegister(&b);  // still called for this message
        MessageManager<Ping>::Register(&c);    // not called for this message
    };
    Send(1);
    Send(2);
    EXPECT_EQ(log, (Log{"A1", "B1", "A2", "C2"}));
}

TEST_F(MessageManagerTest, AHandlerThatUnRegistersItselfFinishesTheDispatch) {
    MessageManager<Ping>::Register(&a);
    MessageManager<Ping>::Register(&b);
    // Later messages skip A, but B still gets message 1: removing the running entry does not shift
    // the walk.
    a.onPing = [this](const Ping&) { MessageManager<Ping>::UnRegister(&a); };
    Send(1);
    Send(2);
    EXPECT_EQ(log, (Log{"A1", "B1", "B2"}));
}

TEST_F(MessageManagerTest, NestedDispatchRunsDepthFirst) {
    MessageManager<Ping>::Register(&a);
    MessageManager<Ping>::Register(&b);
    MessageManager<Pong>::Register(&c);
    a.onPing = [](const Ping& m) {
        // Ends the recursion: the nested Ping{2} reaches this callback again and returns here.
        if (m.value != 1) return;
        MessageManager<Pong>::Dispatch(Pong{});
        MessageManager<Ping>::Dispatch(Ping{2});
    };
    Send(1);
    // A's callback finishes both nested dispatches, Pong to C and then Ping 2 to A and B, before B
    // gets the original message.
    EXPECT_EQ(log, (Log{"A1", "Cpong", "A2", "B2", "B1"}));
}

TEST_F(MessageManagerTest, AThrowingHandlerEndsTheDispatchAndReachesTheSender) {
    MessageManager<Ping>::Register(&a);
    MessageManager<Ping>::Register(&b);
    a.onPing = [](const Ping& m) {
        if (m.value == 1) throw std::runtime_error("handler failed");
    };
    // The exception passes through Dispatch, so B does not receive message 1.
    EXPECT_THROW(Send(1), std::runtime_error);
    EXPECT_EQ(log, (Log{"A1"}));
    Send(2);  // the list is unchanged by the failure
    EXPECT_EQ(log, (Log{"A1", "A2", "B2"}));
}

TEST_F(MessageManagerTest, ChannelsOfDifferentTypesAreIndependent) {
    MessageManager<Pong>::Register(&a);
    // Nobody is registered for Ping yet; A listens on the Pong channel and hears nothing.
    Send(1);
    MessageManager<Ping>::Register(&b);
    MessageManager<Pong>::UnRegister(&b);  // not on this channel: nothing
    MessageManager<Pong>::Dispatch(Pong{});
    Send(2);
    EXPECT_EQ(log, (Log{"Apong", "B2"}));
}

TEST_F(MessageManagerTest, DelegatesAreEqualForTheSameTargetAndFunction) {
    using D = MessageDelegate<Ping>;
    // The two lambdas read the same, but each lambda expression has its own type, so they count as
    // different functions.
    auto lambda = [](const Ping&) {};
    auto otherLambda = [](const Ping&) {};
    // Their addresses serve as targets; the values are not used.
    int token = 0, otherToken = 0;
    struct Case {
        const char* what;
        D left, right;
        bool equal;
    };
    // Equality needs both the same target and the same function. Of(&a) is a short form for
    // binding the interface's Handle, so it equals the delegate spelled out in full.
    const Case cases[] = {
        {"same receiver", D::Of(&a), D::Of(&a), true},
        {"receiver and its Handle", D::Of(&a), D(&a, &IMessageHandler<Ping>::Handle), true},
        {"other receiver", D::Of(&a), D::Of(&b), false},
        {"same member", D(&a, &Recorder::Note), D(&a, &Recorder::Note), true},
        {"member of another object", D(&a, &Recorder::Note), D(&b, &Recorder::Note), false},
        {"other member of the object", D(&a, &Recorder::Note), D::Of(&a), false},
        {"same free function", D(&FreePing), D(&FreePing), true},
        {"other free function", D(&FreePing), D(&OtherFreePing), false},
        {"same lambda and target", D::Bind(&token, lambda), D::Bind(&token, lambda), true},
        {"same lambda, other target", D::Bind(&token, lambda), D::Bind(&otherToken, lambda), false},
        {"other lambda, same target", D::Bind(&token, lambda), D::Bind(&token, otherLambda), false},
    };
    for (const Case& k : cases) EXPECT_EQ(k.left == k.right, k.equal) << k.what;
}

TEST_F(MessageManagerTest, AnEqualDelegateBuiltAgainUnRegisters) {
    int token = 0;
    auto lambda = [this](const Ping& m) { log.push_back("lambda" + std::to_string(m.value)); };
    MessageManager<Ping>::Register(MessageDelegate<Ping>(&a, &Recorder::Note));
    MessageManager<Ping>::Register(MessageDelegate<Ping>::Bind(&token, lambda));
    MessageManager<Ping>::Register(&FreePing);
    Send(1);
    // A new delegate with the same target and function finds the entry, so callers need not keep
    // the one they registered.
    MessageManager<Ping>::UnRegister(MessageDelegate<Ping>(&a, &Recorder::Note));
    MessageManager<Ping>::UnRegister(MessageDelegate<Ping>::Bind(&token, lambda));
    MessageManager<Ping>::UnRegister(&FreePing);
    Send(2);
    EXPECT_EQ(log, (Log{"Anote1", "lambda1", "free1"}));
}

TEST_F(MessageManagerTest, AReferenceRecordReachesEveryHandlerAsTheSameInstance) {
    std::vector<std::shared_ptr<Move>> kept;
    int token = 0;
    // Keeps a reference to the instance as well as changing it, so the test can compare pointers
    // afterwards.
    auto keep = [&kept](const std::shared_ptr<Move>& m) {
        kept.push_back(m);
        m->from += 1;  // the next handler sees the change
    };
    // The two targets differ, which makes these separate entries although they share one function.
    MessageManager<Move>::Register(MessageDelegate<Move>::Bind(&token, keep));
    MessageManager<Move>::Register(MessageDelegate<Move>::Bind(&kept, keep));

    auto sent = std::make_shared<Move>(Move{5});
    MessageExt::DispatchMessage(this, sent);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0], sent);
    EXPECT_EQ(kept[1], sent);
    // Both handlers added 1 to the sender's own object: 5 + 1 + 1 = 7.
    EXPECT_EQ(sent->from, 7);

    // A shared pointer can be null, unlike a message passed by value, and Dispatch rejects that
    // with an exception.
    EXPECT_THROW(MessageManager<Move>::Dispatch(nullptr), std::invalid_argument);
}

// Implements a single handler interface, so MessageExt can work out the message type from it.
class PongOnly final : public IMessageHandler<Pong> {
public:
    void Handle(const Pong&) override { ++calls; }
    int calls = 0;
};

TEST_F(MessageManagerTest, MessageExtForwardsToTheChannels) {
    PongOnly pongs;
    MessageExt::RegisterHandler(&pongs);  // the message type follows from the one handler interface
    MessageExt::DispatchMessage(this, Pong{});
    MessageExt::UnRegisterHandler(&pongs);
    MessageExt::DispatchMessage(this, Pong{});
    EXPECT_EQ(pongs.calls, 1);

    // Recorder handles both Ping and Pong, so the type has to be named here.
    MessageExt::RegisterHandler<Ping>(&a);
    // The delegate form also takes the calling object as its first argument.
    MessageExt::RegisterHandler<Ping>(this, MessageDelegate<Ping>(&FreePing));
    MessageExt::DispatchMessage(this, Ping{1});
    MessageExt::UnRegisterHandler<Ping>(&a);
    MessageExt::UnRegisterHandler<Ping>(this, MessageDelegate<Ping>(&FreePing));
    MessageExt::DispatchMessage(this, Ping{2});
    EXPECT_EQ(log, (Log{"A1", "free1"}));
}

TEST_F(MessageManagerTest, ResetAllEmptiesEveryChannelThatHadAHandler) {
    MessageManager<Ping>::Register(&a);
    MessageManager<Ping>::Register(&FreePing);
    MessageManager<Pong>::Register(&b);
    // One call empties both channels, and with them the receiver and the free function on the Ping
    // channel.
    MessageChannels::ResetAll();
    Send(1);
    MessageManager<Pong>::Dispatch(Pong{});
    EXPECT_TRUE(log.empty());

    // The channels stay enrolled: what registers afterwards goes with the next reset too.
    MessageManager<Ping>::Register(&c);
    // C answers this message, which proves that the channel still works after a reset; the second
    // reset then silences it.
    Send(2);
    MessageChannels::ResetAll();
    Send(3);
    EXPECT_EQ(log, (Log{"C2"}));
}

TEST_F(MessageManagerTest, AChannelEnrolsOnceAtItsFirstHandler) {
    // Taken as a baseline, because tests run earlier in the same process may already have enrolled
    // channels.
    const size_t before = MessageChannels::Count();
    MessageManager<Unheard>::Dispatch(Unheard{});
    EXPECT_EQ(MessageChannels::Count(), before) << "a dispatch alone enrols nothing";

    int token = 0;
    // Kept in a variable so the same delegate can be taken off and put back below.
    const auto handler = MessageDelegate<Late>::Bind(&token, [](const Late&) {});
    MessageManager<Late>::Register(handler);
    const size_t enrolled = MessageChannels::Count();
    // At most one more rather than exactly one: when the test is repeated in one process, Late is
    // already enrolled.
    EXPECT_LE(enrolled, before + 1);
    // Each pass empties the channel and gives it a first handler again, the moment at which a
    // second enrolment could slip in.
    for (int i = 0; i < 3; ++i) {
        MessageManager<Late>::UnRegister(handler);
        MessageManager<Late>::Register(handler);
    }
    EXPECT_EQ(MessageChannels::Count(), enrolled) << "the channel is listed once however often handlers come";
}

// Threads register and unregister handlers of their own while the main thread dispatches.
// Every change must land (the compare-and-swap retries instead of losing one), and every
// dispatch must see a whole list: the handler registered before the threads start runs
// exactly once per dispatch.
TEST(MessageManagerConcurrencyTest, ChangesFromSeveralThreadsAreNeverLost) {
    // This test does not use the fixture, so it empties the channel itself, here and at the end.
    MessageManager<Ping>::Reset();
    constexpr int kThreads = 4;
    constexpr int kHandlersPerThread = 200;
    constexpr int kRounds = 5;

    std::atomic<int> steadyCalls{0};
    std::atomic<long> otherCalls{0};
    int steadyToken = 0;
    MessageManager<Ping>::Register(
        MessageDelegate<Ping>::Bind(&steadyToken, [&steadyCalls](const Ping&) { steadyCalls.fetch_add(1); }));

    // One token per handler gives 800 distinct addresses to serve as targets. The vector is sized
    // up front and not resized, so those addresses stay valid.
    std::vector<int> tokens(kThreads * kHandlersPerThread);
    // Relaxed order is enough, since nothing but the total is read from this counter.
    auto counting = [&otherCalls](const Ping&) { otherCalls.fetch_add(1, std::memory_order_relaxed); };
    // Rebuilds an equal delegate on demand, so adding and removing need no shared table. Thread 2
    // with i = 5 uses token 405.
    auto handlerOf = [&](int thread, int i) {
        return MessageDelegate<Ping>::Bind(&tokens[static_cast<size_t>(thread * kHandlersPerThread + i)], counting);
    };

    std::atomic<int> finished{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The thread number is captured by value because the loop variable changes while the
        // threads run; the rest outlives the join and can go by reference.
        threads.emplace_back([&, t] {
            for (int round = 0; round < kRounds; ++round) {
                for (int i = 0; i < kHandlersPerThread; ++i) MessageManager<Ping>::Register(handlerOf(t, i));
                // The last round skips the removal, so each thread leaves its 200 handlers in
                // place.
                if (round + 1 < kRounds)
                    for (int i = 0; i < kHandlersPerThread; ++i) MessageManager<Ping>::UnRegister(handlerOf(t, i));
            }
            finished.fetch_add(1);
        });
    }

    int dispatches = 0;
    // Dispatches keep overlapping the changes until each thread has reported its end.
    while (finished.load() < kThreads) {
        MessageManager<Ping>::Dispatch(Ping{dispatches});
        ++dispatches;
        // Compared after each dispatch, so a steady handler that was missed or called twice fails
        // at once, not just in the final sum.
        EXPECT_EQ(steadyCalls.load(), dispatches);
    }
    // The main thread alone dispatches, and from here on the list holds still, so exact counts can
    // be expected.
    for (auto& t : threads) t.join();

    // Each thread's last round stays registered: the steady handler plus all of those.
    otherCalls = 0;
    MessageManager<Ping>::Dispatch(Ping{});
    // 4 threads with 200 handlers each give 800 calls from a single dispatch; a lost registration
    // would make it fewer.
    EXPECT_EQ(otherCalls.load(), kThreads * kHandlersPerThread);

    // And concurrent removal leaves only the steady handler.
    threads.clear();
    // Each thread removes its own handlers, so the removals compete for the list but not for the
    // same entries.
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kHandlersPerThread; ++i) MessageManager<Ping>::UnRegister(handlerOf(t, i));
        });
    for (auto& t : threads) t.join();
    // Both counters restart at zero, so the next dispatch is measured alone.
    otherCalls = 0;
    steadyCalls = 0;
    MessageManager<Ping>::Dispatch(Ping{});
    EXPECT_EQ(otherCalls.load(), 0);
    EXPECT_EQ(steadyCalls.load(), 1);
    // The handlers point at local counters and tokens, so they must leave the static channel
    // before this function returns.
    MessageManager<Ping>::Reset();
}

}  // namespace
}  // namespace Woolvane
