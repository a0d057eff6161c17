#pragma once
// The picture of a skin in a store cell. A manikin skin is a little knitted figure: a bell of
// wool bands in the skin's yarn with its headwear (cap, bow, hat, bear ears); a rope skin is a
// yarn ball in the rope's colour wound with its stitch. A picture given as sprite is kept for
// the scene; the skin is drawn either way.
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"
#include "framework/StoreType.h"

namespace Woolvane {

class StoreSkinGraphic : public Engine::Cloneable<StoreSkinGraphic, Engine::Graphic> {
public:
    void SetSkin(StoreType type, int32_t skin, Engine::SpritePtr sprite);
    // Drawn greyed and dimmed while the skin is locked.
    void SetDimmed(bool dimmed) { _dimmed = dimmed; }

    void Draw(Engine::Renderer& renderer) const override;
    void DumpFields(nlohmann::json& fields) const override;

private:
    StoreType _type = StoreType::Items;
    int32_t _skin = 0;
    Engine::SpritePtr _sprite;
    bool _dimmed = false;
};

}  // namespace Woolvane
