#pragma once
// The base of a module's installer. Installing it installs the module when the module is wanted
// (by default: its switch in the core settings) and hands it to the module initialiser, which
// runs Initialize in the order of the module types once the SDK starts, and PostInitialize after
// every module's Initialize.
#include "engine/Routine.h"
#include "sdk/core/AbstractServiceInstaller.h"
#include "sdk/core/ModuleType.h"

namespace Tarvix {

class AbstractModuleInstaller : public AbstractServiceInstaller {
public:
    InstallerPriority Priority() const override { return InstallerPriority::Module; }
    bool IsInitialized() const { return _isInitialized; }

    virtual ModuleType Module() const = 0;
    // A timed routine; the module counts as initialised when it ends without an exception.
    virtual Engine::Routine Initialize() = 0;
    virtual void PostInitialize() {}

protected:
    void Install() final;
    virtual void InstallModule() = 0;
    virtual bool IsModuleNeedToBeInstalled() const;

private:
    friend class ModulesInitializer;
    bool _isInitialized = false;
};

}  // namespace Tarvix
