#pragma once
// Gives its text the game's localised font, the font named "LocalizedFont", on its first frame;
// without such a font the text keeps the one it has, with a log line.
#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class Text;
}

namespace Woolvane {

class DynamicFontFromResources : public Engine::Component {
public:
    static constexpr const char* FONT_PATH = "LocalizedFont";

    void Start() override;

private:
    Engine::Handle<Engine::Text> _text;
};

}  // namespace Woolvane
