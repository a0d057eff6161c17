#pragma once
// What the shader pipeline needs to carry one move across: the two manikins, the layers that
// empty and fill, the colour, the duration, the rope materials, the transfer rope (already
// created under the rope container), the module that started it and the lock that marks both
// manikins as in a transfer until the pipeline releases it. References to scene objects are
// weak: a destroyed manikin or rope reads as absent.
#include <cstdint>
#include <memory>

#include "engine/Object.h"

namespace Woolvane {

class IRopeMaterialConfig;
class Manikin;
class ManikinsInteractionModule;
class ManikinsTransferLock;
class RopeDescriptor;

struct ManikinsTransitionData {
    Engine::Handle<Manikin> fromManikin;
    Engine::Handle<Manikin> toManikin;
    int32_t fromBottomIndex = 0;
    int32_t fromTopIndex = 0;
    int32_t toBottomIndex = 0;
    int32_t toTopIndex = 0;
    int32_t toColorId = 0;
    float duration = 0.f;
    IRopeMaterialConfig* ropeMaterialConfig = nullptr;
    Engine::Handle<Woolvane::RopeDescriptor> RopeDescriptor;
    Engine::Handle<Woolvane::ManikinsInteractionModule> ManikinsInteractionModule;
    std::shared_ptr<ManikinsTransferLock> transferLock;
};

}  // namespace Woolvane
