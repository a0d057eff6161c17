#pragma once
// The module initialiser: one module per module type, initialised one after another in the
// order of the types.
#include "engine/Event.h"
#include "engine/Routine.h"
#include "sdk/core/ModuleType.h"

namespace Tarvix {

class AbstractModuleInstaller;

class IModulesInitializer {
public:
    virtual ~IModulesInitializer() = default;
    // Raised after each module that initialised.
    virtual Engine::Event<ModuleType>& OnModuleInitialized() = 0;
    virtual bool AddInitializer(AbstractModuleInstaller* module) = 0;
    virtual Engine::Routine InitializeAllModules() = 0;
    virtual bool IsModuleInitialized(ModuleType type) const = 0;
};

}  // namespace Tarvix
