/*
 * Installs a module and registers its installer with the module initialiser, in that order; a
 * module that is not wanted gets neither, so the initialiser never learns of it.
 */
#include "sdk/core/AbstractModuleInstaller.h"

#include "sdk/core/IModulesInitializer.h"
#include "sdk/core/ServiceLocator.h"
#include "sdk/core/ISdkSettings.h"
#include "sdk/core/Tarvix.h"

namespace Tarvix {

void AbstractModuleInstaller::Install() {
    if (!IsModuleNeedToBeInstalled()) return;
    InstallModule();
    if (auto initializer = Locator().Resolve<IModulesInitializer>()) initializer->AddInitializer(this);
}

bool AbstractModuleInstaller::IsModuleNeedToBeInstalled() const {
    return Tarvix::Settings().Core().IsModuleEnabled(Module());
}

}  // namespace Tarvix
