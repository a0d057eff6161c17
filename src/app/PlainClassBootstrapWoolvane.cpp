/*
 * Owns the plain services through unique pointers and hands the service locator bare pointers to
 * them, three of them under both a concrete type and an interface. Setup creates each object,
 * initialises it where it has such a step, and then registers it. Teardown unregisters first, then
 * de-initialises, then destroys, so the locator is not left holding a pointer to a destroyed
 * object.
 */
#include "app/PlainClassBootstrapWoolvane.h"

#include "app/AppFlow.h"
#include "app/ManikinPrefabsServiceAddressables.h"
#include "app/ManikinPrefabsServicePrefabs.h"
#include "engine/GameObject.h"
#include "framework/ServiceLocator.h"
#include "sdk/audioads/OdeeoAnalytics.h"

namespace Woolvane {

void PlainClassBootstrapWoolvane::DoRegisterPlainClassServices() {
    _bannerAdsService = std::make_unique<BannerAdsService>();
    ServiceLocator::Register<BannerAdsService>(_bannerAdsService.get());
    ServiceLocator::Register<IBannerAdsService>(_bannerAdsService.get());
    // The application flow must be registered before this runs. The pointer goes on to the manikin
    // service's constructor, so the configuration has to stay alive for as long as that service
    // may read it.
    const AppConfig* appConfig = &ServiceLocator::Resolve<AppFlow>()->GetAppConfig();
    if (appConfig->IsAddressablesFlow()) {
        _manikinPrefabsService = std::make_unique<ManikinPrefabsServiceAddressables>(appConfig);
    } else {
        _manikinPrefabsService = std::make_unique<ManikinPrefabsServicePrefabs>(appConfig);
    }
    // Initialising before registering means that whoever resolves the interface gets a service
    // that is already set up.
    _manikinPrefabsService->Initialize();
    ServiceLocator::Register<IManikinPrefabsService>(_manikinPrefabsService.get());
    _autoSkinSwitcherService = std::make_unique<AutoSkinSwitcherService>();
    _autoSkinSwitcherService->Initialize(appConfig->LevelsToPlayBeforeAutoSwitch());
    ServiceLocator::Register<AutoSkinSwitcherService>(_autoSkinSwitcherService.get());
    ServiceLocator::Register<IAutoSkinSwitcherService>(_autoSkinSwitcherService.get());
    _skipLevelService = std::make_unique<SkipLevelService>();
    _skipLevelService->Initialize();
    ServiceLocator::Register<SkipLevelService>(_skipLevelService.get());
    ServiceLocator::Register<ISkipLevelService>(_skipLevelService.get());
    auto* odeeoObject = Engine::GameObject::Create("OdeeoService", GetGameObject()->Parent());
    auto* odeeo = odeeoObject->AddComponent<OdeeoService>();
    odeeoObject->AddComponent<OdeeoAnalytics>();
    // The scene owns this component, so only a handle is kept, unlike the unique pointers above.
    _odeeoService = odeeo;
    odeeo->Load();
    ServiceLocator::Register<IOdeeoService>(odeeo);
}

void PlainClassBootstrapWoolvane::DoUnRegisterPlainClassServices() {
    ServiceLocator::UnRegister<IBannerAdsService>();
    ServiceLocator::UnRegister<BannerAdsService>();
    _bannerAdsService.reset();
    ServiceLocator::UnRegister<IManikinPrefabsService>();
    // The null checks let teardown run even when setup never filled these members.
    if (_manikinPrefabsService) _manikinPrefabsService->DeInitialize();
    _manikinPrefabsService.reset();
    ServiceLocator::UnRegister<IAutoSkinSwitcherService>();
    ServiceLocator::UnRegister<AutoSkinSwitcherService>();
    if (_autoSkinSwitcherService) _autoSkinSwitcherService->DeInitialize();
    _autoSkinSwitcherService.reset();
    ServiceLocator::UnRegister<ISkipLevelService>();
    ServiceLocator::UnRegister<SkipLevelService>();
    if (_skipLevelService) _skipLevelService->DeInitialize();
    _skipLevelService.reset();
    ServiceLocator::UnRegister<IOdeeoService>();
    // The handle reads null if the scene has already destroyed the component, and the unload is
    // then skipped.
    if (OdeeoService* odeeo = _odeeoService.Get()) odeeo->UnLoad();
    _odeeoService = {};
}

}  // namespace Woolvane
