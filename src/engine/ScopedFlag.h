#pragma once
// A flag of an object, set for a scope and cleared however the scope ends (also by an exception).
// It holds a weak handle to the object: a scope in the frame of a task outlives its owner (the
// frame goes with the task's last reference), and once the object is destroyed the flag is left
// alone rather than written into freed memory.
//
//   Engine::ScopedFlag running(*this, &VideoAdsService::_isRewardedRunning);
#include "engine/Object.h"

namespace Engine {

template <class T>
class ScopedFlag {
public:
    ScopedFlag(T& owner, bool T::*flag) : _owner(&owner), _flag(flag) { owner.*flag = true; }
    ~ScopedFlag() {
        if (T* owner = _owner.Get()) owner->*_flag = false;
    }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;

private:
    Handle<T> _owner;
    bool T::*_flag;
};

}  // namespace Engine
