#pragma once
// The loading animation (and the menu's companion): a cream knitted cat sitting beside a coral ball of yarn that it bats
// at; the ball rolls and the tail sways with real time, so it keeps moving while the game
// waits. Drawn within the graphic's rectangle (kept square, centred).
#include "engine/ui/Graphic.h"

namespace Woolvane {

class LoadingCatGraphic : public Engine::Cloneable<LoadingCatGraphic, Engine::Graphic> {
public:
    LoadingCatGraphic() { SetRaycastTarget(false); }
    void Draw(Engine::Renderer& renderer) const override;
};

}  // namespace Woolvane
