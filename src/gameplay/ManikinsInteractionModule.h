#pragma once
// The gameplay module through which the player moves thread between manikins. Every transfer
// rope in flight lives under its rope container, from the rope's creation until it is destroyed
// (just before the transfer's GpMessageManikinTransitionEnded), so the container's child count is
// the number of transfers still animating. Registered as the service ManikinsInteractionModule
// between begin and end.
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/GameplayModule.h"
#include "framework/IService.h"

namespace Woolvane {

class ManikinsInteractionModule : public GameplayModule, public virtual IService {
public:
    // Parent of every transfer rope in flight (a scene value).
    Engine::GameObject* RopesContainer() const { return _trRopesContainer.Get(); }
    void SetRopesContainer(Engine::GameObject* container) { _trRopesContainer = container; }

    // True while the rope container holds at least one rope.
    bool HasRopeTransitionsInProgress() const;

protected:
    void DoBegin() override;
    void DoEnd() override;

private:
    Engine::Handle<Engine::GameObject> _trRopesContainer;
};

}  // namespace Woolvane
