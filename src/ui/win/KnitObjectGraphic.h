#pragma once
// The knitted object of the gift block: a jumper drawn in pale wool, knitted up in its yarn from
// the hem to the fill amount (0 to 1), with rows of stitches and an ink outline. A picture given
// as sprite is kept for the scene; the jumper is drawn either way.
#include <nlohmann/json_fwd.hpp>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace Woolvane {

class KnitObjectGraphic : public Engine::Cloneable<KnitObjectGraphic, Engine::Graphic> {
public:
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = amount < 0.f ? 0.f : (amount > 1.f ? 1.f : amount); }
    const Engine::SpritePtr& Sprite() const { return _sprite; }
    void SetSprite(Engine::SpritePtr sprite) { _sprite = std::move(sprite); }
    // The wool of the part not knitted yet.
    void SetBackColor(Engine::Color color) { _back = color; }

    void Draw(Engine::Renderer& renderer) const override;
    void DumpFields(nlohmann::json& fields) const override;

private:
    float _fillAmount = 1.f;
    Engine::SpritePtr _sprite;
    Engine::Color _back{0.9f, 0.86f, 0.82f, 1.f};
};

}  // namespace Woolvane
