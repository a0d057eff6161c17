/*
 * Puts the in-app presenter behind the presenter interface in the service locator: the old binding
 * goes first, the old presenter is destroyed if it is a component, then the new one is added and
 * bound. Without an SDK object the old binding stays.
 */
#include "sdk/webpresenter/WebPresenterModuleInstaller.h"

#include "engine/GameObject.h"
#include "sdk/core/ILogger.h"
#include "sdk/core/ServiceLocator.h"
#include "sdk/core/Tarvix.h"
#include "sdk/webpresenter/InAppWebPresenter.h"

namespace Tarvix {

void WebPresenterModuleInstaller::InstallModule() {
    Tarvix* sdk = Tarvix::Instance();
    if (!sdk) {
        Tarvix::Logger().LogError("No SDK object for the in-app web presenter; pages open outside the game");
        return;
    }
    ServiceLocator& container = Locator();
    if (std::shared_ptr<IWebPresenter> bound = container.Resolve<IWebPresenter>()) {
        // The local shared pointer still refers to the old presenter, so it can be cast and
        // destroyed after the unbinding.
        container.UnBind<IWebPresenter>();
        if (auto* component = dynamic_cast<Engine::Component*>(bound.get())) Engine::GameObject::Destroy(component);
    } else {
        container.UnBind<IWebPresenter>();
    }
    auto* presenter = sdk->GetGameObject()->AddComponent<InAppWebPresenter>();
    container.Bind<IWebPresenter>().FromComponent(presenter);
}

Engine::Routine WebPresenterModuleInstaller::Initialize() { co_return; }

}  // namespace Tarvix
