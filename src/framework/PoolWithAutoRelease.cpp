/*
 * Hands out objects from the front of a queue and starts a timed routine that puts each one back
 * at the end. The queue holds just the waiting objects, so it grows when more are out at once than
 * were ever built.
 */
#include "framework/PoolWithAutoRelease.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace Woolvane {

Engine::GameObject* PoolWithAutoRelease::Get() {
    // Objects destroyed while they waited in the queue are forgotten.
    while (!_instances.empty() && !_instances.front().Get()) _instances.pop_front();

    if (_instances.empty()) {
        Engine::GameObject* object = _prefab.Instantiate(nullptr);
        auto* entry = object ? object->GetComponent<IPoolWithAutoReleaseEntry>() : nullptr;
        if (!entry) {
            Engine::Log::Error("PoolWithAutoRelease: the template '" + _prefab.Name() + "' builds no pool entry");
            // Without an entry there is no lifetime to wait for, so the tree is removed again.
            if (object) Engine::GameObject::Destroy(object);
            return nullptr;
        }
        // The handle to the component shows later whether the object still exists, which the bare
        // interface pointer cannot.
        _instances.push_back({dynamic_cast<Engine::Component*>(entry), entry});
    }

    Entry entry = _instances.front();
    _instances.pop_front();
    Engine::Routines::Start(CoReturnLater(this, entry, entry.entry->LifetimeDurationInSec()), _prefab.Name());
    return entry.entry->Content();
}

void PoolWithAutoRelease::Clear() {
    Engine::Routines::Stop(_prefab.Name());
    _instances.clear();
}

Engine::Routine PoolWithAutoRelease::CoReturnLater(Engine::Handle<PoolWithAutoRelease> pool, Entry entry,
                                                   float seconds) {
    co_await Engine::WaitForSeconds{seconds};
    // The pool or the object may have been destroyed during the wait; then nothing is queued.
    if (PoolWithAutoRelease* owner = pool.Get(); owner && entry.Get()) owner->_instances.push_back(entry);
}

}  // namespace Woolvane
