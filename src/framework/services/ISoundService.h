#pragma once
// What the rest of the game asks of the sound service. SoundService registers itself under this
// type as well as its own, so that code of the lower layers can play sounds without depending
// on the service's implementation.
#include <string_view>

#include "framework/IService.h"

namespace Woolvane {

class ISoundService : public virtual IService {
public:
    // True when the player switched sound off (the preference "SoundSetting" is 0).
    virtual bool IsMuted() const = 0;
    // Mutes or unmutes every source the service plays on.
    virtual void Mute(bool status) = 0;
    // Plays one of the key's clips once.
    virtual void PlayOneShot(std::string_view soundKey) = 0;
    // Starts the key's loop unless it is playing; StopLoop stops it if it is.
    virtual void PlayLoop(std::string_view soundKey) = 0;
    virtual void StopLoop(std::string_view soundKey) = 0;
};

}  // namespace Woolvane
