/*
 * Keeps what a win still owes the player as a JSON record in the preferences, so that it can be
 * paid later if the win's panels were not played to the end. Draw and KeepDraws fill the key
 * chest's part, Write stores the record, and Read brings it back or drops it when it cannot be
 * parsed. PayLevelPrize settles the level's part alone, while PayOutstanding settles all that is
 * left and removes the record. Both change the balances and the record within one transaction.
 */
#include "meta/rewards/PendingWinReward.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "framework/PrefsTransaction.h"
#include "framework/Saves.h"
#include "meta/keychest/KeyChestConfig.h"
#include "meta/metaknit/CurrencyRopesConfig.h"
#include "ui/store/StoreUtility.h"

namespace Woolvane {
namespace {

using Engine::Assets;

// Names the record in the error texts of the parsing helpers.
constexpr const char* Source = "preference \"PendingWinReward\"";

nlohmann::ordered_json WeightJson(const PrizeWeight& w) {
    // The prize type is stored as its number, so renumbering the enum would change the meaning of
    // records already saved.
    return {{"Weight", w.Weight}, {"ChestPrizeType", static_cast<int32_t>(w.ChestPrizeType)}, {"Count", w.Count}};
}

PrizeWeight ReadWeight(const nlohmann::json& json, const std::string& field) {
    const nlohmann::json& object = Assets::AsObject(json, field, Source);
    PrizeWeight w;
    // Optional because this function also reads the drawn prizes, which ToJson writes without a
    // weight; they come back with 0.
    w.Weight = Assets::Optional<int32_t>(object, "Weight", 0, Source);
    const int32_t type = Assets::Require<int32_t>(object, "ChestPrizeType", Source);
    // Checked before the cast, so that no number outside the enum gets into a record. Rope is the
    // upper bound: a type added after it is refused until this test is widened.
    if (type < 0 || type > static_cast<int32_t>(ChestPrizeType::Rope))
        throw Engine::AssetError(Source, "field \"" + field + "\": unknown prize type " + std::to_string(type));
    w.ChestPrizeType = static_cast<ChestPrizeType>(type);
    w.Count = Assets::Require<int32_t>(object, "Count", Source);
    return w;
}

std::string Describe(const PrizeWeight& prize) {
    switch (prize.ChestPrizeType) {
        case ChestPrizeType::Money: return std::to_string(prize.Count) + " coins";
        case ChestPrizeType::Rollback: return std::to_string(prize.Count) + " undo steps";
        case ChestPrizeType::Rope: return "the rope";
    }
    return "nothing";
}

}  // namespace

// ---- the key chest's part ------------------------------------------------------------------------

PendingKeyChest PendingKeyChest::Draw(const KeyChestConfig& config, ChestPrizes::RandomRange random) {
    ChestPrizes draws = config.GenerateChestPrizes(std::move(random));
    PendingKeyChest chest;
    chest.RopeId = draws.RopeId();
    // The first prize is drawn together with the chest and noted as unpaid, so it is already owed
    // when the record is written.
    chest.Prizes.push_back({draws.GetNextPrize(), false});
    // Must follow GetNextPrize: what is kept is the state after the first draw, from which Draws
    // carries on.
    chest.KeepDraws(draws);
    return chest;
}

ChestPrizes PendingKeyChest::Draws(ChestPrizes::RandomRange random) const {
    // Rebuilds the generator from the stored state with a fresh random source, which is not part
    // of the record. After drawing from it, pass it to KeepDraws, or the chest still holds the
    // state from before.
    return ChestPrizes(Weights, RopeId, Iteration, HasFoundRope, std::move(random));
}

void PendingKeyChest::KeepDraws(const ChestPrizes& draws) {
    Weights = draws.Weights();
    Iteration = draws.Iteration();
    HasFoundRope = draws.HasFoundRope();
}

PendingChestPrize* PendingKeyChest::FirstUnpaid() {
    // Goes in the order the prizes were drawn and gives null when all are paid. The pointer leads
    // into Prizes, so do not hold it while prizes are added.
    for (PendingChestPrize& prize : Prizes)
        if (!prize.IsPaid) return &prize;
    return nullptr;
}

// ---- the record -----------------------------------------------------------------------------------

std::string PendingWinReward::ToJson() const {
    nlohmann::ordered_json json;
    json["LevelIndex"] = LevelIndex;
    // A part that is not set is left out altogether, and TryFromJson takes a missing key and a
    // null alike as not set.
    if (LevelPrize)
        json["LevelPrize"] = {
            {"Money", LevelPrize->Money}, {"Ropes", LevelPrize->Ropes}, {"LeaderPoints", LevelPrize->LeaderPoints}};
    if (KeyChest) {
        nlohmann::ordered_json chest;
        chest["RopeId"] = KeyChest->RopeId;
        chest["Iteration"] = KeyChest->Iteration;
        chest["HasFoundRope"] = KeyChest->HasFoundRope;
        chest["Weights"] = nlohmann::ordered_json::array();
        for (const PrizeWeight& w : KeyChest->Weights) chest["Weights"].push_back(WeightJson(w));
        chest["Prizes"] = nlohmann::ordered_json::array();
        for (const PendingChestPrize& p : KeyChest->Prizes) {
            nlohmann::ordered_json prize = WeightJson(p.Prize);
            // A weight matters only for draws still to come, so a prize already drawn is stored
            // without it.
            prize.erase("Weight");
            prize["IsPaid"] = p.IsPaid;
            chest["Prizes"].push_back(std::move(prize));
        }
        chest["ReceivedRopeId"] = KeyChest->ReceivedRopeId;
        json["KeyChest"] = std::move(chest);
    }
    return json.dump();
}

bool PendingWinReward::TryFromJson(std::string_view text, PendingWinReward& out, std::string& error) {
    try {
        const nlohmann::json json = Assets::ParseJson(text, Source);
        // Built up in a local and moved to out only at the end, so a record that fails halfway
        // leaves out untouched and only fills error.
        PendingWinReward reward;
        reward.LevelIndex = Assets::Require<int32_t>(json, "LevelIndex", Source);
        if (json.contains("LevelPrize") && !json["LevelPrize"].is_null()) {
            const nlohmann::json& prize = Assets::RequireObject(json, "LevelPrize", Source);
            // Money and Ropes must be present, while a record without LeaderPoints is still read,
            // with 0.
            reward.LevelPrize = PendingLevelPrize{Assets::Require<int32_t>(prize, "Money", Source),
                                                  Assets::Require<int32_t>(prize, "Ropes", Source),
                                                  Assets::Optional<int32_t>(prize, "LeaderPoints", 0, Source)};
            // Both amounts are later handed to the balances as they are, so a negative one refuses
            // the whole record.
            if (reward.LevelPrize->Money < 0 || reward.LevelPrize->Ropes < 0)
                throw Engine::AssetError(Source, "a level prize below zero");
        }
        if (json.contains("KeyChest") && !json["KeyChest"].is_null()) {
            const nlohmann::json& object = Assets::RequireObject(json, "KeyChest", Source);
            PendingKeyChest chest;
            chest.RopeId = Assets::Require<int32_t>(object, "RopeId", Source);
            chest.Iteration = Assets::Require<int32_t>(object, "Iteration", Source);
            chest.HasFoundRope = Assets::Require<bool>(object, "HasFoundRope", Source);
            const nlohmann::json& weights = Assets::RequireArray(object, "Weights", Source);
            for (size_t i = 0; i < weights.size(); ++i)
                chest.Weights.push_back(ReadWeight(weights[i], "Weights[" + std::to_string(i) + "]"));
            const nlohmann::json& prizes = Assets::RequireArray(object, "Prizes", Source);
            for (size_t i = 0; i < prizes.size(); ++i) {
                const std::string field = "Prizes[" + std::to_string(i) + "]";
                PendingChestPrize prize{ReadWeight(prizes[i], field),
                                        Assets::Require<bool>(Assets::AsObject(prizes[i], field, Source), "IsPaid", Source)};
                if (prize.Prize.Count < 0) throw Engine::AssetError(Source, field + " below zero");
                chest.Prizes.push_back(prize);
            }
            // A chest can give no more than MaxIterationsCount prizes, so a longer list is refused
            // as a whole, not cut short.
            if (chest.Prizes.size() > static_cast<size_t>(ChestPrizes::MaxIterationsCount))
                throw Engine::AssetError(Source, "more prizes than chests");
            // -1 stands for no rope received; PayOutstanding selects a rope only from 0 up.
            chest.ReceivedRopeId = Assets::Optional<int32_t>(object, "ReceivedRopeId", -1, Source);
            reward.KeyChest = std::move(chest);
        }
        out = std::move(reward);
        return true;
    } catch (const Engine::AssetError& e) {
        error = e.what();
        return false;
    }
}

std::optional<PendingWinReward> PendingWinReward::Read() {
    const std::string text = Engine::PreferenceStore::GetString(Key);
    // An empty text means that nothing is owed; it is not treated as a broken record and logs
    // nothing.
    if (text.empty()) return std::nullopt;
    PendingWinReward reward;
    std::string error;
    if (!TryFromJson(text, reward, error)) {
        Engine::Log::Error("Pending reward: the stored record does not read (" + error +
                           "); it is dropped and nothing of it is paid");
        // Deleted and saved at once, so the same broken text is not parsed and logged again at the
        // next read.
        Engine::PreferenceStore::DeleteKey(Key);
        Engine::PreferenceStore::Save();
        return std::nullopt;
    }
    return reward;
}

void PendingWinReward::Write(const PendingWinReward& reward) {
    // An empty record is stored as no key at all, which is how Write({}) clears what was owed.
    if (reward.IsEmpty()) {
        Engine::PreferenceStore::DeleteKey(Key);
    } else {
        Engine::PreferenceStore::SetString(Key, reward.ToJson());
    }
    Engine::PreferenceStore::Save();
}

// ---- paying ----------------------------------------------------------------------------------------

bool PendingWinReward::ApplyChestPrize(const KeyChestConfig& keyChest, const PrizeWeight& prize, int32_t ropeId) {
    std::unique_ptr<PrizeDescription> description = keyChest.GetPrizeDescription(prize, ropeId);
    // False tells the caller that nothing was applied, and PayOutstanding then leaves the prize
    // out of its log line.
    if (!description) return false;
    description->ApplyPrize();
    return true;
}

void PendingWinReward::PayOutstanding(const KeyChestConfig& keyChest, std::string_view reason) {
    std::optional<PendingWinReward> reward = Read();
    // With no record the call ends before a transaction is opened, so calling it again after a
    // payment does nothing.
    if (!reward) return;
    std::string paid;
    auto add = [&paid](const std::string& what) { paid += (paid.empty() ? "" : ", ") + what; };
    // Spans the payments as well as the Write({}) below. Keep them together: a record that
    // outlived its payment would be read and paid a second time.
    PrefsTransaction transaction;
    if (reward->LevelPrize) {
        // LeaderPoints are not added here, nor in PayLevelPrize, which hands them back to its
        // caller with the prize.
        Saves::HardCurrency().Add(reward->LevelPrize->Money);
        CurrencyRopesConfig::AddRopes(reward->LevelPrize->Ropes);
        add(std::to_string(reward->LevelPrize->Money) + " coins and " + std::to_string(reward->LevelPrize->Ropes) +
            " ropes");
    }
    if (reward->KeyChest) {
        PendingKeyChest& chest = *reward->KeyChest;
        for (PendingChestPrize& prize : chest.Prizes) {
            // Prizes handed out before the interruption are skipped: of three with the first
            // marked paid, only the second and third are applied.
            if (prize.IsPaid) continue;
            if (ApplyChestPrize(keyChest, prize.Prize, chest.RopeId)) add("a key chest's " + Describe(prize.Prize));
            // Noted for the selection after the loop. A rope paid earlier is selected there too,
            // as its id comes from the record.
            if (prize.Prize.ChestPrizeType == ChestPrizeType::Rope) chest.ReceivedRopeId = chest.RopeId;
            prize.IsPaid = true;
        }
        // As leaving the panel would have.
        if (chest.ReceivedRopeId >= 0 && keyChest.RopesStoreConfig()) {
            StoreUtility::TryUnlockAndSelectRope(*keyChest.RopesStoreConfig(), chest.ReceivedRopeId, true);
            add("rope " + std::to_string(chest.ReceivedRopeId) + " selected");
        }
    }
    Write({});
    transaction.Commit();
    // The record is already cleared in the store, but reward is a local copy and can still be
    // named; index 11 is logged as level 12.
    Engine::Log::Info("Pending reward of level " + std::to_string(reward->LevelIndex + 1) + " paid " +
                      std::string(reason) + ": " + (paid.empty() ? "nothing left to pay" : paid));
}

std::optional<PendingLevelPrize> PendingWinReward::PayLevelPrize() {
    std::optional<PendingWinReward> reward = Read();
    if (!reward || !reward->LevelPrize) return std::nullopt;
    // Copied before the reset, because the amounts are still needed for the payment and the return
    // value.
    const PendingLevelPrize prize = *reward->LevelPrize;
    reward->LevelPrize.reset();
    PrefsTransaction::Run([&] {
        Saves::HardCurrency().Add(prize.Money);
        CurrencyRopesConfig::AddRopes(prize.Ropes);
        // Writes back the record without its level prize, so a key chest in it stays owed. A
        // second call finds no level prize and returns nothing, which keeps the prize from being
        // paid twice.
        Write(*reward);
    });
    return prize;
}

}  // namespace Woolvane
