/*
 * Switches the outline object on and off; without an object nothing happens and IsDrawn is false.
 */
#include "gameplay/manikin/Outline.h"

namespace Woolvane {

void Outline::DrawOutline(bool isEnable) {
    if (Engine::GameObject* o = outline.Get()) o->SetActive(isEnable);
}

bool Outline::IsDrawn() const {
    const Engine::GameObject* o = outline.Get();
    return o && o->ActiveSelf();
}

}  // namespace Woolvane
