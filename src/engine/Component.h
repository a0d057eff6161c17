#pragma once
// A behaviour attached to a GameObject, with the engine's lifecycle callbacks.
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/Math.h"
#include "engine/Object.h"

namespace Engine {

class GameObject;
class ObjectModel;
class Routine;
class RoutineHandle;
class Transform;
class World;

class Component : public Object {
public:
    Component() = default;
    // A copy (used when a template is cloned) starts its life afresh.
    Component(const Component& other) : Object(other), _enabled(other._enabled) {}
    Component& operator=(const Component&) = delete;
    ~Component() override = default;

    GameObject* GetGameObject() const { return _gameObject; }
    Transform& GetTransform() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // Timed routines bound to this component's object (see Routine.h): they end when the
    // object is destroyed or switched off, or this component is destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Lifecycle. Awake runs once when the component first becomes part of an active
    // object; OnEnable/OnDisable whenever it becomes (in)active; Start before its
    // first Update; OnDestroy once when destroyed (if it had woken).
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // Name in the scene dump; defaults to the C++ type's short name.
    virtual std::string TypeName() const;
    // Fields shown in the scene dump.
    virtual void DumpFields(nlohmann::json& /*fields*/) const {}
    // Screen rectangle in pixels (origin bottom left) of what this component draws or picks.
    virtual std::optional<Rect> ScreenRect() const { return std::nullopt; }
    // A copy for template cloning; components that can be cloned return one (see Cloneable).
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }

private:
    friend class GameObject;
    friend class World;
    friend class ObjectModel;
    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enableCalled = false;  // OnEnable ran and OnDisable has not yet
    bool _destroying = false;
    bool _registered = false;    // in the world's update list
};

// Derive from Cloneable<MyComponent> to make a component copyable into template clones.
template <class Derived, class Base = Component>
class Cloneable : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace Engine
