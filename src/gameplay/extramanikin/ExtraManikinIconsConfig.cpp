/*
 * Reads the unlock button's icons from a JSON asset into an immutable shared object and picks one
 * by the number of opened slots. The order of the list carries the meaning: an entry's position,
 * not a field in it, decides which slot count it serves.
 */
#include "gameplay/extramanikin/ExtraManikinIconsConfig.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Assets.h"
#include "engine/Log.h"

namespace Woolvane {

Engine::SpritePtr ExtraManikinIconsConfig::GetIconSprite(int totalAcquiredLayersCount) const {
    // With no entries the clamp's upper bound would be 0, under its lower bound 1, which
    // std::clamp does not allow. With four icons, counts 0 and 1 give entry 0, and 4 or 9 gives
    // entry 3.
    if (_iconSprites.empty()) return nullptr;
    const int last = static_cast<int>(_iconSprites.size()) - 1;
    // Clamped before the step down, so that no count can step below the integer range.
    return _iconSprites[static_cast<size_t>(std::clamp(totalAcquiredLayersCount, 1, last + 1) - 1)];
}

std::shared_ptr<const ExtraManikinIconsConfig> ExtraManikinIconsConfig::Load(std::string_view resourcePath) {
    using Engine::Assets;
    if (resourcePath.empty()) return nullptr;
    const std::string file = std::string(resourcePath) + ".json";
    try {
        const nlohmann::json json = Assets::LoadJson(file);
        std::vector<Engine::SpritePtr> sprites;
        const nlohmann::json& list = Assets::RequireArray(json, "_iconSprites", file);
        for (size_t i = 0; i < list.size(); ++i) {
            const std::string field = "_iconSprites[" + std::to_string(i) + "]";
            // An AssetError on one entry drops the sprites gathered so far, so a shortened list
            // cannot shift icons to other counts.
            const nlohmann::json& entry = Assets::AsObject(list[i], field, file);
            const auto texture = Assets::Require<std::string>(entry, "texture", file);
            sprites.push_back(Engine::Sprite::Create(texture, texture, Assets::Require<float>(entry, "width", file),
                                                     Assets::Require<float>(entry, "height", file)));
        }
        return std::make_shared<const ExtraManikinIconsConfig>(std::move(sprites));
    } catch (const Engine::AssetError& error) {
        Engine::Log::Warning(std::string("Extra manikin icons: ") + error.what() + "; the button goes without icons");
        return nullptr;
    }
}

}  // namespace Woolvane
