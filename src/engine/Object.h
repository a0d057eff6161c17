#pragma once
// Objects that can be destroyed, and the weak handles that read as absent afterwards. An object
// can own tasks (Task.h): they end when it is destroyed.
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace Engine {

class ObjectModel;

namespace detail {
struct Anchor {
    bool alive = true;
    bool hasTasks = false;  // tasks were bound to the object (Task.h)
};
// Ends the tasks bound to the object (Routine.cpp).
void EndBoundTasks(Anchor& anchor) noexcept;
inline void Expire(Anchor& anchor) noexcept {
    anchor.alive = false;
    if (anchor.hasTasks) EndBoundTasks(anchor);
}
}  // namespace detail

// Thrown when code dereferences a handle whose object is gone.
class MissingReferenceException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Base of everything a handle can point to. Copies get an anchor of their own.
class Object {
public:
    Object() : _anchor(std::make_shared<detail::Anchor>()) {}
    Object(const Object&) : _anchor(std::make_shared<detail::Anchor>()) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() { detail::Expire(*_anchor); }

    // True once the object was destroyed (its memory may still exist until the end of the frame).
    bool IsDestroyed() const { return !_anchor->alive; }
    const std::shared_ptr<detail::Anchor>& LifeAnchor() const { return _anchor; }

protected:
    friend class ObjectModel;
    void MarkDead() { detail::Expire(*_anchor); }

private:
    std::shared_ptr<detail::Anchor> _anchor;
};

// A weak reference: Get() returns nullptr once the object is destroyed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : _anchor(object ? object->LifeAnchor() : nullptr), _ptr(object) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.Get())) {}

    T* Get() const { return _anchor && _anchor->alive ? _ptr : nullptr; }
    T* operator->() const {
        T* p = Get();
        if (!p) throw MissingReferenceException("the object behind this reference was destroyed");
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    void Reset() {
        _anchor.reset();
        _ptr = nullptr;
    }

private:
    std::shared_ptr<detail::Anchor> _anchor;
    T* _ptr = nullptr;
};

}  // namespace Engine
