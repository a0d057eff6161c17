// The key chest's prizes: weighted draws over scripted rolls, the rope that the third chest
// holds for sure, empty configurations, the configuration file and what each prize grants.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "framework/Saves.h"
#include "meta/MetaFixture.h"
#include "meta/keychest/ChestPrizes.h"
#include "meta/keychest/KeyChestConfig.h"
#include "support/LogCapture.h"
#include "support/StoreItems.h"
#include "ui/store/StoreItemSettings.h"
#include "ui/store/StoreUtility.h"

namespace Woolvane {
namespace {

using Type = ChestPrizeType;

// Answers the rolls in order and records every range asked for ([min, max)).
struct ScriptedRolls {
    // With no script given, each roll answers the low end of the range asked for, so a test that
    // expects no roll at all can pass an empty one and check that asked stays empty.
    explicit ScriptedRolls(std::vector<int> given = {}) : rolls(std::move(given)) {}

    std::vector<int> rolls;
    std::vector<std::pair<int, int>> asked;
    size_t next = 0;

    // The returned function keeps a pointer to this object, so the rolls must stay in place and
    // outlive the prizes that draw from them; the tests declare them first for that reason.
    ChestPrizes::RandomRange Source() {
        return [this](int minInclusive, int maxExclusive) {
            asked.emplace_back(minInclusive, maxExclusive);
            // A used-up script falls back to the minimum and leaves next at the script's length.
            // Further rolls therefore show in asked but not in next.
            return next < rolls.size() ? rolls[next++] : minInclusive;
        };
    }
};

// Money 3 (50 coins), Rollback 1 (2 steps), Rope 1.
std::vector<PrizeWeight> Weights() {
    // The total is 5 and the running totals are 3, 4 and 5, so rolls 1 to 3 draw Money, 4 draws
    // Rollback and 5 draws Rope. The expected values below rest on these numbers and on this
    // order.
    return {{3, Type::Money, 50}, {1, Type::Rollback, 2}, {1, Type::Rope, 1}};
}

TEST(ChestPrizesTest, EachRollDrawsTheFirstEntryWhoseRunningTotalReachesIt) {
    struct Case {
        int roll;
        // The prize as it is returned, with the weight left after the draw: Money at weight 3
        // comes back as weight 2.
        PrizeWeight prize;
        std::vector<int32_t> weightsAfter;
    };
    // Rolls 1 and 3 are the two ends of Money's span, and 4 and 5 each hit an entry of weight 1.
    // The drawn entry loses one from its weight and the others keep theirs.
    const Case cases[] = {
        {1, {2, Type::Money, 50}, {2, 1, 1}},
        {3, {2, Type::Money, 50}, {2, 1, 1}},
        {4, {0, Type::Rollback, 2}, {3, 0, 1}},
        {5, {0, Type::Rope, 1}, {3, 1, 0}},
    };
    for (const Case& c : cases) {
        // Each case gets new rolls and new prizes, because a draw changes the weights and the next
        // case has to start from 3, 1, 1 again.
        ScriptedRolls rolls({c.roll});
        ChestPrizes prizes(Weights(), 7, rolls.Source());
        EXPECT_EQ(prizes.GetNextPrize(), c.prize) << "roll " << c.roll;
        std::vector<int32_t> after;
        for (const PrizeWeight& w : prizes.Weights()) after.push_back(w.Weight);
        EXPECT_EQ(after, c.weightsAfter) << "roll " << c.roll;
        ASSERT_EQ(rolls.asked.size(), 1u);
        // The upper bound is exclusive, so a total weight of 5 must be asked for as 1 to 6; asking
        // for 1 to 5 would make the last entry, the rope, impossible to draw.
        EXPECT_EQ(rolls.asked[0], std::make_pair(1, 6)) << "r is drawn from 1..total weight";
        EXPECT_EQ(prizes.HasFoundRope(), c.prize.ChestPrizeType == Type::Rope);
    }
}

TEST(ChestPrizesTest, TheThirdChestHoldsTheRopeUnlessAnEarlierOneDid) {
    struct Case {
        const char* name;
        std::vector<int> rolls;
        std::vector<PrizeWeight> prizes;
    };
    // In the first case, roll 1 takes Money from 3 to 2, and roll 1 over the new total of 4 takes
    // it to 1. The rope then comes with its weight still 1, since a prize given for sure is not
    // drawn down.
    const Case cases[] = {
        // Two coins: the third chest is the rope, its weight as it stands, with no roll.
        {"coins, coins", {1, 1}, {{2, Type::Money, 50}, {1, Type::Money, 50}, {1, Type::Rope, 1}}},
        {"undo, coins", {4, 1}, {{0, Type::Rollback, 2}, {2, Type::Money, 50}, {1, Type::Rope, 1}}},
        // The rope first: the third chest is drawn by weight over 2, 1, 0.
        {"rope, coins, weighted", {5, 1, 3}, {{0, Type::Rope, 1}, {2, Type::Money, 50}, {0, Type::Rollback, 2}}},
    };
    for (const Case& c : cases) {
        ScriptedRolls rolls(c.rolls);
        ChestPrizes prizes(Weights(), 7, rolls.Source());
        std::vector<PrizeWeight> drawn;
        for (int i = 0; i < 3; ++i) drawn.push_back(prizes.GetNextPrize());
        EXPECT_EQ(drawn, c.prizes) << c.name;
        // Two scripted rolls for three chests in the first two cases, three in the last: the whole
        // script must be used up.
        EXPECT_EQ(rolls.next, c.rolls.size()) << c.name;
        EXPECT_TRUE(prizes.IsReachedIterationsLimit()) << c.name;
        EXPECT_EQ(prizes.GetNextPrize(), PrizeWeight{}) << c.name << ": a fourth chest gives nothing";
    }
}

TEST(ChestPrizesTest, DegenerateWeightsGiveSafePrizes) {
    // Every weight 0: entry 0 each time, without a roll.
    ScriptedRolls rolls;
    // With a total of 0 there is no valid range to roll in, so the draw has to settle on an entry
    // without asking the source, and the weight stays at 0 instead of going below it.
    ChestPrizes zero({{0, Type::Money, 10}, {0, Type::Rope, 1}}, 3, rolls.Source());
    EXPECT_EQ(zero.GetNextPrize(), (PrizeWeight{0, Type::Money, 10}));
    EXPECT_TRUE(rolls.asked.empty());

    // No rope in the list: the third chest is the empty prize.
    ScriptedRolls two({1, 1});
    // The rope id 3 is a valid offer here, yet the list has no entry of type Rope for the third
    // chest to hand out.
    ChestPrizes noRope({{5, Type::Money, 10}}, 3, two.Source());
    // These two draws just move on to the third chest; their prizes are not looked at.
    noRope.GetNextPrize();
    noRope.GetNextPrize();
    EXPECT_EQ(noRope.GetNextPrize(), PrizeWeight{});
}

TEST(ChestPrizesTest, WithNoRopeOnOfferTheRopeEntriesAreLeftOutOfEveryDraw) {
    // Capturing starts before the prizes are built, so a message logged during construction is
    // caught as well.
    LogCapture log;
    // Rolls of 5 would draw the rope (the last of weights 3, 1, 1); without it the total is 4.
    ScriptedRolls rolls({4, 1, 1});
    // A rope id of -1 stands for no rope on offer. Roll 4 then reaches Rollback at running total
    // 4, and the two rolls of 1 take Money from 3 to 2 and from 2 to 1.
    ChestPrizes prizes(Weights(), -1, rolls.Source());
    EXPECT_FALSE(prizes.IsRopeOffered());
    EXPECT_EQ(prizes.Weights(), (std::vector<PrizeWeight>{{3, Type::Money, 50}, {1, Type::Rollback, 2}}));
    std::vector<PrizeWeight> drawn;
    for (int i = 0; i < 3; ++i) drawn.push_back(prizes.GetNextPrize());
    // The third chest is drawn by weight too, not given an empty rope prize.
    EXPECT_EQ(drawn, (std::vector<PrizeWeight>{{0, Type::Rollback, 2}, {2, Type::Money, 50}, {1, Type::Money, 50}}));
    // One roll for each chest, which shows that the rule of the sure rope is off when there is no
    // rope to give.
    EXPECT_EQ(rolls.asked.size(), 3u);
    EXPECT_FALSE(prizes.HasFoundRope());
    EXPECT_TRUE(log.Has(Engine::LogLevel::Info, {"no rope skin to offer"}));
}

TEST(ChestPrizesTest, AnEmptyWeightsListGivesTheEmptyPrizeForEachChest) {
    LogCapture log;
    ScriptedRolls rolls;
    ChestPrizes prizes({}, 3, rolls.Source());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(prizes.GetNextPrize(), PrizeWeight{}) << "chest " << i;
    // Empty prizes count as opened chests too, so the limit of three is reached even with nothing
    // to give.
    EXPECT_TRUE(prizes.IsReachedIterationsLimit());
    EXPECT_TRUE(rolls.asked.empty());
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, {"Key Chest: the chest has no prizes configured"}));
}

TEST(ChestPrizesTest, TheTextFormListsWeightTypeAndCount) {
    EXPECT_EQ((PrizeWeight{3, Type::Rollback, 2}).ToString(), "3, Rollback, 2");
}

ItemSettingsPtr Rope(std::string id, int32_t ropeId, bool locked) {
    return Testing::StoreItem(std::move(id), ropeId, GiftType::None, locked, 0, false, 0);
}

// Rope 0 unlocked, rope 5 locked.
std::shared_ptr<const StorePageSettings> Ropes() {
    // The locked rope is the second item of the first page; the grant test below finds it again by
    // that position.
    return std::make_shared<const StorePageSettings>(
        std::vector<StorePage>{StorePage("Ropes0", {Rope("StoreRope0", 0, false), Rope("StoreRope5", 5, true)})});
}

class KeyChestConfigTest : public MetaFixture {};

TEST_F(KeyChestConfigTest, APanelOpeningDrawsOneListAndOffersALockedRope) {
    // Each list has a single entry of its own type, so the weights of the result tell which list
    // was drawn.
    const KeyChestConfig config({ChestPrizesConfig{{{1, Type::Money, 10}}}, ChestPrizesConfig{{{1, Type::Rollback, 4}}}},
                                Ropes());
    // The first answer picks the list: index 1 out of the range 0 to 2, the one with Rollback.
    ScriptedRolls rolls({1, 1});
    ChestPrizes prizes = config.GenerateChestPrizes(rolls.Source());
    EXPECT_EQ(rolls.asked.front(), std::make_pair(0, 2));
    EXPECT_EQ(prizes.Weights(), (std::vector<PrizeWeight>{{1, Type::Rollback, 4}}));
    // Rope 0 is already unlocked, which leaves rope 5 as the one that can be offered.
    EXPECT_EQ(prizes.RopeId(), 5);
    // The draws change the panel's copy, never the configuration.
    prizes.GetNextPrize();
    EXPECT_EQ(config.ChestPrizesConfigs()[1].Weights[0].Weight, 1);
}

TEST_F(KeyChestConfigTest, NoListsOrNoRopesStillOpenEveryChestEmpty) {
    LogCapture log;
    const KeyChestConfig config({}, std::make_shared<const StorePageSettings>(std::vector<StorePage>{}));
    // No scripted source is needed, since without any list the outcome does not depend on chance.
    ChestPrizes prizes = config.GenerateChestPrizes();
    EXPECT_EQ(prizes.RopeId(), -1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(prizes.GetNextPrize(), PrizeWeight{});
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, {"no chest prizes are configured"}));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, {"no rope to offer"}));
}

TEST_F(KeyChestConfigTest, EachPrizeGrantsWhatItShows) {
    const KeyChestConfig config({}, Ropes());
    // The balances are read first and compared as differences, so the test does not depend on what
    // the saves start with.
    const int32_t coins = Saves::HardCurrency().Value();
    const int32_t steps = Saves::RollbacksCount().Value();
    // The amount granted is the prize's count, not its weight: weight 2 with count 50 adds 50
    // coins.
    config.GetPrizeDescription({2, Type::Money, 50}, 5)->ApplyPrize();
    config.GetPrizeDescription({1, Type::Rollback, 3}, 5)->ApplyPrize();
    EXPECT_EQ(Saves::HardCurrency().Value(), coins + 50);
    EXPECT_EQ(Saves::RollbacksCount().Value(), steps + 3);

    auto rope = config.GetPrizeDescription({0, Type::Rope, 1}, 5);
    ASSERT_NE(dynamic_cast<PrizeDescriptionRope*>(rope.get()), nullptr);
    EXPECT_EQ(dynamic_cast<PrizeDescriptionRope*>(rope.get())->RopeId(), 5);
    const int32_t selected = Saves::RopeSkin().Value();
    rope->ApplyPrize();
    EXPECT_FALSE(StoreUtility::IsLocked(*config.RopesStoreConfig()->StorePages()[0].Items()[1]));
    EXPECT_EQ(Saves::RopeSkin().Value(), selected) << "a won rope is unlocked, not selected";
}

TEST_F(KeyChestConfigTest, TheFileKeepsItsGoodListsAndLeavesOutBrokenOnes) {
    LogCapture log;
    const auto json = nlohmann::json::parse(R"({"ChestPrizesConfigs": [
        {"Weights": [{"Weight": 2, "ChestPrizeType": 0, "Count": 30}, {"Weight": 1, "ChestPrizeType": 2}]},
        {"Weights": [{"Weight": 1, "ChestPrizeType": 9, "Count": 1}]},
        {"Weights": [{"Weight": -1, "ChestPrizeType": 0, "Count": 1}]},
        {"Weights": "none"}]})");
    const auto lists = KeyChestConfig::ReadChestPrizesConfigs(json, "test.json");
    // The test must stop here on a wrong size, because the next check reads the first list.
    ASSERT_EQ(lists.size(), 1u);
    // Type 0 is read as Money and 2 as Rope, and the entry without a Count is kept with a count of
    // 0.
    EXPECT_EQ(lists[0].Weights, (std::vector<PrizeWeight>{{2, Type::Money, 30}, {1, Type::Rope, 0}}));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, {"unknown prize type 9"}));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, {"a weight below 0"}));
}

TEST_F(KeyChestConfigTest, TheShippedConfigurationOffersARopeInEveryList) {
    const KeyChestConfig config = KeyChestConfig::Load();
    // An empty configuration would let the loop below pass without having checked anything.
    ASSERT_FALSE(config.ChestPrizesConfigs().empty());
    for (const ChestPrizesConfig& list : config.ChestPrizesConfigs()) {
        // A list without a rope entry would leave the third chest with the empty prize whenever a
        // rope is on offer and was not found earlier.
        const bool hasRope = std::any_of(list.Weights.begin(), list.Weights.end(),
                                         [](const PrizeWeight& w) { return w.ChestPrizeType == Type::Rope; });
        EXPECT_TRUE(hasRope);
    }
    ASSERT_NE(config.RopesStoreConfig(), nullptr);
    EXPECT_FALSE(config.RopesStoreConfig()->GetAllItems().empty());
}

}  // namespace
}  // namespace Woolvane
