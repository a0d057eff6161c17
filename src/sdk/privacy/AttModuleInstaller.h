#pragma once
// The tracking-permission module. Android asks for no such permission, so on this build the
// module is never installed and no IAttService is bound (the analytics module then treats
// tracking as not enabled).
#include "sdk/core/AbstractModuleInstaller.h"

namespace Tarvix {

class AttModuleInstaller final : public AbstractModuleInstaller {
public:
    ModuleType Module() const override { return ModuleType::Att; }
    Engine::Routine Initialize() override;

protected:
    void InstallModule() override;
    bool IsModuleNeedToBeInstalled() const override { return false; }
};

}  // namespace Tarvix
