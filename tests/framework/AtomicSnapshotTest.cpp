/*
 * Exercises AtomicSnapshot with a value type that counts its live instances, so the tests see
 * which value a reader gets and also when replaced values are destroyed. Changes go through
 * Update, whose callback receives the current value and returns nullopt for no change, an empty
 * pointer to hold nothing, or a new value. The first test nests readers on one thread; the second
 * runs four writers against one reader.
 */
#include "framework/AtomicSnapshot.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace Woolvane {
namespace {

// Atomic because several writer threads construct values at the same time.
std::atomic<int> live{0};

// A value that counts how many of its kind exist.
struct Counted {
    explicit Counted(int v) : value(v) { ++live; }
    // Copies and moves count as new instances too, since each is destroyed later and takes one off
    // again.
    Counted(const Counted& o) : value(o.value) { ++live; }
    Counted(Counted&& o) noexcept : value(o.value) { ++live; }
    ~Counted() { --live; }
    int value;
};

using Snapshot = AtomicSnapshot<Counted>;

// Ignores the current value, so it also works while the snapshot is still empty.
void Set(Snapshot& s, int v) {
    s.Update([v](const Counted*) -> std::optional<std::unique_ptr<Counted>> { return std::make_unique<Counted>(v); });
}

class AtomicSnapshotTest : public ::testing::Test {
protected:
    void SetUp() override { live = 0; }
};

TEST_F(AtomicSnapshotTest, ReplacedValuesAreFreedOnlyAfterTheLastReaderLeaves) {
    {
        Snapshot s;
        Set(s, 1);
        Set(s, 2);
        EXPECT_EQ(live, 1) << "without readers a replaced value goes at once";
        {
            auto outer = s.Read();
            Set(s, 3);
            {
                auto inner = s.Read();
                Set(s, 4);
                EXPECT_EQ(inner.Get()->value, 3);
            }
            EXPECT_EQ(outer.Get()->value, 2);
            // Three are alive: 4 is current, while 2 and 3 were replaced after the outer reader
            // entered.
            EXPECT_EQ(live, 3) << "2 and 3 wait for the outer reader";
        }
        EXPECT_EQ(live, 1);
        EXPECT_EQ(s.Read().Get()->value, 4);

        // No change, then an empty value.
        s.Update([](const Counted*) -> std::optional<std::unique_ptr<Counted>> { return std::nullopt; });
        EXPECT_EQ(s.Read().Get()->value, 4);
        s.Update([](const Counted*) -> std::optional<std::unique_ptr<Counted>> { return std::unique_ptr<Counted>(); });
        EXPECT_EQ(s.Read().Get(), nullptr);
        EXPECT_EQ(live, 0);
        Set(s, 5);
    }
    EXPECT_EQ(live, 0) << "the snapshot frees what it holds";
}

// Increments from several threads while others read: none is lost, and once everyone is out
// only the last value is left.
TEST_F(AtomicSnapshotTest, ConcurrentUpdatesAreNeverLostAndEverythingReplacedIsFreed) {
    constexpr int kWriters = 4;
    constexpr int kIncrements = 2000;
    Snapshot s;
    Set(s, 0);
    std::atomic<bool> done{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < kWriters; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < kIncrements; ++i)
                s.Update([](const Counted* c) -> std::optional<std::unique_ptr<Counted>> {
                    // Adds to the value handed in, so no increment builds on a stale one. The 0
                    // stored before the threads start keeps c non-null.
                    return std::make_unique<Counted>(c->value + 1);
                });
        });
    std::thread reader([&] {
        int last = 0;
        while (!done.load()) {
            auto r = s.Read();
            EXPECT_GE(r.Get()->value, last);  // values only grow
            last = r.Get()->value;
        }
    });
    for (auto& t : threads) t.join();
    // Set after the writers are joined, so the reader overlaps their whole run.
    done = true;
    reader.join();

    EXPECT_EQ(s.Read().Get()->value, kWriters * kIncrements);
    EXPECT_EQ(live, 1);
}

}  // namespace
}  // namespace Woolvane
