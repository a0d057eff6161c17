#pragma once
// One store's pages of items (StorePage) and the whole store (StorePageSettings).
//
// Content: assets/store/StoreItems.json (manikin skins) and assets/store/StoreRopes.json (rope
// skins):
//   {"_storePages": [{"_pageType": "Items0", "_storePage": "StorePageItems",
//                     "_items": [{item, see StoreItemSettings}, ...]}, ...]}
// Loading keeps only items the game can show: a manikin item's intId must name a manikin skin
// (0 to 11) and its kind a garment, a rope item's intId a rope skin (0 to 8) and its kind a
// rope; Ids must be unique across both stores. A broken item is logged and left out; a
// missing or broken file, or a store left without items, is logged and replaced by the
// built-in store of the default skin alone, so the store always has an item.
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "framework/StoreType.h"
#include "ui/store/IItemSettings.h"

namespace Woolvane {

using ItemSettingsPtr = std::shared_ptr<const IItemSettings>;

class StorePage {
public:
    StorePage() = default;
    StorePage(std::string pageType, std::vector<ItemSettingsPtr> items, std::string page = {})
        : _pageType(std::move(pageType)), _items(std::move(items)), _storePage(std::move(page)) {}

    // Pairs the page with its view elements on the store screen.
    const std::string& PageType() const { return _pageType; }
    const std::vector<ItemSettingsPtr>& Items() const { return _items; }
    // The name of the page's screen template.
    const std::string& Page() const { return _storePage; }

private:
    std::string _pageType;
    std::vector<ItemSettingsPtr> _items;
    std::string _storePage;
};

class StorePageSettings {
public:
    static constexpr std::string_view ItemsPath = "store/StoreItems.json";
    static constexpr std::string_view RopesPath = "store/StoreRopes.json";

    StorePageSettings() = default;
    explicit StorePageSettings(std::vector<StorePage> pages) : _storePages(std::move(pages)) {}

    const std::vector<StorePage>& StorePages() const { return _storePages; }
    // The items of all pages, page after page, each page's items in order.
    std::vector<ItemSettingsPtr> GetAllItems() const;

    // Reads a store of that type (see above); takenIds are Ids already used by the other store
    // (an item with one of them is left out). Never throws.
    static std::shared_ptr<const StorePageSettings> LoadOrDefault(StoreType type, std::string_view path,
                                                                  const std::set<std::string>& takenIds = {});
    // The store of the default skin alone: "StoreItem0" (skin 0, Cap) or "StoreRope0" (rope 0).
    static std::shared_ptr<const StorePageSettings> CreateDefault(StoreType type);
    // Whether an item of that store names a skin the game can show.
    static bool IsShowableSkin(StoreType type, const IItemSettings& item);

private:
    std::vector<StorePage> _storePages;
};

}  // namespace Woolvane
