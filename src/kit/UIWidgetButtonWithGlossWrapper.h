#pragma once
// The button wrapper whose button shines while it can be pressed: the gloss material on the
// button's image while interactable and not locked (or the lock ignored), the default material
// otherwise.
#include <memory>

#include "engine/Material.h"
#include "kit/UIWidgetButtonWrapper.h"

namespace Woolvane {

class UIWidgetButtonWithGlossWrapper : public UIWidgetButtonWrapper {
public:
    void SetGlossMaterial(std::shared_ptr<Engine::Material> material) { _glossMaterial = std::move(material); }
    void SetInteractable(bool status, bool isIgnoreLock = false) override;

private:
    std::shared_ptr<Engine::Material> _glossMaterial;
};

}  // namespace Woolvane
