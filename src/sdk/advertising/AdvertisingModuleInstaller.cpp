/*
 * Binds the manager at install and starts it at initialisation. The facade is created after the
 * manager's start routine has finished, and also when no manager resolves; it then subscribes to
 * nothing.
 */
#include "sdk/advertising/AdvertisingModuleInstaller.h"

#include "sdk/advertising/AdvertisingManager.h"
#include "sdk/advertising/TarvixAdvertising.h"
#include "sdk/core/ServiceLocator.h"

namespace Tarvix {

void AdvertisingModuleInstaller::InstallModule() {
    Locator().Bind<IAdvertisingManager>().FromInstance(AdvertisingManager::CreateDefault());
}

Engine::Routine AdvertisingModuleInstaller::Initialize() {
    if (std::shared_ptr<IAdvertisingManager> manager = Locator().Resolve<IAdvertisingManager>()) co_await manager->Initialize();
    TarvixAdvertising::Create();
}

}  // namespace Tarvix
