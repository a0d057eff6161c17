#pragma once
// Small value helpers.
#include "engine/Math.h"

namespace Engine {
class Transform;
}

namespace Woolvane {

class ExtensionMethods {
public:
    // (value - from1) / (to1 - from1) × (to2 - from2) + from2, not limited.
    static float Remap(float value, float from1, float to1, float from2, float to2);
    // Remap, limited to the range between from2 and to2 (whichever is smaller is the lower end).
    static float RemapClamp(float value, float from1, float to1, float from2, float to2);
    // Sets the local scale so that the world scale becomes the wanted one (measured with the local
    // scale at 1, 1, 1).
    static void SetGlobalScale(Engine::Transform& transform, Engine::Vector3 globalScale);
    // (x, z, y).
    static Engine::Vector3 To2d(Engine::Vector3 v);
};

}  // namespace Woolvane
