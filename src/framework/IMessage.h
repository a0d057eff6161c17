#pragma once
// What makes a type a message of the bus.
//
// A message type is a small record of public fields that declares
//     static constexpr bool IsMessage = true;
// Most are value records: handlers receive them as const T&, so no handler can change what
// later handlers see. A reference record also declares
//     static constexpr bool IsReferenceRecord = true;
// and travels as std::shared_ptr<T>: every handler receives the same instance and may keep it.
#include <memory>
#include <type_traits>

namespace Woolvane {

template <class T>
concept IMessage = requires {
    requires T::IsMessage;
};

template <class T>
inline constexpr bool IsReferenceRecord = requires { requires T::IsReferenceRecord; };

// How a message of type T is handed to its handlers.
template <IMessage T>
using MessageParam = std::conditional_t<IsReferenceRecord<T>, const std::shared_ptr<T>&, const T&>;

namespace detail {
template <class M>
struct MessageTypeOf {
    using Type = M;
};
template <class M>
struct MessageTypeOf<std::shared_ptr<M>> {
    using Type = M;
};
}  // namespace detail

// The message type behind what a sender hands over (T, or std::shared_ptr<T> for a reference record).
template <class M>
using MessageTypeOf = typename detail::MessageTypeOf<std::remove_cvref_t<M>>::Type;

}  // namespace Woolvane
