/*
 * Collects modules in a map sorted by type, then runs them in two passes, so the order in which
 * they were added does not matter. The first pass awaits each Initialize in turn, and the second
 * calls PostInitialize. The pointers are not owned and must stay valid through both passes and
 * later queries.
 */
#include "sdk/core/ModulesInitializer.h"

#include <exception>
#include <string>

#include "engine/Log.h"
#include "sdk/core/AbstractModuleInstaller.h"
#include "sdk/core/InitObserver.h"
#include "sdk/core/ServiceLocator.h"
#include "sdk/core/ILogger.h"
#include "sdk/core/Tarvix.h"

namespace Tarvix {
namespace {

// Rethrows the stored exception, as that is the way to get at its message.
std::string Describe(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace

bool ModulesInitializer::AddInitializer(AbstractModuleInstaller* module) {
    if (_isDone) {
        Tarvix::Logger().LogError("Cannot add module initializer, when modules already initialized.");
        return false;
    }
    if (!module) {
        Tarvix::Logger().LogError("Initializer cannot be null.");
        return false;
    }
    if (_modules.contains(module->Module())) {
        Tarvix::Logger().LogError(std::string(ToString(module->Module())) + " initializer already added!");
        return false;
    }
    _modules.emplace(module->Module(), module);
    return true;
}

Engine::Routine ModulesInitializer::InitializeAllModules() {
    for (auto& [type, module] : _modules) {
        Tarvix::Logger().LogInfo(std::string(ToString(type)) + "Module Initialization");
        // Resolved anew for each module; without an observer the run goes on and no times are
        // kept.
        std::shared_ptr<IInitObserver> observer = Tarvix::ServiceLocator().Resolve<IInitObserver>();
        double from = observer ? observer->CurrentTime() : 0.0;
        std::exception_ptr error;
        try {
            co_await module->Initialize();
        } catch (...) {
            // Kept until after the try block, so a failed module's time is recorded before its
            // error is logged.
            error = std::current_exception();
        }
        if (observer) observer->RecordModule(type, from, observer->CurrentTime());
        if (error) {
            Tarvix::Logger().LogError(std::string(ToString(type)) + "Module initialization failed: " + Describe(error));
            continue;
        }
        // Set before the event, so a subscriber asking IsModuleInitialized for this type gets
        // true.
        module->_isInitialized = true;
        try {
            _onModuleInitialized.Invoke(type);
        } catch (...) {
            // A subscriber's exception is logged here, so it neither undoes the module's success
            // nor stops the modules after it.
            Engine::Log::CurrentException(std::string("Tarvix: OnModuleInitialized(") + ToString(type) + ")");
        }
    }
    // Covers modules whose Initialize failed as well, so a PostInitialize cannot assume that its
    // own module is initialised.
    for (auto& [type, module] : _modules) {
        try {
            module->PostInitialize();
        } catch (const std::exception& e) {
            Tarvix::Logger().LogError(std::string(ToString(type)) + "Module post-initialization failed: " + e.what());
        }
    }
    _isDone = true;
}

bool ModulesInitializer::IsModuleInitialized(ModuleType type) const {
    auto found = _modules.find(type);
    // A type that was not added gives false, just like one that failed or has not run yet.
    return found != _modules.end() && found->second->IsInitialized();
}

}  // namespace Tarvix
