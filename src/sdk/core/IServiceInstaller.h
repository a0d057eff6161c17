#pragma once
// An installer puts its part of the SDK into the SDK's container. Installers are added before
// the SDK starts and installed once, lowest priority first (ties in the order they were added).
namespace Tarvix {

class ServiceLocator;

enum class InstallerPriority {
    Instant = 0,
    ModulesInitializer = 1,
    Module = 2,
    Service = 3,
    AnalyticsService = 4,
    AdvertisingService = 5,
    Default = 6,
};

class IServiceInstaller {
public:
    virtual ~IServiceInstaller() = default;
    virtual InstallerPriority Priority() const = 0;
    virtual void Install(ServiceLocator& container) = 0;
};

// A service the container builds that wants its own dependencies: called once, right after the
// container created it.
class IResolvable {
public:
    virtual ~IResolvable() = default;
    virtual void ResolveDependencies(ServiceLocator& container) = 0;
};

}  // namespace Tarvix
