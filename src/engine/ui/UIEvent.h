#pragma once
// The listener list of a widget event (a click, a value change). Listeners bound while the screen is
// built ("persistent") stay; listeners added at run time are the ones RemoveAllListeners drops.
#include <cstddef>
#include <functional>
#include <utility>

#include "engine/Event.h"

namespace Engine {

template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    // A run-time listener for as long as the returned subscription lives.
    [[nodiscard]] Subscription Subscribe(Listener listener) { return _runtime.Subscribe(std::move(listener)); }
    // Drops every run-time listener; persistent ones stay.
    void RemoveAllListeners() { _runtime.Clear(); }

    // A listener that is part of the screen's set-up (survives RemoveAllListeners), for as long as
    // the returned subscription lives.
    [[nodiscard]] Subscription SubscribePersistent(Listener listener) { return _persistent.Subscribe(std::move(listener)); }

    size_t ListenerCount() const { return _runtime.Count(); }
    size_t PersistentListenerCount() const { return _persistent.Count(); }

    // Persistent listeners first, then run-time ones, each oldest first.
    void Invoke(Args... args) const {
        _persistent.Invoke(args...);
        _runtime.Invoke(args...);
    }

private:
    Event<Args...> _persistent;
    Event<Args...> _runtime;
};

}  // namespace Engine
