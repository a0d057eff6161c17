#pragma once
// The automatic skin switcher's stored record: the pool of unlocked manikin skins not shown
// since it was last filled (never the current skin), and the won main levels counted since the
// last switch or hand-picked skin. Kept in the preference "AutoSkinSwitcherData" as
//   {"_manikins":[3,5],"_levelsCounter":1}
// The number of levels between switches comes from the application configuration at every
// start and is not stored.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Woolvane {

class StorePageSettings;

struct AutoSkinSwitcherData {
    std::vector<int32_t> _manikins;
    int32_t _levelsCounter = 0;
    int32_t _levelsToPlayBeforeSwitch = 0;

    // Pool := every unlocked skin of the manikin store, pages in order, without the current
    // skin (Saves::ManikinsSkin).
    void UpdateManikinsPool(const StorePageSettings& manikins);
    void ExcludeManikinFromPool(int32_t id);
    // A skin drawn uniformly from the pool (the engine's generator); false when it is empty.
    bool TryGetRandomManikinIdFromPool(int32_t& id) const;
    // The player's toggle ("AutoSkinSwitcherEnabled" is 1).
    static bool IsSkinSwitchSystemAvailable();
    bool IsNeedToSwitchManikin() const { return _levelsCounter >= _levelsToPlayBeforeSwitch; }

    std::string ToJson() const;
    // Throws Engine::AssetError naming source when the text is not such a record.
    static AutoSkinSwitcherData FromJson(std::string_view text, std::string_view source);
};

}  // namespace Woolvane
