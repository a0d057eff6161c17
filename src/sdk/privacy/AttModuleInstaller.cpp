/*
 * Binds AttService as the single IAttService and, on initialisation, waits for its authorization
 * request if the service is bound.
 */
#include "sdk/privacy/AttModuleInstaller.h"

#include "sdk/core/ServiceLocator.h"
#include "sdk/privacy/IAttService.h"

namespace Tarvix {

void AttModuleInstaller::InstallModule() { Locator().Bind<IAttService>().AsSingleton<AttService>(); }

Engine::Routine AttModuleInstaller::Initialize() {
    if (std::shared_ptr<IAttService> service = Locator().Resolve<IAttService>()) co_await service->RequestAttAuthorization();
}

}  // namespace Tarvix
