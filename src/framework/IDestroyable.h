#pragma once
// A panel with this component is dropped from the manager's known panels when it is hidden and is
// destroyed once its hide routine ends.

namespace Woolvane {

class IDestroyable {
public:
    virtual ~IDestroyable() = default;
    virtual void Destroy() = 0;
};

}  // namespace Woolvane
