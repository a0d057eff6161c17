/*
 * Builds one immutable store item from its JSON entry. Fields are read in turn and the first
 * broken one throws, so a caller gets either a complete item or an exception. Values are checked
 * for their type, an empty Id and a known gift kind; whether _ropeId names a showable skin is not
 * decided here.
 */
#include "ui/store/StoreItemSettings.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/Assets.h"

namespace Woolvane {
namespace {

using Engine::Assets;

// A missing or null sprite gives nullptr, but one that is present must have its texture, width and
// height, or reading it throws.
Engine::SpritePtr ReadSprite(const nlohmann::json& item, std::string_view name, std::string_view file) {
    const std::string key(name);
    if (!item.contains(key) || item.at(key).is_null()) return nullptr;
    const nlohmann::json& sprite = Assets::RequireObject(item, name, file);
    const auto texture = Assets::Require<std::string>(sprite, "texture", file);
    return Engine::Sprite::Create(texture, texture, Assets::Require<float>(sprite, "width", file),
                                  Assets::Require<float>(sprite, "height", file));
}

}  // namespace

std::shared_ptr<const StoreItemSettings> StoreItemSettings::FromJson(const nlohmann::json& json, std::string_view field,
                                                                     std::string_view file) {
    const nlohmann::json& item = Assets::AsObject(json, field, file);
    Fields f;
    f._id = Assets::Require<std::string>(item, "_id", file);
    // The Id is the stored selection that cells compare with, so an item must have one.
    if (f._id.empty()) throw Engine::AssetError(file, std::string(field) + ": \"_id\" is empty");
    f._ropeId = Assets::Require<int32_t>(item, "_ropeId", file);
    const auto giftName = Assets::Require<std::string>(item, "_giftType", file);
    if (!TryParse(giftName, f._giftType)) {
        throw Engine::AssetError(file, std::string(field) + ": unknown \"_giftType\" \"" + giftName + "\"");
    }
    f._sprite = ReadSprite(item, "_sprite", file);
    f._lockedSprite = ReadSprite(item, "_lockedSprite", file);
    f._price = Assets::Require<int32_t>(item, "_price", file);
    f._isLocked = Assets::Require<bool>(item, "_isLocked", file);
    f._canBeSell = Assets::Require<bool>(item, "_canBeSell", file);
    f._videoAdsCount = Assets::Require<int32_t>(item, "_videoAdsCount", file);
    return std::make_shared<const StoreItemSettings>(std::move(f));
}

}  // namespace Woolvane
