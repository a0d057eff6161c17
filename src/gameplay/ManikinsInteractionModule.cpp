/*
 * Publishes the module as a service for the length of its session and clears leftover ropes at the
 * end.
 */
#include "gameplay/ManikinsInteractionModule.h"

#include "framework/ServiceLocator.h"

namespace Woolvane {

bool ManikinsInteractionModule::HasRopeTransitionsInProgress() const {
    // Without a container the answer is false, the same as for an empty one.
    const Engine::GameObject* container = _trRopesContainer.Get();
    return container && container->ChildCount() > 0;
}

void ManikinsInteractionModule::DoBegin() { ServiceLocator::Register<ManikinsInteractionModule>(this); }

void ManikinsInteractionModule::DoEnd() {
    ServiceLocator::UnRegister<ManikinsInteractionModule>(this);
    // Ropes of transfers cut short by the end of the session.
    if (Engine::GameObject* container = _trRopesContainer.Get())
        for (int i = container->ChildCount(); i-- > 0;) Engine::GameObject::Destroy(container->Child(i));
}

}  // namespace Woolvane
