#pragma once
// A multicast event whose subscriber list is immutable and replaced by compare-and-swap
// (AtomicSnapshot) on every subscription and removal, the same scheme as the bus channels.
// Subscribe is the one way in: it hands out a Subscription that removes its subscriber when it goes.
//
// Invoke reads the list once and calls that snapshot synchronously, oldest first: a
// subscriber added while the event is raised is not called by that raise, one removed
// while it is raised still is when it comes later. An exception from a subscriber stops
// the remaining ones and reaches the code that raised the event.
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Event.h"
#include "framework/AtomicSnapshot.h"

namespace Woolvane {

template <class... Args>
class SnapshotEvent {
public:
    using Handler = std::function<void(Args...)>;

    SnapshotEvent() = default;
    SnapshotEvent(const SnapshotEvent&) = delete;
    SnapshotEvent& operator=(const SnapshotEvent&) = delete;

    // Appends the subscriber, subscribed while the returned subscription lives.
    [[nodiscard]] Engine::Subscription Subscribe(Handler handler) {
        int id = _lastId.fetch_add(1) + 1;
        _subscribers.Update([&](const List* current) -> std::optional<std::unique_ptr<List>> {
            auto next = current ? std::make_unique<List>(*current) : std::make_unique<List>();
            next->emplace_back(id, handler);
            return next;
        });
        return Engine::Subscription(_remover, id);
    }

    size_t Count() const {
        auto snapshot = _subscribers.Read();
        return snapshot.Get() ? snapshot.Get()->size() : 0;
    }

    void Invoke(Args... args) const {
        auto snapshot = _subscribers.Read();
        const List* list = snapshot.Get();
        if (!list) return;
        for (const auto& entry : *list) entry.second(args...);
    }

private:
    using List = std::vector<std::pair<int, Handler>>;

    // Removes the subscriber with this id; nothing when there is none.
    void Remove(int id) {
        _subscribers.Update([id](const List* current) -> std::optional<std::unique_ptr<List>> {
            if (!current) return std::nullopt;
            auto next = std::make_unique<List>();
            next->reserve(current->size());
            for (const auto& entry : *current)
                if (entry.first != id) next->push_back(entry);
            if (next->size() == current->size()) return std::nullopt;
            if (next->empty()) return std::unique_ptr<List>();
            return next;
        });
    }

    AtomicSnapshot<List> _subscribers;
    std::atomic<int> _lastId{0};
    // What a subscription calls to end itself; gone with the event.
    std::shared_ptr<std::function<void(int)>> _remover =
        std::make_shared<std::function<void(int)>>([this](int id) { Remove(id); });
};

}  // namespace Woolvane
