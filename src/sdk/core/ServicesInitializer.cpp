/*
 * Starts a set of services and raises OnInitialized once each has reported, whether it succeeded
 * or failed. Initialize fills the pending list, the services' own events empty it, and CheckDone
 * watches for the end. Reports may arrive during Initialize or long after it.
 */
#include "sdk/core/ServicesInitializer.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/TypeName.h"
#include "sdk/core/ILogger.h"
#include "sdk/core/Tarvix.h"

namespace Tarvix {

ServicesInitializer::~ServicesInitializer() = default;

void ServicesInitializer::Initialize(const std::vector<std::shared_ptr<AbstractInitializable>>& services,
                                     bool isTrackingEnabled) {
    std::vector<std::shared_ptr<AbstractInitializable>> ordered;
    // Nulls and repeats of the same object are left out, so no service is started twice.
    for (const auto& service : services)
        if (service && std::find(ordered.begin(), ordered.end(), service) == ordered.end()) ordered.push_back(service);
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) {
        if (a->Priority() != b->Priority()) return a->Priority() > b->Priority();
        return Engine::TypeNameOf(*a) < Engine::TypeNameOf(*b);
    });
    // All are subscribed before any starts. Otherwise a first service reporting from inside its
    // Initialize would empty the list and signal the end too early.
    for (const auto& service : ordered) {
        Engine::Subscription subscription = service->OnServiceInitialized.Subscribe(
            [this](AbstractInitializable& s, InitializationStatus status) { OnServiceInitialized(s, status); });
        _pending.push_back({service, std::move(subscription)});
    }
    for (const auto& service : ordered) service->Initialize(isTrackingEnabled);
    // Needed for an empty list, where no report would ever come; after an earlier finish it does
    // nothing.
    CheckDone();
}

std::vector<std::string> ServicesInitializer::PendingServiceNames() const {
    std::vector<std::string> names;
    for (const Pending& p : _pending) names.push_back(Engine::TypeNameOf(*p.service));
    return names;
}

void ServicesInitializer::OnServiceInitialized(AbstractInitializable& service, InitializationStatus status) {
    auto found = std::find_if(_pending.begin(), _pending.end(), [&](const Pending& p) { return p.service.get() == &service; });
    // A repeated report finds no entry and is ignored.
    if (found == _pending.end()) return;
    _pending.erase(found);
    if (status == InitializationStatus::Failed)
        Tarvix::Logger().LogError("Service " + Engine::TypeNameOf(service) + " initialized with status " +
                                  ToString(status));
    CheckDone();
}

void ServicesInitializer::CheckDone() {
    if (_isInitialized || !_pending.empty()) return;
    // Set before the event, so handlers already see IsInitialized as true and a nested check
    // cannot raise it again.
    _isInitialized = true;
    OnInitialized.Invoke();
}

}  // namespace Tarvix
