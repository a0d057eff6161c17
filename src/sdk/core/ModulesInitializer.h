#pragma once
// Brings up the SDK's modules: for each module type in order, logs "<Type>Module Initialization",
// runs the module's Initialize to its end and records its time; then PostInitialize of each. A
// module whose Initialize throws is logged as an error, does not count as initialised, and the
// others go on. Refuses (with an error log) a module after the run, a null one and a second one of
// a type. The modules are owned by the container's installers. Main thread only.
#include <map>

#include "sdk/core/IModulesInitializer.h"

namespace Tarvix {

class ModulesInitializer final : public IModulesInitializer {
public:
    Engine::Event<ModuleType>& OnModuleInitialized() override { return _onModuleInitialized; }
    bool AddInitializer(AbstractModuleInstaller* module) override;
    Engine::Routine InitializeAllModules() override;
    bool IsModuleInitialized(ModuleType type) const override;

private:
    Engine::Event<ModuleType> _onModuleInitialized;
    std::map<ModuleType, AbstractModuleInstaller*> _modules;
    bool _isDone = false;
};

}  // namespace Tarvix
