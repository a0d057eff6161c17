#pragma once
// The component on a pool template that tells how long a handed-out object stays out and which
// object is handed out.

namespace Engine {
class GameObject;
}

namespace Woolvane {

class IPoolWithAutoReleaseEntry {
public:
    virtual ~IPoolWithAutoReleaseEntry() = default;
    virtual float LifetimeDurationInSec() const = 0;
    virtual Engine::GameObject* Content() const = 0;
};

}  // namespace Woolvane
