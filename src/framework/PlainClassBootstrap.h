#pragma once
// Base of the service component that creates, initialises and registers the services that
// are plain classes, and unregisters and de-initialises them again.
#include "engine/Component.h"
#include "framework/ILoadableAppService.h"
#include "framework/IUnLoadableAppService.h"

namespace Woolvane {

class PlainClassBootstrap : public Engine::Component, public ILoadableAppService, public IUnLoadableAppService {
public:
    void Load() override;
    void UnLoad() override;

protected:
    virtual void DoRegisterPlainClassServices() = 0;
    virtual void DoUnRegisterPlainClassServices() = 0;
};

}  // namespace Woolvane
