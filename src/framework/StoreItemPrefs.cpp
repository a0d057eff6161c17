#include "framework/StoreItemPrefs.h"

#include <stdexcept>
#include <utility>

#include "engine/PlayerPrefs.h"

namespace Woolvane {

using Engine::PlayerPrefs;

StoreItemPrefs::StoreItemPrefs(std::string id, bool isLocked, int32_t videoAdsCount) : _key(std::move(id)) {
    if (_key.empty()) throw std::invalid_argument("StoreItemPrefs: the item has no Id");
    if (PlayerPrefs::HasKey(_key)) return;
    PlayerPrefs::SetInt(_key, 1);
    PlayerPrefs::SetInt(LockedKey(), isLocked ? 1 : 0);
    PlayerPrefs::SetInt(VideoCountKey(), 0);
    if (videoAdsCount >= 1 && !isLocked) PlayerPrefs::SetInt(LockedKey(), 1);
    PlayerPrefs::Save();
}

bool StoreItemPrefs::IsLocked() const { return PlayerPrefs::GetInt(LockedKey()) == 1; }

void StoreItemPrefs::SetIsLocked(bool locked) {
    PlayerPrefs::SetInt(LockedKey(), locked ? 1 : 0);
    PlayerPrefs::Save();
}

int32_t StoreItemPrefs::GetVideoCount() const { return PlayerPrefs::GetInt(VideoCountKey()); }

void StoreItemPrefs::SetVideoCount(int32_t count) {
    PlayerPrefs::SetInt(VideoCountKey(), count);
    PlayerPrefs::Save();
}

}  // namespace Woolvane
