/*
 * Turns a store's JSON file into an immutable, shared set of pages. LoadOrDefault walks the pages
 * and their items, asks IsShowableSkin about each parsed item and checks its Id against those
 * already used. Faults are caught at three nested levels, so a bad item costs only itself, a bad
 * page only that page, and a bad file the whole load. In that last case, or when no item survives,
 * CreateDefault supplies the store.
 */
#include "ui/store/StorePageSettings.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "gameplay/manikin/ManikinType.h"
#include "gameplay/manikin/RopeType.h"
#include "ui/store/StoreItemSettings.h"

namespace Woolvane {
namespace {

using Engine::Assets;

const char* StoreName(StoreType type) { return type == StoreType::Ropes ? "rope store" : "manikin store"; }

}  // namespace

std::vector<ItemSettingsPtr> StorePageSettings::GetAllItems() const {
    // The vector is new, but its pointers share the items with the pages, so nothing is cloned.
    std::vector<ItemSettingsPtr> all;
    for (const StorePage& page : _storePages) all.insert(all.end(), page.Items().begin(), page.Items().end());
    return all;
}

// The skin number and the kind are tested separately and not against each other. For manikins the
// upper bound is tested before 1 is added, so even the largest intId cannot overflow, and a number
// without a type name is refused.
bool StorePageSettings::IsShowableSkin(StoreType type, const IItemSettings& item) {
    if (type == StoreType::Ropes) {
        return item.intId() >= 0 && item.intId() < RopeTypeCount && IsRopeGift(item.GiftType());
    }
    // Manikin skin n is the manikin configuration of type n + 1.
    return item.intId() >= 0 && item.intId() < 64 && !ToString(static_cast<ManikinType>(item.intId() + 1)).empty() &&
           IsManikinGift(item.GiftType());
}

std::shared_ptr<const StorePageSettings> StorePageSettings::CreateDefault(StoreType type) {
    StoreItemSettings::Fields f;
    const bool ropes = type == StoreType::Ropes;
    f._id = ropes ? "StoreRope0" : "StoreItem0";
    // This field carries the skin number for both stores, not for ropes alone.
    f._ropeId = 0;
    f._giftType = ropes ? GiftType::Rope_0 : GiftType::Cap;
    std::vector<ItemSettingsPtr> items{std::make_shared<const StoreItemSettings>(std::move(f))};
    std::vector<StorePage> pages;
    pages.emplace_back(ropes ? "Ropes0" : "Items0", std::move(items));
    return std::make_shared<const StorePageSettings>(std::move(pages));
}

std::shared_ptr<const StorePageSettings> StorePageSettings::LoadOrDefault(StoreType type, std::string_view path,
                                                                          const std::set<std::string>& takenIds) {
    const std::string file(path);
    std::vector<StorePage> pages;
    size_t itemCount = 0;
    try {
        const nlohmann::json json = Assets::LoadJson(file);
        const nlohmann::json& list = Assets::RequireArray(json, "_storePages", file);
        // A copy, so the caller's set stays as it was. It grows across all pages, which makes a
        // repeat on a later page count as a repeat too.
        std::set<std::string> ids = takenIds;
        for (size_t p = 0; p < list.size(); ++p) {
            const std::string pageField = "_storePages[" + std::to_string(p) + "]";
            try {
                const nlohmann::json& page = Assets::AsObject(list[p], pageField, file);
                const auto pageType = Assets::Require<std::string>(page, "_pageType", file);
                const auto templateName = Assets::Optional<std::string>(page, "_storePage", {}, file);
                // The page's own fields are read before its first item, so a page that is left out
                // has added no Id to the set.
                const nlohmann::json& entries = Assets::RequireArray(page, "_items", file);
                std::vector<ItemSettingsPtr> items;
                for (size_t i = 0; i < entries.size(); ++i) {
                    const std::string field = pageField + "._items[" + std::to_string(i) + "]";
                    try {
                        auto item = StoreItemSettings::FromJson(entries[i], field, file);
                        // This test comes before the Id is recorded: an item refused here does not
                        // use up its Id, and a later showable item with the same Id is still kept.
                        if (!IsShowableSkin(type, *item)) {
                            Engine::Log::Warning(file + ": " + field + " (\"" + item->Id() +
                                                 "\") names no skin of the " + StoreName(type) + "; left out");
                        } else if (!ids.insert(item->Id()).second) {
                            Engine::Log::Warning(file + ": " + field + " repeats the Id \"" + item->Id() +
                                                 "\"; left out");
                        } else {
                            items.push_back(std::move(item));
                        }
                    } catch (const Engine::AssetError& error) {
                        Engine::Log::Warning(std::string(error.what()) + "; the item is left out");
                    }
                }
                // Counted before the move on the next line empties the vector. A page whose items
                // were all refused is still added, while a page left out moves the later ones down
                // by one index.
                itemCount += items.size();
                pages.emplace_back(pageType, std::move(items), templateName);
            } catch (const Engine::AssetError& error) {
                Engine::Log::Warning(std::string(error.what()) + "; the page is left out");
            }
        }
    } catch (const Engine::AssetError& error) {
        Engine::Log::Error(std::string("Store configuration not loaded: ") + error.what() +
                           "; the " + StoreName(type) + " offers the default skin only");
        return CreateDefault(type);
    }
    // Pages alone prove nothing: two pages with empty item lists give a page count of 2 but an
    // itemCount of 0.
    if (itemCount == 0) {
        Engine::Log::Error(file + ": the " + StoreName(type) + " has no item; it offers the default skin only");
        return CreateDefault(type);
    }
    return std::make_shared<const StorePageSettings>(std::move(pages));
}

}  // namespace Woolvane
