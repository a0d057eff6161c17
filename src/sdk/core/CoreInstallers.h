#pragma once
// The installers the SDK's container starts with: the logger and its settings, the settings
// asset and its core section (both at once), and the module initialiser.
#include "sdk/core/AbstractServiceInstaller.h"

namespace Tarvix {

class LoggerInstaller final : public AbstractServiceInstaller {
public:
    InstallerPriority Priority() const override { return InstallerPriority::Instant; }

protected:
    void Install() override;
};

class SettingsInstaller final : public AbstractServiceInstaller {
public:
    InstallerPriority Priority() const override { return InstallerPriority::Instant; }

protected:
    void Install() override;
};

class ModulesInitializerInstaller final : public AbstractServiceInstaller {
public:
    InstallerPriority Priority() const override { return InstallerPriority::ModulesInitializer; }

protected:
    void Install() override;
};

}  // namespace Tarvix
