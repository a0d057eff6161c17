#pragma once
// Starts several services of a module (such as the analytics back ends): each once, highest
// priority first, then by type name, one after another without waiting. Each report takes the
// service off the pending list ("Service <type> initialized with status Failed" is logged as an
// error; a success is not logged); when none is pending it is initialised and says so. Main thread.
#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "sdk/core/AbstractInitializable.h"

namespace Tarvix {

class ServicesInitializer {
public:
    ServicesInitializer() = default;
    ~ServicesInitializer();
    ServicesInitializer(const ServicesInitializer&) = delete;
    ServicesInitializer& operator=(const ServicesInitializer&) = delete;

    void Initialize(const std::vector<std::shared_ptr<AbstractInitializable>>& services, bool isTrackingEnabled);
    bool IsInitialized() const { return _isInitialized; }
    // The type names of the services that have not reported yet, in start order.
    std::vector<std::string> PendingServiceNames() const;
    Engine::Event<> OnInitialized;

private:
    struct Pending {
        std::shared_ptr<AbstractInitializable> service;
        Engine::Subscription subscription;
    };
    void OnServiceInitialized(AbstractInitializable& service, InitializationStatus status);
    void CheckDone();

    std::vector<Pending> _pending;
    bool _isInitialized = false;
};

}  // namespace Tarvix
