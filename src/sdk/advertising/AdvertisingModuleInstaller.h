#pragma once
// The advertising module (module type Advertising, switched by the core settings'
// _isAdvertisingEnabled): when installed it binds IAdvertisingManager to the build's
// AdvertisingManager (the mediation and cross-promotion networks); when it initialises it starts
// the manager and makes the TarvixAdvertising facade, which then hears the manager's reports.
#include "sdk/core/AbstractModuleInstaller.h"

namespace Tarvix {

class AdvertisingModuleInstaller final : public AbstractModuleInstaller {
public:
    ModuleType Module() const override { return ModuleType::Advertising; }
    Engine::Routine Initialize() override;

protected:
    void InstallModule() override;
};

}  // namespace Tarvix
