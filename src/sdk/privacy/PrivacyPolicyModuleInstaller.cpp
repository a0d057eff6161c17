/*
 * Connects the privacy module to the SDK's container and start-up. The settings are bound in the
 * constructor, so they can be resolved before InstallModule binds the service that Initialize then
 * looks up and awaits.
 */
#include "sdk/privacy/PrivacyPolicyModuleInstaller.h"

#include "sdk/core/ServiceLocator.h"
#include "sdk/Settings.h"
#include "sdk/core/Tarvix.h"
#include "sdk/privacy/PrivacyPolicyService.h"
#include "sdk/privacy/PrivacyPolicySettings.h"

namespace Tarvix {

PrivacyPolicyModuleInstaller::PrivacyPolicyModuleInstaller() {
    Tarvix::ServiceLocator().Bind<PrivacyPolicySettings>().FromMethod([] {
        PrivacyPolicySettings& settings = Settings::Instance().PrivacyPolicy();
        // An aliasing shared_ptr with an empty owner: it points at the section inside Settings but
        // never deletes it, so it is valid only as long as the Settings instance is.
        return std::shared_ptr<PrivacyPolicySettings>(std::shared_ptr<PrivacyPolicySettings>(), &settings);
    });
}

void PrivacyPolicyModuleInstaller::InstallModule() {
    Locator().Bind<IPrivacyPolicyService>().AsSingleton<PrivacyPolicyService>();
}

Engine::Routine PrivacyPolicyModuleInstaller::Initialize() {
    if (std::shared_ptr<IPrivacyPolicyService> service = Locator().Resolve<IPrivacyPolicyService>())
        co_await service->InitializeGDPR();
}

}  // namespace Tarvix
