#pragma once
// The service through which gameplay reaches the main camera (the application layer's camera
// reference registers itself under this type).
#include "engine/Camera.h"
#include "framework/IService.h"

namespace Woolvane {

class ICameraMainReference : public virtual IService {
public:
    virtual Engine::Camera* MainCamera() const = 0;
};

}  // namespace Woolvane
