/*
 * Loads the weights lists and the rope page, then turns them into a fresh ChestPrizes for each
 * panel opening. Load reads the asset through ReadChestPrizesConfigs, which checks each entry with
 * ReadWeight, and takes the ropes from StoreManager. Configuration errors become warnings at the
 * smallest level that can be dropped: one list, or the whole set. GetPrizeDescription later maps a
 * drawn weight to the object that describes it.
 */
#include "meta/keychest/KeyChestConfig.h"

#include <exception>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "framework/LogStream.h"
#include "ui/store/StoreManager.h"
#include "ui/store/StoreUtility.h"

namespace Woolvane {
namespace {

using Engine::Assets;

void Warn(const std::string& text) { Engine::Log::Warning(std::string(LogStream::KeyChest) + ": " + text); }

// Throws on a malformed entry. The field path is carried along so the message names the exact
// place, such as ChestPrizesConfigs[1].Weights[0].
PrizeWeight ReadWeight(const nlohmann::json& value, const std::string& field, std::string_view file) {
    const nlohmann::json& item = Assets::AsObject(value, field, file);
    PrizeWeight weight;
    weight.Weight = Assets::Require<int32_t>(item, "Weight", file);
    const int32_t type = Assets::Require<int32_t>(item, "ChestPrizeType", file);
    // Checked before the cast, so later switches over the type see only known values. Rope serves
    // as the upper bound, so a type added after it needs this test changed.
    if (type < 0 || type > static_cast<int32_t>(ChestPrizeType::Rope))
        throw Engine::AssetError(file, std::string("field \"")
                                           .append(field)
                                           .append(".ChestPrizeType\": unknown prize type ")
                                           .append(std::to_string(type)));
    if (weight.Weight < 0)
        throw Engine::AssetError(file, std::string("field \"").append(field).append(".Weight\": a weight below 0"));
    weight.ChestPrizeType = static_cast<ChestPrizeType>(type);
    // Count may be left out, which suits the rope, whose description does not use it.
    weight.Count = Assets::Optional<int32_t>(item, "Count", 0, file);
    return weight;
}

}  // namespace

ChestPrizes KeyChestConfig::GenerateChestPrizes(ChestPrizes::RandomRange random) const {
    // Filled in here as well as in the ChestPrizes constructor, because the list is chosen with it
    // before that constructor runs.
    if (!random) random = [](int minInclusive, int maxExclusive) { return Engine::Random::Range(minInclusive, maxExclusive); };
    std::vector<PrizeWeight> weights;
    if (_chestPrizesConfigs.empty()) {
        Warn("no chest prizes are configured; the chests give nothing");
    } else {
        // The upper bound is exclusive, so three lists give an index of 0, 1 or 2. An injected
        // source gets this call first and the prize rolls afterwards.
        const int index = random(0, static_cast<int>(_chestPrizesConfigs.size()));
        weights = _chestPrizesConfigs[static_cast<size_t>(index)].Weights;
    }
    int32_t ropeId = -1;
    if (_ropesStoreConfig) {
        try {
            // The rope choice does not use the injected source, so scripted rolls do not determine
            // it. If this throws, ropeId keeps its -1 and the chests still work.
            ropeId = StoreUtility::GetRandomRopeSkinId(*_ropesStoreConfig);
        } catch (const std::exception& e) {
            Warn(std::string("no rope to offer: ") + e.what());
        }
    }
    return ChestPrizes(std::move(weights), ropeId, std::move(random));
}

std::unique_ptr<PrizeDescription> KeyChestConfig::GetPrizeDescription(const PrizeWeight& prizeWeight,
                                                                      int32_t ropeId) const {
    switch (prizeWeight.ChestPrizeType) {
        case ChestPrizeType::Rope: return std::make_unique<PrizeDescriptionRope>(_ropesStoreConfig, ropeId);
        case ChestPrizeType::Rollback: return std::make_unique<PrizeDescriptionRollback>(prizeWeight.Count);
        case ChestPrizeType::Money: return std::make_unique<PrizeDescriptionMoney>(prizeWeight.Count);
    }
    // Reached only by a value outside the enum, so callers need to handle null.
    return nullptr;
}

std::vector<ChestPrizesConfig> KeyChestConfig::ReadChestPrizesConfigs(const nlohmann::json& json, std::string_view file) {
    std::vector<ChestPrizesConfig> configs;
    // A missing or wrongly typed outer array throws out of this function, unlike a fault inside
    // one list. Load catches it and goes on without lists.
    const nlohmann::json& lists = Assets::RequireArray(json, "ChestPrizesConfigs", file);
    for (size_t i = 0; i < lists.size(); ++i) {
        std::string field = "ChestPrizesConfigs[";
        field.append(std::to_string(i)).append("]");
        try {
            const nlohmann::json& list = Assets::AsObject(lists[i], field, file);
            const nlohmann::json& weights = Assets::RequireArray(list, "Weights", file);
            ChestPrizesConfig config;
            for (size_t j = 0; j < weights.size(); ++j)
                config.Weights.push_back(ReadWeight(weights[j], field + ".Weights[" + std::to_string(j) + "]", file));
            // Added only after all its weights were read, so one bad entry drops its whole list
            // and never leaves it half filled. If the second of three lists is broken, two remain,
            // and the third moves to index 1.
            configs.push_back(std::move(config));
        } catch (const std::exception& e) {
            Warn(std::string(e.what()) + "; that list is left out");
        }
    }
    return configs;
}

KeyChestConfig KeyChestConfig::Load() {
    std::vector<ChestPrizesConfig> configs;
    try {
        configs = ReadChestPrizesConfigs(Assets::LoadJson(ConfigAsset), ConfigAsset);
    } catch (const std::exception& e) {
        Warn(std::string(e.what()) + "; no chest prizes are configured");
    }
    // LoadStores fills both pages; only the ropes are kept.
    std::shared_ptr<const StorePageSettings> items, ropes;
    StoreManager::LoadStores(items, ropes);
    return KeyChestConfig(std::move(configs), std::move(ropes));
}

}  // namespace Woolvane
