#pragma once
// A pool that takes its objects back by itself: each object handed out returns to the queue once
// its entry's lifetime has passed (a routine tagged with the template's name waits it out). The
// pool neither switches objects on or off nor resets them.
#include <deque>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "framework/IPoolWithAutoReleaseEntry.h"
#include "framework/ObjectTemplate.h"

namespace Woolvane {

class PoolWithAutoRelease : public Engine::Component {
public:
    // The template; its root carries an IPoolWithAutoReleaseEntry component.
    const ObjectTemplate& Prefab() const { return _prefab; }
    void SetPrefab(ObjectTemplate prefab) { _prefab = std::move(prefab); }

    // The first object in the queue (a new one from the template when the queue is empty), handed
    // out for its entry's lifetime. Null (with an error line) when the template builds no entry.
    Engine::GameObject* Get();
    // Stops the returns under way (those objects never come back) and empties the queue; the
    // objects stay in the scene.
    void Clear();

    size_t QueuedCount() const { return _instances.size(); }

private:
    struct Entry {
        Engine::Handle<Engine::Component> component;
        IPoolWithAutoReleaseEntry* entry = nullptr;
        IPoolWithAutoReleaseEntry* Get() const { return component ? entry : nullptr; }
    };
    static Engine::Routine CoReturnLater(Engine::Handle<PoolWithAutoRelease> pool, Entry entry, float seconds);

    ObjectTemplate _prefab;
    std::deque<Entry> _instances;
};

}  // namespace Woolvane
