/*
 * Lets the base wrapper apply the state, then chooses the image's material.
 */
#include "kit/UIWidgetButtonWithGlossWrapper.h"

#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

namespace Woolvane {

void UIWidgetButtonWithGlossWrapper::SetInteractable(bool status, bool isIgnoreLock) {
    UIWidgetButtonWrapper::SetInteractable(status, isIgnoreLock);
    Engine::Button* button = TargetButton();
    Engine::Graphic* image = button ? button->TargetGraphic() : nullptr;
    if (!image) return;
    // The lock is tested again because the base call does not report whether it was refused.
    image->SetMaterial(status && (isIgnoreLock || !_isLocked) ? _glossMaterial : nullptr);
}

}  // namespace Woolvane
