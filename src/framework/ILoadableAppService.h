#pragma once
// A service component that App loads when it sets up.

namespace Woolvane {

class ILoadableAppService {
public:
    virtual ~ILoadableAppService() = default;
    virtual void Load() = 0;
};

}  // namespace Woolvane
