#pragma once
// The web-presenter module (the last the SDK brings up): when installed it puts the in-app
// presenter in place of the system one the core bound, on the SDK's object (the system one, a
// component there, is destroyed). Its initialisation has nothing to wait for.
#include "sdk/core/AbstractModuleInstaller.h"

namespace Tarvix {

class WebPresenterModuleInstaller final : public AbstractModuleInstaller {
public:
    ModuleType Module() const override { return ModuleType::WebPresenter; }
    Engine::Routine Initialize() override;

protected:
    void InstallModule() override;
};

}  // namespace Tarvix
