#pragma once
// A suit's icon for the screen interface: the suit's pieces as flat yarn shapes with a darker
// edge, fitted into the rectangle. The sprite is the name of one of the game's suits; an unknown
// name draws nothing.
#include <string>

#include "engine/ui/Graphic.h"

namespace Woolvane {

class MetaSuitIconGraphic : public Engine::Graphic {
public:
    const std::string& Sprite() const { return _sprite; }
    void SetSprite(std::string sprite) {
        _sprite = std::move(sprite);
        DrawingChanged();
    }

    void Draw(Engine::Renderer& renderer) const override;
    bool ReusesDrawing() const override { return true; }

private:
    std::string _sprite;
};

}  // namespace Woolvane
