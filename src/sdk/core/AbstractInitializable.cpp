/*
 * Names the start results and raises the start and end events, handing listeners the service
 * itself by reference.
 */
#include "sdk/core/AbstractInitializable.h"

namespace Tarvix {

const char* ToString(InitializationStatus status) {
    switch (status) {
        case InitializationStatus::None: return "None";
        case InitializationStatus::Success: return "Success";
        case InitializationStatus::Failed: return "Failed";
        case InitializationStatus::Warning: return "Warning";
    }
    // Reached only by a value outside the enum, which reads as None.
    return "None";
}

// An override must call this, or raise the event itself, for listeners to learn of the start.
void AbstractInitializable::Initialize(bool) { OnServiceInitializationStart.Invoke(*this); }

void AbstractInitializable::InvokeOnServiceInitialized(InitializationStatus status) {
    OnServiceInitialized.Invoke(*this, status);
}

}  // namespace Tarvix
