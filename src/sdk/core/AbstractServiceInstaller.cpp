/*
 * Stores the container's address, without owning it, before running the installer's own Install,
 * so Locator already returns that container there.
 */
#include "sdk/core/AbstractServiceInstaller.h"

#include "sdk/core/Tarvix.h"

namespace Tarvix {

void AbstractServiceInstaller::Install(ServiceLocator& container) {
    _container = &container;
    Install();
}

ServiceLocator& AbstractServiceInstaller::Locator() const {
    return _container ? *_container : Tarvix::ServiceLocator();
}

}  // namespace Tarvix
