#pragma once
// The empty panel (PanelId EmptyPanel): nothing drawn and nothing that takes a touch, so the
// level stands alone while its manikins pop in and once it is solved.
#include "engine/GameObject.h"

namespace Woolvane {

class UIEmptyPanelTemplate {
public:
    static constexpr const char* ObjectName = "EmptyPanel";

    static Engine::GameObject* Build(Engine::GameObject* parent);
};

}  // namespace Woolvane
