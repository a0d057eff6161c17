#pragma once
// The analytics module's manager: its settings (tracking permission, the legacy event switch,
// the object under which back ends put theirs, and the enabled back ends, which their installers
// add), the four hubs, the started back ends by name, and whether every back end has reported.
//
// Start registers each back end with the SDK's init observer and starts them all through a
// ServicesInitializer, highest priority first; it is initialised once each has reported,
// successfully or not. Bound in the SDK's container by the analytics module. Main thread only.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace Tarvix {

class AbstractAnalyticsService;
class AnalyticsCrossPromoAdsService;
class AnalyticsGameService;
class AnalyticsMediationAdsService;
class AnalyticsUserService;
class ServicesInitializer;

class AnalyticsManagerSettings {
public:
    bool IsTrackingEnabled() const { return _isTrackingEnabled; }
    bool UseLegacyEventSystem() const { return _useLegacyEventSystem; }
    Engine::GameObject* Parent() const { return _parent.Get(); }
    const std::vector<std::shared_ptr<AbstractAnalyticsService>>& Services() const { return _services; }

    void SetTrackingEnabled(bool value) { _isTrackingEnabled = value; }
    void SetUseLegacyEventSystem(bool value) { _useLegacyEventSystem = value; }
    void SetParent(Engine::GameObject* parent) { _parent = parent; }
    void AddService(std::shared_ptr<AbstractAnalyticsService> service);

private:
    bool _isTrackingEnabled = false;
    bool _useLegacyEventSystem = false;
    Engine::Handle<Engine::GameObject> _parent;
    std::vector<std::shared_ptr<AbstractAnalyticsService>> _services;
};

class AnalyticsManager {
public:
    AnalyticsManager();
    ~AnalyticsManager();

    std::shared_ptr<AnalyticsMediationAdsService> MediationAdsService() const;
    std::shared_ptr<AnalyticsGameService> GameService() const;
    std::shared_ptr<AnalyticsUserService> UserService() const;
    std::shared_ptr<AnalyticsCrossPromoAdsService> CrossPromoAdsService() const;

    void Start(const AnalyticsManagerSettings& settings);
    bool IsInitialized() const { return _isInitialized; }
    // The type names of the back ends that have not reported yet.
    std::vector<std::string> PendingServices() const;
    // The back ends that reported Success, by service name.
    const std::map<std::string, std::shared_ptr<AbstractAnalyticsService>>& AvailableServices() const {
        return _available;
    }

private:
    std::unique_ptr<ServicesInitializer> _initializer;
    std::map<std::string, std::shared_ptr<AbstractAnalyticsService>> _available;
    bool _isInitialized = false;
    std::vector<Engine::Subscription> _serviceInitialized;
    Engine::Subscription _initialized;
};

}  // namespace Tarvix
