#pragma once
// A multicast event: subscribers run synchronously, oldest first, over a snapshot
// taken when the event is raised.
//
// Subscribe is the one way in: it returns a Subscription that ends the subscription when it goes
// (or on Reset), the way a bus registration ends with its holder; it is safe to outlive the event.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

// One subscription to an event, ended when this goes or is reset. Move-only.
class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<std::function<void(int)>> remove, int id) : _remove(std::move(remove)), _id(id) {}
    Subscription(Subscription&& other) noexcept : _remove(std::move(other._remove)), _id(std::exchange(other._id, 0)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            _remove = std::move(other._remove);
            _id = std::exchange(other._id, 0);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    // Ends the subscription now; nothing when it ended already or its event is gone.
    void Reset() {
        if (_id == 0) return;
        if (auto remove = _remove.lock()) (*remove)(_id);
        _remove.reset();
        _id = 0;
    }
    bool Active() const { return _id != 0 && !_remove.expired(); }

private:
    std::weak_ptr<std::function<void(int)>> _remove;
    int _id = 0;
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    // A copy has the handlers of the moment and subscriptions of its own.
    Event(const Event& other) : _handlers(other._handlers), _lastId(other._lastId) {}
    Event& operator=(const Event& other) {
        _handlers = other._handlers;
        _lastId = other._lastId;
        return *this;
    }

    // Subscribed while the returned subscription lives.
    [[nodiscard]] Subscription Subscribe(Handler handler) {
        auto next = std::make_shared<List>(*_handlers);
        next->emplace_back(++_lastId, std::move(handler));
        _handlers = std::move(next);
        return Subscription(_remover, _lastId);
    }

    void Clear() { _handlers = std::make_shared<List>(); }
    bool Empty() const { return _handlers->empty(); }
    size_t Count() const { return _handlers->size(); }

    void Invoke(Args... args) const {
        std::shared_ptr<const List> snapshot = _handlers;
        // The arguments go in as lvalues, not forwarded, so one handler cannot move them away from
        // the next.
        for (const auto& [id, handler] : *snapshot) handler(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    using List = std::vector<std::pair<int, Handler>>;

    void Remove(int id) {
        auto next = std::make_shared<List>(*_handlers);
        std::erase_if(*next, [id](const auto& p) { return p.first == id; });
        _handlers = std::move(next);
    }

    std::shared_ptr<const List> _handlers = std::make_shared<List>();
    int _lastId = 0;
    // What a subscription calls to end itself; gone with the event.
    std::shared_ptr<std::function<void(int)>> _remover =
        std::make_shared<std::function<void(int)>>([this](int id) { Remove(id); });
};

}  // namespace Engine
