/*
 * Add, Remove and Clear never change a published handler list; they swap in a new one. Invoke
 * holds on to the list it started with, so handlers may subscribe or unsubscribe during a raise,
 * and the change counts from the next raise.
 */
#pragma once
// A multicast event: subscribers run synchronously, oldest first, over a snapshot
// taken when the event is raised.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    // Returns an id for Remove.
    int Add(Handler handler) {
        auto next = std::make_shared<List>(*_handlers);
        next->emplace_back(++_lastId, std::move(handler));
        _handlers = std::move(next);
        return _lastId;
    }
    int operator+=(Handler handler) { return Add(std::move(handler)); }

    // An unknown id changes nothing. Ids are not reused, even after Clear, so an old id cannot
    // remove a newer handler.
    void Remove(int id) {
        auto next = std::make_shared<List>(*_handlers);
        std::erase_if(*next, [id](const auto& p) { return p.first == id; });
        _handlers = std::move(next);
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
    std::shared_ptr<const List> _handlers = std::make_shared<List>();
    int _lastId = 0;
};

}  // namespace Engine
