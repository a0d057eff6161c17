#pragma once
// The scene switch of the buttons in the scenes: LoadMeta brings the second scene on top of the
// main one, LoadMainScene takes it away again (both through SceneControl).
#include "engine/Component.h"

namespace Woolvane {

class SceneSwitch : public Engine::Component {
public:
    void LoadMeta();
    void LoadMainScene();
};

}  // namespace Woolvane
