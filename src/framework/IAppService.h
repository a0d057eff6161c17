#pragma once
// The application object as seen by start-up: it sets up the services beneath it.
#include "framework/IService.h"

namespace Woolvane {

class IAppService : public virtual IService {
public:
    virtual void Setup() = 0;
};

}  // namespace Woolvane
