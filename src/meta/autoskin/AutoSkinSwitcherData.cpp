/*
 * Holds the pool of skin ids and the win counter of the automatic switch, and turns them into
 * stored JSON text and back. The pool is filled from the store and shrinks as ids are excluded.
 * Drawing an id does not remove it, so the caller has to exclude it or it can come up again.
 */
#include "meta/autoskin/AutoSkinSwitcherData.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/Assets.h"
#include "engine/Random.h"
#include "framework/Saves.h"
#include "ui/store/StorePageSettings.h"
#include "ui/store/StoreUtility.h"

namespace Woolvane {

void AutoSkinSwitcherData::UpdateManikinsPool(const StorePageSettings& manikins) {
    _manikins = StoreUtility::GetAllUnlockedManikinsIds(manikins);
    ExcludeManikinFromPool(Saves::ManikinsSkin().Value());
}

void AutoSkinSwitcherData::ExcludeManikinFromPool(int32_t id) {
    _manikins.erase(std::remove(_manikins.begin(), _manikins.end(), id), _manikins.end());
}

bool AutoSkinSwitcherData::TryGetRandomManikinIdFromPool(int32_t& id) const {
    if (_manikins.empty()) return false;
    // The empty check above guarantees that the range holds an index: with ids {3,5,7} the bounds
    // passed are 0 and 3.
    id = _manikins[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(_manikins.size())))];
    return true;
}

bool AutoSkinSwitcherData::IsSkinSwitchSystemAvailable() { return Saves::AutoSkinSwitcherEnabled().Value() == 1; }

std::string AutoSkinSwitcherData::ToJson() const {
    nlohmann::ordered_json record;
    record["_manikins"] = _manikins;
    record["_levelsCounter"] = _levelsCounter;
    return record.dump();
}

AutoSkinSwitcherData AutoSkinSwitcherData::FromJson(std::string_view text, std::string_view source) {
    using Engine::Assets;
    const nlohmann::json json = Assets::ParseJson(text, source);
    AutoSkinSwitcherData data;
    data._manikins = Assets::Require<std::vector<int32_t>>(json, "_manikins", source);
    data._levelsCounter = Assets::Require<int32_t>(json, "_levelsCounter", source);
    if (data._levelsCounter < 0) throw Engine::AssetError(source, "field \"_levelsCounter\": negative count");
    // The levels-to-play limit is still 0 here, so IsNeedToSwitchManikin holds for any count until
    // the caller sets it.
    return data;
}

}  // namespace Woolvane
