#pragma once
// The selection outline of an element-drawn manikin: an object shown while it is selected.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/RenderComponent.h"

namespace Woolvane {

class Outline : public Engine::Component {
public:
    Engine::Handle<Engine::RenderComponent> capBase;
    Engine::Handle<Engine::GameObject> outline;

    void DrawOutline(bool isEnable);
    bool IsDrawn() const;
};

}  // namespace Woolvane
