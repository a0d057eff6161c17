#pragma once
// The coil's button on the knitting screen: pressing it starts knitting, lifting the finger ends
// it. It listens to the pointer events of the button on its object.
#include "engine/Component.h"
#include "engine/Event.h"

namespace Woolvane {

class UIWidgetMetaKnitCoil : public Engine::Component {
public:
    void OnPointerDown();
    void OnPointerUp();

    void Awake() override;

private:
    Engine::Subscription _pointerDown;
    Engine::Subscription _pointerUp;
};

}  // namespace Woolvane
