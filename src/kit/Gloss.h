#pragma once
// Drives a gloss sweep over an image: the image gets its own copy of its material on the first
// frame, and every frame the sweep's position, brightness and strength are written into it as
// "_Move", "_Brightness" and "_Mult".
#include <memory>

#include "engine/Component.h"
#include "engine/Material.h"
#include "engine/Object.h"

namespace Engine {
class Graphic;
}

namespace Woolvane {

class Gloss : public Engine::Component {
public:
    static constexpr const char* MoveProperty = "_Move";
    static constexpr const char* BrightnessProperty = "_Brightness";
    static constexpr const char* MultProperty = "_Mult";

    float move = 0.f;
    float mult = 1.f;
    float brightness = 1.f;

    void SetTargetImage(Engine::Graphic* image) { targetImage = image; }
    void Start() override;
    void Update() override;

private:
    Engine::Handle<Engine::Graphic> targetImage;
    std::shared_ptr<Engine::Material> mat;
};

}  // namespace Woolvane
