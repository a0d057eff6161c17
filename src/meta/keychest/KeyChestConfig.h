#pragma once
// The key chest's configuration: the weights lists the panel draws its chests from (one list
// chosen at random for each panel opening) and the store's rope page, whose still-locked ropes
// are the best prize on offer.
//
// Content: assets/config/KeyChestConfig.json,
//   {"ChestPrizesConfigs": [{"Weights": [{"Weight": 3, "ChestPrizeType": 0, "Count": 50}, ...]}, ...]}
// with ChestPrizeType Money 0, Rollback 1, Rope 2. A broken asset or entry is logged and left
// out; with no lists at all every chest gives the empty prize.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "meta/keychest/ChestPrizes.h"
#include "meta/keychest/PrizeDescription.h"
#include "ui/store/StorePageSettings.h"

namespace Woolvane {

class KeyChestConfig {
public:
    static constexpr std::string_view ConfigAsset = "config/KeyChestConfig.json";

    KeyChestConfig() = default;
    KeyChestConfig(std::vector<ChestPrizesConfig> chestPrizesConfigs, std::shared_ptr<const StorePageSettings> ropes)
        : _chestPrizesConfigs(std::move(chestPrizesConfigs)), _ropesStoreConfig(std::move(ropes)) {}

    // One weights list drawn uniformly, a rope on offer drawn from the locked ropes (all ropes
    // when none is locked; -1 without ropes), and fresh draws over a copy of the list.
    ChestPrizes GenerateChestPrizes(ChestPrizes::RandomRange random = {}) const;
    // The prize of a drawn weight; none for a type that is not known.
    std::unique_ptr<PrizeDescription> GetPrizeDescription(const PrizeWeight& prizeWeight, int32_t ropeId) const;

    const std::vector<ChestPrizesConfig>& ChestPrizesConfigs() const { return _chestPrizesConfigs; }
    const std::shared_ptr<const StorePageSettings>& RopesStoreConfig() const { return _ropesStoreConfig; }

    static std::vector<ChestPrizesConfig> ReadChestPrizesConfigs(const nlohmann::json& json, std::string_view file);
    // The asset with the store's rope page.
    static KeyChestConfig Load();

private:
    std::vector<ChestPrizesConfig> _chestPrizesConfigs;
    std::shared_ptr<const StorePageSettings> _ropesStoreConfig;
};

}  // namespace Woolvane
