#pragma once
// A service component that App unloads when it is destroyed.

namespace Woolvane {

class IUnLoadableAppService {
public:
    virtual ~IUnLoadableAppService() = default;
    virtual void UnLoad() = 0;
};

}  // namespace Woolvane
