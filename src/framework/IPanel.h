#pragma once
// One screen of the panel manager.
#include <cstdint>

#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "framework/SnapshotEvent.h"

namespace Woolvane {

class IPanel {
public:
    virtual ~IPanel() = default;

    // The panel's number (a PanelId).
    virtual int32_t Id() const = 0;
    virtual bool ReleaseOnDestroy() const = 0;
    virtual void SetReleaseOnDestroy(bool value) = 0;
    // Subscribers take the panel.
    virtual SnapshotEvent<IPanel*>& OnDestroyInvoke() = 0;

    // Timed routines that show and hide the panel's content.
    virtual Engine::Routine Show() = 0;
    virtual Engine::Routine Hide() = 0;

    // The scene object the panel lives on.
    virtual Engine::GameObject* PanelObject() const = 0;

    // The first component of kind T on the panel's own object, or null.
    template <class T>
    T* GetComponent() const {
        Engine::GameObject* object = PanelObject();
        return object ? object->GetComponent<T>() : nullptr;
    }
};

}  // namespace Woolvane
