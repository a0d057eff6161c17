#pragma once
// The plain shell under one thread layer, with its edge lines, as the manikin drives it.
#include <memory>

#include "engine/Material.h"

namespace Woolvane {

class IManikinBaseLayer {
public:
    virtual ~IManikinBaseLayer() = default;
    // The shell's own material.
    virtual void SetShellMaterial(std::shared_ptr<Engine::Material> material) = 0;
    virtual void ShowLine(bool status) = 0;
    virtual void SetLineMaterial(std::shared_ptr<Engine::Material> material) = 0;
};

}  // namespace Woolvane
