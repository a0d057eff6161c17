#pragma once
// Marker of every type under which something is registered in the ServiceLocator.
// Derive from it virtually, so that a class reaching it through several service interfaces
// still has one IService base.

namespace Woolvane {

class IService {
public:
    virtual ~IService() = default;
};

}  // namespace Woolvane
