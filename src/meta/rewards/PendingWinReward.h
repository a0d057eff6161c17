#pragma once
// The rewards of a won level that the screens after the win pay: the level's coins and ropes
// (the leaderboard win panel) and the key chest's prizes (the key-chest panel). They are
// recorded with the win, in the same transaction as the progress, and each panel shows and
// pays from the record, removing what it paid in the same transaction as the payment. A start
// that finds a record still there pays what it holds, once, and says so on the log; so does a
// win that finds one (a panel that could not be shown).
//
// The key chest's part keeps the draws of the panel's opening (weights, draw count, rope on
// offer) and every prize drawn so far: the found key's prize is drawn at the win, a video
// key's when its video rewards. A prize is paid when its chest opens; a received rope is
// selected when the panel is left.
//
// Stored as JSON in the preference "PendingWinReward" (absent when nothing is pending):
//   {"LevelIndex": 12,
//    "LevelPrize": {"Money": 5, "Ropes": 30, "LeaderPoints": 35},
//    "KeyChest": {"RopeId": 3, "Iteration": 1, "HasFoundRope": false,
//                 "Weights": [{"Weight": 2, "ChestPrizeType": 0, "Count": 50}, ...],
//                 "Prizes": [{"ChestPrizeType": 0, "Count": 50, "IsPaid": false}],
//                 "ReceivedRopeId": -1}}
// A record that does not read is logged and dropped (the progress it came with stands).
// Main thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "meta/keychest/ChestPrizes.h"

namespace Woolvane {

class KeyChestConfig;

struct PendingLevelPrize {
    int32_t Money = 0;
    int32_t Ropes = 0;
    // Added at the win already; kept for the panel's show and its multiplier.
    int32_t LeaderPoints = 0;
};

struct PendingChestPrize {
    PrizeWeight Prize;
    bool IsPaid = false;
};

struct PendingKeyChest {
    int32_t RopeId = -1;
    int Iteration = 0;
    bool HasFoundRope = false;
    std::vector<PrizeWeight> Weights;
    std::vector<PendingChestPrize> Prizes;
    int32_t ReceivedRopeId = -1;

    // A fresh opening of the panel: its draws, and the found key's prize drawn at once.
    static PendingKeyChest Draw(const KeyChestConfig& config, ChestPrizes::RandomRange random = {});
    // The opening's draws as they stand, and keeping them after a further draw.
    ChestPrizes Draws(ChestPrizes::RandomRange random = {}) const;
    void KeepDraws(const ChestPrizes& draws);
    // The first prize drawn and not yet paid (none when every key is spent).
    PendingChestPrize* FirstUnpaid();
};

class PendingWinReward {
public:
    static constexpr std::string_view Key = "PendingWinReward";

    int32_t LevelIndex = -1;
    std::optional<PendingLevelPrize> LevelPrize;
    std::optional<PendingKeyChest> KeyChest;

    bool IsEmpty() const { return !LevelPrize && !KeyChest; }
    std::string ToJson() const;
    static bool TryFromJson(std::string_view text, PendingWinReward& out, std::string& error);

    // The stored record; none when nothing is pending (and for a record that does not read).
    static std::optional<PendingWinReward> Read();
    // Stores the record, or removes it when it is empty. Meant for the transaction of the grant
    // that the change records.
    static void Write(const PendingWinReward& reward);

    // Pays whatever a stored record still holds (coins, ropes, the chest prizes not yet paid, the
    // received rope selected) and removes it, in one transaction; logs what it paid with the
    // reason. Nothing happens without a record.
    static void PayOutstanding(const KeyChestConfig& keyChest, std::string_view reason);
    // The leaderboard win panel's payment: the level's coins and ropes, once, in one transaction
    // with the record's change. The prize paid, or none when there was none to pay.
    static std::optional<PendingLevelPrize> PayLevelPrize();
    // Grants one chest prize (coins, undo steps, or the rope unlocked); false for a prize of an
    // unknown kind, which grants nothing.
    static bool ApplyChestPrize(const KeyChestConfig& keyChest, const PrizeWeight& prize, int32_t ropeId);
};

}  // namespace Woolvane
