#pragma once
// What the rest of the game asks of the vibration manager. VibrationManager registers itself
// under this type as well as its own, so that code of the lower layers can vibrate without
// depending on the manager's implementation.
#include "framework/IService.h"
#include "framework/services/VibrationConfigType.h"

namespace Woolvane {

class IVibrationManager : public virtual IService {
public:
    // Vibrates the kind once (within its spacing and the player's setting); nothing for a kind
    // without a configuration.
    virtual void Vibrate(VibrationConfigType type) = 0;
    // Vibrates the kind again and again, one spacing apart, until StopLoop of that kind.
    virtual void PlayLoop(VibrationConfigType type) = 0;
    virtual void StopLoop(VibrationConfigType type) = 0;
};

}  // namespace Woolvane
