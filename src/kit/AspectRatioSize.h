#pragma once
// Keeps an image's ratio fitter at its sprite's width / height, measured again whenever the
// image shows a sprite of another name.
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class UIImage;
}

namespace Woolvane {

class AspectRatioSize : public Engine::Component {
public:
    void SetContent(Engine::UIImage* image) { _bestAwardContent = image; }
    void Update() override;

private:
    Engine::Handle<Engine::UIImage> _bestAwardContent;
    std::string _spriteLast;
    bool _measured = false;
};

}  // namespace Woolvane
