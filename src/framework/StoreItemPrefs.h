#pragma once
// The stored state of one store item (manikin skin or rope; both share one key space),
// under three integer keys built from the item's Id:
//   Id                  1 once the item's keys exist (only its presence is tested)
//   Id + "Locked"       1 = locked, any other value = unlocked
//   Id + "VideoAdsCount" rewarded videos watched toward unlocking the item
// The first StoreItemPrefs of an item creates its keys from the item's settings; later ones
// leave them as they are. Every write is committed to the store at once, so an unlock or a
// video counted survives the process ending straight after it.
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace Woolvane {

// What StoreItemPrefs reads from an item's settings (the store's item settings provide it).
template <class T>
concept StoreItemSettingsLike = requires(const T& item) {
    { item.Id() } -> std::convertible_to<std::string_view>;
    { item.IsLocked() } -> std::convertible_to<bool>;
    { item.VideoAdsCount() } -> std::convertible_to<int32_t>;
};

class StoreItemPrefs {
public:
    // id: the item's Id (not empty); isLocked and videoAdsCount: its configured initial lock
    // and the number of videos that unlock it (an item unlocked by videos starts locked).
    StoreItemPrefs(std::string id, bool isLocked, int32_t videoAdsCount);
    template <StoreItemSettingsLike Settings>
    explicit StoreItemPrefs(const Settings& item)
        : StoreItemPrefs(std::string(item.Id()), item.IsLocked(), item.VideoAdsCount()) {}

    const std::string& Key() const { return _key; }
    std::string LockedKey() const { return _key + "Locked"; }
    std::string VideoCountKey() const { return _key + "VideoAdsCount"; }

    bool IsLocked() const;
    void SetIsLocked(bool locked);
    int32_t GetVideoCount() const;
    void SetVideoCount(int32_t count);

private:
    std::string _key;
};

}  // namespace Woolvane
