#pragma once
// The icons a manikin skin shows on the extra manikin's unlock button, one for each number of
// opened slots. Read from a configuration asset named by the skin's configuration:
//
//   manikins/ExtraIcons.json
//   {"_iconSprites": [{"texture": "sprites/extramanikin/slots_1.png", "width": 96, "height": 96}, ...]}
#include <memory>
#include <string_view>
#include <vector>

#include "engine/ui/Sprite.h"

namespace Woolvane {

class ExtraManikinIconsConfig {
public:
    ExtraManikinIconsConfig() = default;
    explicit ExtraManikinIconsConfig(std::vector<Engine::SpritePtr> iconSprites) : _iconSprites(std::move(iconSprites)) {}

    const std::vector<Engine::SpritePtr>& IconSprites() const { return _iconSprites; }
    // The sprite for that many opened slots: entry totalAcquiredLayersCount - 1, kept within the
    // list (null for an empty list).
    Engine::SpritePtr GetIconSprite(int totalAcquiredLayersCount) const;

    // The asset at resourcePath (".json" added). An empty path gives null; a missing or broken
    // asset is logged and gives null too, so the button goes without icons.
    static std::shared_ptr<const ExtraManikinIconsConfig> Load(std::string_view resourcePath);

private:
    std::vector<Engine::SpritePtr> _iconSprites;
};

}  // namespace Woolvane
