#include "app/PlainClassBootstrapWoolvane.h"

#include "app/AppFlow.h"
#include "app/ManikinPrefabsServiceAddressables.h"
#include "app/ManikinPrefabsServicePrefabs.h"
#include "framework/ServiceLocator.h"

namespace Woolvane {

void PlainClassBootstrapWoolvane::DoRegisterPlainClassServices() {
    const AppConfig* appConfig = &ServiceLocator::Resolve<AppFlow>()->GetAppConfig();
    if (appConfig->IsAddressablesFlow()) {
        _manikinPrefabsService = std::make_unique<ManikinPrefabsServiceAddressables>(appConfig);
    } else {
        _manikinPrefabsService = std::make_unique<ManikinPrefabsServicePrefabs>(appConfig);
    }
    _manikinPrefabsService->Initialize();
    ServiceLocator::Register<IManikinPrefabsService>(_manikinPrefabsService.get());
}

void PlainClassBootstrapWoolvane::DoUnRegisterPlainClassServices() {
    ServiceLocator::UnRegister<IManikinPrefabsService>();
    if (_manikinPrefabsService) _manikinPrefabsService->DeInitialize();
    _manikinPrefabsService.reset();
}

}  // namespace Woolvane
