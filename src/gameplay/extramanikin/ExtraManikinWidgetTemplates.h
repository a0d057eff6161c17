#pragma once
// The three templates of the extra manikin's unlock button, in the game's knitted look: the
// whole button (a wide knitted patch on the manikin: green with an open padlock and "FREE"
// while a free use is in stock, a counter badge when there are more; orange with a video
// camera and "OPEN" when it costs an advertisement), the per-layer button that stands on the
// next locked slot (a smaller patch with the icon of the slots opened so far, the free layer
// uses or the video camera; greyed while no advertisement is ready), and the per-layer bar
// variant for a screen bar.
#include "engine/GameObject.h"

namespace Woolvane {

class ExtraManikinWidgetTemplates {
public:
    // Canvas units of the buttons' world-space canvases.
    static constexpr float FullWidth = 180.f;
    static constexpr float FullHeight = 80.f;
    static constexpr float LayerWidth = 150.f;
    static constexpr float LayerHeight = 64.f;

    static Engine::GameObject::Factory Full();
    static Engine::GameObject::Factory ByLayers();
    static Engine::GameObject::Factory ByLayersBar();
};

}  // namespace Woolvane
