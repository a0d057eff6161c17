// The pending reward of a won level: a record that does not read is dropped with a log line (the
// progress stays), and what a record holds is paid once, with the record's end.
#include <gtest/gtest.h>

#include <string>

#include "engine/PreferenceStore.h"
#include "framework/Saves.h"
#include "meta/keychest/KeyChestConfig.h"
#include "meta/rewards/PendingWinReward.h"
#include "support/GameTest.h"
#include "support/LogCapture.h"

namespace Woolvane {
namespace {

using Engine::PreferenceStore;
using PendingWinRewardTest = Testing::GameTest;

struct BadRecord {
    const char* name;
    const char* text;
};

class PendingWinRewardBadRecordTest : public Testing::GameTest, public ::testing::WithParamInterface<BadRecord> {};

TEST_P(PendingWinRewardBadRecordTest, IsLoggedAndDroppedWithoutTouchingTheProgress) {
    Saves::LevelComplete().SetValue(13);
    PreferenceStore::SetString(PendingWinReward::Key, GetParam().text);
    LogCapture log;
    EXPECT_FALSE(PendingWinReward::Read().has_value());
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, {"Pending reward", "dropped"}));
    EXPECT_FALSE(PreferenceStore::HasKey(PendingWinReward::Key));
    PendingWinReward::PayOutstanding(KeyChestConfig(), "at start");
    EXPECT_EQ(Saves::HardCurrency().Value(), 0);
    EXPECT_EQ(Saves::LevelComplete().Value(), 13);
}

INSTANTIATE_TEST_SUITE_P(
    Records, PendingWinRewardBadRecordTest,
    ::testing::Values(BadRecord{"NotJson", "{\"LevelIndex\": 3,"}, BadRecord{"NoLevel", "{\"LevelPrize\": {}}"},
                      BadRecord{"TextCoins", R"({"LevelIndex":3,"LevelPrize":{"Money":"5","Ropes":30}})"},
                      BadRecord{"NegativeCoins", R"({"LevelIndex":3,"LevelPrize":{"Money":-5,"Ropes":30}})"},
                      BadRecord{"UnknownPrizeKind",
                                R"({"LevelIndex":3,"KeyChest":{"RopeId":1,"Iteration":1,"HasFoundRope":false,)"
                                R"("Weights":[],"Prizes":[{"ChestPrizeType":7,"Count":5,"IsPaid":false}]}})"},
                      BadRecord{"MorePrizesThanChests",
                                R"({"LevelIndex":3,"KeyChest":{"RopeId":1,"Iteration":3,"HasFoundRope":false,)"
                                R"("Weights":[],"Prizes":[{"ChestPrizeType":0,"Count":5,"IsPaid":false},)"
                                R"({"ChestPrizeType":0,"Count":5,"IsPaid":false},)"
                                R"({"ChestPrizeType":0,"Count":5,"IsPaid":false},)"
                                R"({"ChestPrizeType":0,"Count":5,"IsPaid":false}]}})"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PendingWinRewardTest, WhatIsLeftIsPaidOnceAndThePanelsPaymentIsNotRepeated) {
    PendingWinReward reward;
    reward.LevelIndex = 12;
    reward.LevelPrize = PendingLevelPrize{5, 30, 35};
    PendingKeyChest chest;
    chest.Prizes = {{{1, ChestPrizeType::Money, 50}, true}, {{0, ChestPrizeType::Rollback, 2}, false}};
    reward.KeyChest = chest;
    PendingWinReward::Write(reward);

    // Read back as written.
    std::optional<PendingWinReward> stored = PendingWinReward::Read();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->ToJson(), reward.ToJson());

    // The leaderboard win panel pays the level's prize; a second payment finds nothing.
    ASSERT_TRUE(PendingWinReward::PayLevelPrize().has_value());
    EXPECT_FALSE(PendingWinReward::PayLevelPrize().has_value());
    EXPECT_EQ(Saves::HardCurrency().Value(), 5);
    EXPECT_EQ(Saves::CurrencyRopes().Value(), 30);

    // A start pays the chest prize that was not paid (not the one that was) and ends the record.
    LogCapture log;
    PendingWinReward::PayOutstanding(KeyChestConfig(), "at start");
    PendingWinReward::PayOutstanding(KeyChestConfig(), "at start");
    EXPECT_EQ(Saves::HardCurrency().Value(), 5);
    EXPECT_EQ(Saves::RollbacksCount().Value(), Saves::RollbacksCountDefault + 2);
    EXPECT_FALSE(PreferenceStore::HasKey(PendingWinReward::Key));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Info, {"Pending reward of level 13 paid at start", "2 undo steps"}));
}

}  // namespace
}  // namespace Woolvane
