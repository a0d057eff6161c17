// The preference transaction: what reaches the disk, when the change events come, and what a
// rollback gives back, seen through a second connection that reads only committed rows.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "PrefsFixture.h"
#include "framework/PrefsString.h"
#include "framework/PrefsTransaction.h"
#include "support/LogCapture.h"

namespace Woolvane {
namespace {

using Engine::PreferenceStore;
using PrefsTransactionTest = PrefsFixture;

// Records every change event of the coins, the undo stock and the daily record, in order.
struct Events {
    std::vector<std::string> seen;
    std::vector<Engine::Subscription> subscriptions;  // ended with the recorder
    Events() {
        subscriptions.push_back(
            Saves::HardCurrency().OnChanged().Subscribe([this](int v) { seen.push_back("coins " + std::to_string(v)); }));
        subscriptions.push_back(
            Saves::RollbacksCount().OnChanged().Subscribe([this](int v) { seen.push_back("undo " + std::to_string(v)); }));
        subscriptions.push_back(
            Saves::DailyBonuses().OnChanged().Subscribe([this](const std::string& v) { seen.push_back("daily " + v); }));
    }
};

TEST_F(PrefsTransactionTest, CommitWritesEverythingAtOnceAndThenRaisesOneEventPerChangedValue) {
    Saves::HardCurrency().SetValue(10);
    Events events;
    {
        PrefsTransaction transaction;
        Saves::HardCurrency().Add(50);
        Saves::DailyBonuses().SetValue("{\"day\":3}");
        Saves::HardCurrency().Add(5);
        Saves::RollbacksCount().Add(2);
        Saves::RollbacksCount().Add(-2);  // back where it was: no event
        PreferenceStore::SetInt("StoreRope3Locked", 0);  // a store item's key, written without a save

        // The cache answers at once; the disk and the subscribers wait for the commit.
        EXPECT_EQ(Saves::HardCurrency().Value(), 65);
        EXPECT_EQ(CommittedRows().at("HardCurrency").second, "10");
        EXPECT_FALSE(CommittedRows().contains("StoreRope3Locked"));
        EXPECT_TRUE(events.seen.empty());
        transaction.Commit();
    }
    const Rows rows = CommittedRows();
    EXPECT_EQ(rows.at("HardCurrency").second, "65");
    EXPECT_EQ(rows.at("DailyBonuses").second, "{\"day\":3}");
    EXPECT_EQ(rows.at("StoreRope3Locked").second, "0");
    EXPECT_EQ(events.seen, (std::vector<std::string>{"coins 65", "daily {\"day\":3}"}));
}

TEST_F(PrefsTransactionTest, AScopeLeftByAnExceptionGivesEverythingBack) {
    Saves::HardCurrency().SetValue(10);
    Saves::DailyBonuses().SetValue("day 2");
    PreferenceStore::SetInt("Unsaved", 7);  // pending before the scope: not the scope's to take back
    Events events;
    EXPECT_THROW(PrefsTransaction::Run([] {
                     Saves::HardCurrency().Add(50);
                     Saves::DailyBonuses().SetValue("day 3");
                     PreferenceStore::SetInt("StoreRope3Locked", 0);
                     PreferenceStore::DeleteKey("Unsaved");
                     throw std::runtime_error("the grant failed half-way");
                 }),
                 std::runtime_error);

    EXPECT_EQ(Saves::HardCurrency().Value(), 10);
    EXPECT_EQ(Saves::DailyBonuses().Value(), "day 2");
    EXPECT_FALSE(PreferenceStore::HasKey("StoreRope3Locked"));
    EXPECT_EQ(PreferenceStore::GetInt("Unsaved"), 7);
    EXPECT_TRUE(events.seen.empty());
    EXPECT_FALSE(PrefsTransaction::IsOpen());
    const Rows rows = CommittedRows();
    EXPECT_EQ(rows.at("HardCurrency").second, "10");
    EXPECT_EQ(rows.at("DailyBonuses").second, "day 2");
    EXPECT_EQ(rows.at("Unsaved").second, "7");
    EXPECT_FALSE(rows.contains("StoreRope3Locked"));

    // What is stored is what the next start reads.
    Reopen();
    EXPECT_EQ(Saves::HardCurrency().Value(), 10);
    EXPECT_EQ(Saves::DailyBonuses().Value(), "day 2");
}

TEST_F(PrefsTransactionTest, NestedScopesJoinTheOuterOneAndAFailedInnerOneTakesBackOnlyItsOwn) {
    Events events;
    PrefsTransaction outer;
    Saves::HardCurrency().Add(5);
    PrefsTransaction::Run([] { Saves::RollbacksCount().Add(3); });  // joins: nothing on disk yet
    EXPECT_FALSE(CommittedRows().contains("HardCurrency"));
    EXPECT_EQ(CommittedRows().at("RollbacksCount").second, "5");
    try {
        PrefsTransaction::Run([] {
            Saves::HardCurrency().Add(100);
            Saves::DailyBonuses().SetValue("inner");
            throw std::runtime_error("inner failure");
        });
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(Saves::HardCurrency().Value(), 5);
    EXPECT_EQ(Saves::DailyBonuses().Value(), "");
    EXPECT_TRUE(PrefsTransaction::IsOpen());
    EXPECT_TRUE(events.seen.empty());
    outer.Commit();

    const Rows rows = CommittedRows();
    EXPECT_EQ(rows.at("HardCurrency").second, "5");
    EXPECT_EQ(rows.at("RollbacksCount").second, "8");
    EXPECT_EQ(rows.at("DailyBonuses").second, "");
    EXPECT_EQ(events.seen, (std::vector<std::string>{"coins 5", "undo 8"}));
}

TEST_F(PrefsTransactionTest, AFailingSubscriberStopsOnlyItsOwnEventAndTheCommitStands) {
    auto failing = Saves::HardCurrency().OnChanged().Subscribe([](int) { throw std::runtime_error("subscriber"); });
    Events events;
    EXPECT_THROW(PrefsTransaction::Run([] {
                     Saves::HardCurrency().Add(1);
                     Saves::RollbacksCount().Add(1);
                 }),
                 std::runtime_error);
    failing.Reset();
    // The coins' later subscribers are stopped, as outside a transaction; the undo stock's event still comes.
    EXPECT_EQ(events.seen, (std::vector<std::string>{"undo 6"}));
    EXPECT_EQ(CommittedRows().at("HardCurrency").second, "1");
    EXPECT_FALSE(PrefsTransaction::IsOpen());
}

TEST_F(PrefsTransactionTest, AScopeLeftWithoutCommitIsLoggedAndRolledBack) {
    LogCapture log;
    {
        PrefsTransaction forgotten;
        Saves::HardCurrency().Add(9);
    }
    EXPECT_EQ(Saves::HardCurrency().Value(), 0);
    EXPECT_FALSE(CommittedRows().contains("HardCurrency"));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, {"left without a commit"}));
}

}  // namespace
}  // namespace Woolvane
