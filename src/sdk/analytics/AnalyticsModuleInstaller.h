#pragma once
// The analytics module, as far as the SDK's start needs it: when it initialises it starts the
// enabled back ends (for now Firebase, by its switch in the analytics settings) through a
// ServicesInitializer, with tracking enabled only when a tracking-permission service is bound and
// allows it, and waits until each has reported. The hubs and the other back ends are not built
// yet.
#include <memory>
#include <vector>

#include "sdk/core/AbstractModuleInstaller.h"

namespace Tarvix {

class AbstractInitializable;
class ServicesInitializer;

class AnalyticsModuleInstaller final : public AbstractModuleInstaller {
public:
    AnalyticsModuleInstaller();
    ~AnalyticsModuleInstaller() override;

    ModuleType Module() const override { return ModuleType::Analytics; }
    Engine::Routine Initialize() override;

protected:
    void InstallModule() override;

private:
    std::vector<std::shared_ptr<AbstractInitializable>> _services;
    std::unique_ptr<ServicesInitializer> _servicesInitializer;
};

}  // namespace Tarvix
