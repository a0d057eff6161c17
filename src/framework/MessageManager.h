#pragma once
// The channel of one message type: a process-wide, ordered list of handlers, called
// synchronously, oldest first, by Dispatch.
//
// The list is immutable; Register and UnRegister build a new one and install it with a
// compare-and-swap (AtomicSnapshot), retrying when another thread changed the channel in
// between, so changes from several threads never lose one another and no lock is taken.
// Dispatch reads the list once and works on that snapshot: a handler added during a dispatch
// is not called by it, a handler removed during it still is when it comes later. An exception
// from a handler ends the dispatch and reaches the sender; the list is unchanged by it.
// The first registration enrols the channel with MessageChannels, whose ResetAll empties it
// together with every other channel.
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/TypeName.h"
#include "framework/AtomicSnapshot.h"
#include "framework/IMessage.h"
#include "framework/IMessageHandler.h"
#include "framework/MessageChannels.h"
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
        [[maybe_unused]] static const bool enrolled = (MessageChannels::Enrol(&Reset), true);
        _event.Update([&handler](const List* current) -> std::optional<std::unique_ptr<List>> {
            auto next = current ? std::make_unique<List>(*current) : std::make_unique<List>();
            next->push_back(handler);
            return next;
        });
    }

    // Removes the last entry equal to the handler; nothing when there is none.
    static void UnRegister(const Delegate& handler) {
        _event.Update([&handler](const List* current) -> std::optional<std::unique_ptr<List>> {
            if (!current) return std::nullopt;
            for (size_t i = current->size(); i-- > 0;) {
                if (!((*current)[i] == handler)) continue;
                if (current->size() == 1) return std::unique_ptr<List>();  // the channel becomes empty
                auto next = std::make_unique<List>();
                next->reserve(current->size() - 1);
                auto at = current->begin() + static_cast<std::ptrdiff_t>(i);
                next->insert(next->end(), current->begin(), at);
                next->insert(next->end(), at + 1, current->end());
                return next;
            }
            return std::nullopt;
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
        auto snapshot = _event.Read();
        const List* list = snapshot.Get();
        if (!list) return;
        for (const Delegate& handler : *list) handler(message);
    }

    // Forgets every handler (tests only; the game never clears a channel).
    static void Reset() {
        _event.Update([](const List*) -> std::optional<std::unique_ptr<List>> { return std::unique_ptr<List>(); });
    }

private:
    using List = std::vector<Delegate>;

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

    // Empty while the channel has no handler.
    static inline AtomicSnapshot<List> _event{};
};

}  // namespace Woolvane
