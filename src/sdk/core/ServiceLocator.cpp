/*
 * Keeps and runs the container's installers; the bindings themselves are handled by the header's
 * templates. AddInstaller takes ownership and holds one installer per concrete type, and
 * ProcessInstallers runs the waiting ones. It can be called again after more have been added.
 */
#include "sdk/core/ServiceLocator.h"

#include <exception>

#include "sdk/core/ILogger.h"
#include "sdk/core/Tarvix.h"

namespace Tarvix {

void detail::WarnAlreadyBound(const std::string& typeName) {
    Tarvix::Logger().LogWarning(typeName + " is already binded! Skipped.");
}

void ServiceLocator::AddInstaller(std::unique_ptr<IServiceInstaller> installer) {
    if (!installer) {
        Tarvix::Logger().LogError("Installer cannot be null.");
        return;
    }
    const std::type_info& type = typeid(*installer);
    if (std::any_of(_installers.begin(), _installers.end(),
                    [&](const InstallerInfo& info) { return typeid(*info.installer) == type; })) {
        Tarvix::Logger().LogError("Installer already added: " + Engine::Demangle(type.name()));
        return;
    }
    _installers.push_back({std::move(installer), false});
}

void ServiceLocator::ProcessInstallers() {
    // These pointers stay good while Install adds further installers: that may move the vector's
    // entries, but not the objects they own. Installers added meanwhile wait for the next call.
    std::vector<IServiceInstaller*> pending;
    for (InstallerInfo& info : _installers)
        if (!info.installed) pending.push_back(info.installer.get());
    // Lower priority values go first, and equal ones keep the order in which they were added.
    std::stable_sort(pending.begin(), pending.end(), [](IServiceInstaller* a, IServiceInstaller* b) {
        return static_cast<int>(a->Priority()) < static_cast<int>(b->Priority());
    });
    for (IServiceInstaller* installer : pending) {
        // Marked before Install runs, so IsInstalled is already true inside it and a failed
        // installer is not tried again.
        for (InstallerInfo& info : _installers)
            if (info.installer.get() == installer) info.installed = true;
        try {
            installer->Install(*this);
        } catch (const std::exception& e) {
            Tarvix::Logger().LogError("Installer " + Engine::Demangle(typeid(*installer).name()) + " failed: " + e.what());
        }
    }
}

bool ServiceLocator::IsInstalled(const std::type_info& installerType) const {
    return std::any_of(_installers.begin(), _installers.end(), [&](const InstallerInfo& info) {
        return info.installed && typeid(*info.installer) == installerType;
    });
}

}  // namespace Tarvix
