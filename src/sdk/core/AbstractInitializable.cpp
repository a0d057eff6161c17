/*
 * Raises both events with the service itself as sender; the base Initialize ignores the tracking
 * permission.
 */
#include "sdk/core/AbstractInitializable.h"

namespace Tarvix {

void AbstractInitializable::Initialize(bool) { OnServiceInitializationStart.Invoke(*this); }

void AbstractInitializable::InvokeOnServiceInitialized(InitializationStatus status) {
    OnServiceInitialized.Invoke(*this, status);
}

}  // namespace Tarvix
