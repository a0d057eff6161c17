/*
 * Keeps one store item's lock and watched-video count in the preference store. The constructor
 * seeds the keys once, and the accessors go to the store on each call, so several objects made for
 * one Id see the same state.
 */
#include "framework/StoreItemPrefs.h"

#include <stdexcept>
#include <utility>

#include "engine/PreferenceStore.h"

namespace Woolvane {

using Engine::PreferenceStore;

StoreItemPrefs::StoreItemPrefs(std::string id, bool isLocked, int32_t videoAdsCount) : _key(std::move(id)) {
    if (_key.empty()) throw std::invalid_argument("StoreItemPrefs: the item has no Id");
    if (PreferenceStore::HasKey(_key)) return;
    PreferenceStore::SetInt(_key, 1);
    PreferenceStore::SetInt(LockedKey(), isLocked ? 1 : 0);
    PreferenceStore::SetInt(VideoCountKey(), 0);
    // Videos win over the configured lock: isLocked false with videoAdsCount 3 first stores 0,
    // then 1 here.
    if (videoAdsCount >= 1 && !isLocked) PreferenceStore::SetInt(LockedKey(), 1);
    PreferenceStore::Save();
}

bool StoreItemPrefs::IsLocked() const { return PreferenceStore::GetInt(LockedKey()) == 1; }

void StoreItemPrefs::SetIsLocked(bool locked) {
    PreferenceStore::SetInt(LockedKey(), locked ? 1 : 0);
    PreferenceStore::Save();
}

int32_t StoreItemPrefs::GetVideoCount() const { return PreferenceStore::GetInt(VideoCountKey()); }

void StoreItemPrefs::SetVideoCount(int32_t count) {
    PreferenceStore::SetInt(VideoCountKey(), count);
    PreferenceStore::Save();
}

}  // namespace Woolvane
