#pragma once
// The application's configuration asset (config/AppConfig.json): the manikin skins, the two
// predefined level lists, the easy level and a few switches.
//
//   {"levelsToPlayBeforeAutoSwitch": 2, "rollbacksCountPerRewardedAds": 3, "isAddressablesFlow": false,
//    "manikins": [{"manikinType": "Cap", "prefab": [...], ...}],
//    "rawLevelsConfigDefault": "levels/default.json", "rawLevelsConfigNew": "levels/new.json",
//    "rawLevelSpecificEasy": "levels/easy.json"}
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "gameplay/rules/LevelConfig.h"
#include "app/ManikinConfig.h"
#include "app/RawLevelsConfig.h"
#include "gameplay/manikin/ManikinType.h"
#include "gameplay/manikin/RopeType.h"
#include "gameplay/rules/Rules.h"

namespace Woolvane {

class AppConfig {
public:
    static constexpr int32_t EmptyColorId = Rules::EmptyColorId;
    static constexpr int32_t LockedColorId = Rules::LockedColorId;
    static constexpr int32_t NoLevelAcquired = -1;
    static constexpr int32_t ManikinLayersCount = Rules::ManikinLayersCount;
    static constexpr int32_t EasyLevelIndex = Rules::EasyLevelIndex;
    static constexpr std::string_view DefaultPath = "config/AppConfig.json";

    using ManikinType = Woolvane::ManikinType;
    using RopeType = Woolvane::RopeType;
    static ManikinType ToManikinType(int32_t id) { return static_cast<ManikinType>(id + 1); }
    static int32_t ToManikinIntId(ManikinType type) { return static_cast<int32_t>(type) - 1; }

    // Reads the asset and the level lists it names. Throws Engine::AssetError for a broken
    // configuration file; a level list or easy level that cannot be read is logged and left
    // empty (its levels then come from the generator).
    static AppConfig Load(std::string_view path = DefaultPath);
    // Load, or (logged) an empty configuration when the file itself cannot be read.
    static AppConfig LoadOrDefault(std::string_view path = DefaultPath);

    int32_t LevelsToPlayBeforeAutoSwitch() const { return _levelsToPlayBeforeAutoSwitch; }
    int32_t RollbacksCountPerRewardedAds() const { return _rollbacksCountPerRewardedAds; }
    bool IsAddressablesFlow() const { return _isAddressablesFlow; }
    const std::vector<ManikinConfig>& Manikins() const { return _manikins; }
    const RawLevelsConfig& RawLevelsConfigDefault() const { return _rawLevelsConfigDefault; }
    const RawLevelsConfig& RawLevelsConfigNew() const { return _rawLevelsConfigNew; }
    const std::string& RawLevelSpecificEasy() const { return _rawLevelSpecificEasy; }

    void SetLevelsToPlayBeforeAutoSwitch(int32_t value) { _levelsToPlayBeforeAutoSwitch = value; }
    void SetRollbacksCountPerRewardedAds(int32_t value) { _rollbacksCountPerRewardedAds = value; }
    void SetIsAddressablesFlow(bool value) { _isAddressablesFlow = value; }
    void SetManikins(std::vector<ManikinConfig> manikins) { _manikins = std::move(manikins); }
    void SetRawLevelsConfigDefault(RawLevelsConfig levels) { _rawLevelsConfigDefault = std::move(levels); }
    void SetRawLevelsConfigNew(RawLevelsConfig levels) { _rawLevelsConfigNew = std::move(levels); }
    void SetRawLevelSpecificEasy(std::string text) { _rawLevelSpecificEasy = std::move(text); }

    // The predefined level of that index: the easy level at index 30 when its remote switch is
    // on, else entry levelIndex of the list chosen by the remote switch. False past the list,
    // and for an entry that is not a correct level (logged; the generator takes that index).
    bool TryGetLevelConfig(int32_t levelIndex, LevelConfig& levelConfig) const;
    // The new list when the remote "new_levels" switch is on, else the default list.
    const RawLevelsConfig& GetRawLevelsConfig() const;
    const ManikinConfig* GetManikinConfig(ManikinType type) const;
    // The configuration of the stored skin (Saves::ManikinsSkin + 1).
    const ManikinConfig* GetCurrentManikinConfig() const;

    // Developer checks: every colour id appears exactly 4 times (0 and -1 ignored).
    static bool VerifyLevelConfig(const LevelConfig& levelConfig);
    // Reads and checks both lists and the easy level, logging each incorrect level.
    void VerifyAllLevels() const;

private:
    // The level text read and checked; false with a log line naming prefix and level number.
    static bool TryReadLevel(const std::string& text, std::string_view prefix, int32_t levelIndex,
                             LevelConfig& levelConfig);

    int32_t _levelsToPlayBeforeAutoSwitch = 2;
    int32_t _rollbacksCountPerRewardedAds = 0;
    bool _isAddressablesFlow = false;
    std::vector<ManikinConfig> _manikins;
    RawLevelsConfig _rawLevelsConfigDefault;
    RawLevelsConfig _rawLevelsConfigNew;
    std::string _rawLevelSpecificEasy;
};

}  // namespace Woolvane
