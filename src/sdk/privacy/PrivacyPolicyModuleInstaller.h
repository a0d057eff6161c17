#pragma once
// The privacy module (the first the SDK brings up): binds the privacy settings when created and
// the privacy service when installed; its initialisation is the service's InitializeGDPR.
#include "sdk/core/AbstractModuleInstaller.h"

namespace Tarvix {

class PrivacyPolicyModuleInstaller final : public AbstractModuleInstaller {
public:
    PrivacyPolicyModuleInstaller();
    ModuleType Module() const override { return ModuleType::PrivacyPolicy; }
    Engine::Routine Initialize() override;

protected:
    void InstallModule() override;
};

}  // namespace Tarvix
