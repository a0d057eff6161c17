#pragma once
// The player's permission to be tracked across apps, where the platform asks for it.
#include "engine/Routine.h"

namespace Tarvix {

class IAttService {
public:
    virtual ~IAttService() = default;
    virtual bool IsTrackingEnabled() const = 0;
    virtual Engine::Routine RequestAttAuthorization() = 0;
};

// Where the permission is not asked for: tracking is allowed and the request ends at once.
class AttService final : public IAttService {
public:
    bool IsTrackingEnabled() const override { return true; }
    Engine::Routine RequestAttAuthorization() override { co_return; }
};

}  // namespace Tarvix
