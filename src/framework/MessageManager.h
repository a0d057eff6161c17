#pragma once
// The channel of one message type: a process-wide, ordered list of handlers, called
// synchronously, oldest first, by Dispatch.
//
// The list is immutable; Register and UnRegister build a new one and install it with a
// compare-and-swap, retrying when another thread changed the channel in between, so changes
// from several threads never lose one another. Dispatch reads the list once and works on that
// snapshot: a handler added during a dispatch is not called by it, a handler removed during it
// still is when it comes later. An exception from a handler ends the dispatch and reaches the
// sender; the list is unchanged by it.
#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/TypeName.h"
#include "framework/IMessage.h"
#include "framework/IMessageHandler.h"
#include "framework/MessageDelegate.h"
#include "framework/MessageTrace.h"

namespace Woolvane {

template <IMessage T>
class MessageManager {
public:
    using Param = MessageParam<T>;
    using Delegate = MessageDelegate<T>;

    // Appends the handler; registering it twice makes it run twice.
    static void Register(Delegate handler) {
        Change([&handler](const std::shared_ptr<const List>& current) {
            auto next = current ? std::make_shared<List>(*current) : std::make_shared<List>();
            next->push_back(handler);
            return std::shared_ptr<const List>(std::move(next));
        });
    }

    // Removes the last entry equal to the handler; nothing when there is none.
    static void UnRegister(const Delegate& handler) {
        Change([&handler](const std::shared_ptr<const List>& current) -> std::shared_ptr<const List> {
            if (!current) return current;
            for (size_t i = current->size(); i-- > 0;) {
                if (!((*current)[i] == handler)) continue;
                if (current->size() == 1) return nullptr;
                auto next = std::make_shared<List>();
                next->reserve(current->size() - 1);
                next->insert(next->end(), current->begin(), current->begin() + static_cast<std::ptrdiff_t>(i));
                next->insert(next->end(), current->begin() + static_cast<std::ptrdiff_t>(i) + 1, current->end());
                return next;
            }
            return current;
        });
    }

    static void Register(IMessageHandler<T>* handler) { Register(Delegate::Of(handler)); }
    static void UnRegister(IMessageHandler<T>* handler) { UnRegister(Delegate::Of(handler)); }

    // Calls every handler of the list as it stands now, in order, with the message.
    static void Dispatch(Param message) {
        if constexpr (IsReferenceRecord<T>)
            if (!message) throw std::invalid_argument("MessageManager: dispatch of a null " + Engine::TypeName<T>());
        if (MessageTrace::IsOpen()) [[unlikely]]
            MessageTrace::Write(TypeName(), &Describe, &message);
        std::shared_ptr<const List> snapshot = _event.load(std::memory_order_acquire);
        if (!snapshot) return;
        for (const Delegate& handler : *snapshot) handler(message);
    }

    // Forgets every handler (tests only; the game never clears a channel).
    static void Reset() { _event.store(nullptr, std::memory_order_release); }

private:
    using List = std::vector<Delegate>;

    template <class Build>
    static void Change(Build build) {
        std::shared_ptr<const List> current = _event.load(std::memory_order_acquire);
        for (;;) {
            std::shared_ptr<const List> next = build(current);
            if (next == current) return;  // nothing to change
            if (_event.compare_exchange_weak(current, next, std::memory_order_acq_rel, std::memory_order_acquire))
                return;
        }
    }

    static const std::string& TypeName() {
        static const std::string name = Engine::TypeName<T>();
        return name;
    }

    static void Describe(const void* message, nlohmann::ordered_json& fields) {
        const auto& m = *static_cast<const std::remove_cvref_t<Param>*>(message);
        if constexpr (IsReferenceRecord<T>) {
            DescribeRecord(*m, fields);
        } else {
            DescribeRecord(m, fields);
        }
    }

    static void DescribeRecord(const T& message, nlohmann::ordered_json& fields) {
        if constexpr (requires { message.ToJson(fields); }) {
            message.ToJson(fields);
        } else {
            static_assert(std::is_empty_v<T>, "a message type with fields describes them in ToJson(ordered_json&)");
        }
    }

    // Null while the channel has no handler.
    static inline std::atomic<std::shared_ptr<const List>> _event{};
};

}  // namespace Woolvane
