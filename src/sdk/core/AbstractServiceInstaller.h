#pragma once
// The base of the SDK's installers: Install with the container keeps it and calls the installer's
// own Install; Locator is that container (the SDK's own before one was given).
#include "sdk/core/IServiceInstaller.h"

namespace Tarvix {

class AbstractServiceInstaller : public IServiceInstaller {
public:
    void Install(ServiceLocator& container) final;

protected:
    virtual void Install() = 0;
    ServiceLocator& Locator() const;

private:
    ServiceLocator* _container = nullptr;
};

}  // namespace Tarvix
