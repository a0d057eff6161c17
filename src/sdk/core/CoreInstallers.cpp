/*
 * Binds the SDK's basic services in its container: settings and logger through factories that
 * fetch the process-wide objects when called, the module initialiser as a singleton.
 */
#include "sdk/core/CoreInstallers.h"

#include "sdk/core/ILogger.h"
#include "sdk/core/ISdkSettings.h"
#include "sdk/core/ModulesInitializer.h"
#include "sdk/core/ServiceLocator.h"
#include "sdk/core/Tarvix.h"

namespace Tarvix {
namespace {

// The SDK's process-wide objects, lent to the container without handing over their ownership.
template <class T>
std::shared_ptr<T> Unowned(T& object) {
    // An aliasing pointer with an empty owner: it is not null but has no use count and deletes
    // nothing. A weak_ptr made from it is expired from the start.
    return std::shared_ptr<T>(std::shared_ptr<T>(), &object);
}

}  // namespace

void LoggerInstaller::Install() {
    Locator().Bind<LoggingSettings>().FromMethod([] { return Unowned(Tarvix::Settings().Logging()); });
    Locator().Bind<ILogger>().FromMethod([] { return Unowned(Tarvix::Logger()); });
}

void SettingsInstaller::Install() {
    Locator().Bind<ISdkSettings>().FromMethod([] { return Unowned(Tarvix::Settings()); });
    Locator().Bind<CoreSettings>().FromMethod([] { return Unowned(Tarvix::Settings().Core()); });
}

void ModulesInitializerInstaller::Install() {
    Locator().Bind<IModulesInitializer>().AsSingleton<ModulesInitializer>();
}

}  // namespace Tarvix
