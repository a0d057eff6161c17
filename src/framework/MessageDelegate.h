#pragma once
// One entry of a message channel: a callable bound to a target. Two delegates are equal when
// they have the same target and the same function, so a handler can be removed with a new
// delegate built the same way:
//   - a free function:                  MessageDelegate<M>(&OnMessage)
//   - a member function of an object:   MessageDelegate<M>(this, &Flow::OnMessage)
//   - the Handle of a receiver:         MessageDelegate<M>::Of(receiver)
//   - any other callable (a lambda):    MessageDelegate<M>::Bind(target, lambda)
//     equal to another Bind with the same target and a callable of the same type (the same
//     lambda expression), whatever it captured; give each waiting flow its own target.
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "framework/IMessage.h"
#include "framework/IMessageHandler.h"

namespace Woolvane {

template <IMessage T>
class MessageDelegate {
public:
    using Param = MessageParam<T>;
    using Function = void (*)(Param);

    MessageDelegate(Function function) {
        if (!function) throw std::invalid_argument("MessageDelegate: the function is null");
        _callable = std::make_shared<const FreeCall>(function);
    }

    template <class C, class M>
        requires std::is_base_of_v<M, C>
    MessageDelegate(C* target, void (M::*method)(Param)) {
        if (!target || !method) throw std::invalid_argument("MessageDelegate: the target or method is null");
        _callable = std::make_shared<const MethodCall<M>>(static_cast<M*>(target), method);
    }

    template <class C, class M>
        requires std::is_base_of_v<M, C>
    MessageDelegate(const C* target, void (M::*method)(Param) const) {
        if (!target || !method) throw std::invalid_argument("MessageDelegate: the target or method is null");
        _callable = std::make_shared<const ConstMethodCall<M>>(static_cast<const M*>(target), method);
    }

    // The receiver's Handle for T, bound to the receiver.
    static MessageDelegate Of(IMessageHandler<T>* handler) {
        return MessageDelegate(handler, &IMessageHandler<T>::Handle);
    }

    template <class F>
        requires std::is_invocable_v<const std::decay_t<F>&, Param>
    static MessageDelegate Bind(const void* target, F&& function) {
        MessageDelegate d;
        d._callable = std::make_shared<const BoundCall<std::decay_t<F>>>(target, std::forward<F>(function));
        return d;
    }

    void operator()(Param message) const { _callable->Invoke(message); }

    friend bool operator==(const MessageDelegate& a, const MessageDelegate& b) {
        return a._callable == b._callable ||
               (typeid(*a._callable) == typeid(*b._callable) && a._callable->SameAs(*b._callable));
    }

private:
    MessageDelegate() = default;

    struct Callable {
        virtual ~Callable() = default;
        virtual void Invoke(Param message) const = 0;
        // Called only with a callable of the same dynamic type.
        virtual bool SameAs(const Callable& other) const = 0;
    };
    struct FreeCall final : Callable {
        explicit FreeCall(Function f) : function(f) {}
        void Invoke(Param message) const override { function(message); }
        bool SameAs(const Callable& other) const override {
            return static_cast<const FreeCall&>(other).function == function;
        }
        Function function;
    };
    template <class M>
    struct MethodCall final : Callable {
        MethodCall(M* t, void (M::*m)(Param)) : target(t), method(m) {}
        void Invoke(Param message) const override { (target->*method)(message); }
        bool SameAs(const Callable& other) const override {
            auto& o = static_cast<const MethodCall&>(other);
            return o.target == target && o.method == method;
        }
        M* target;
        void (M::*method)(Param);
    };
    template <class M>
    struct ConstMethodCall final : Callable {
        ConstMethodCall(const M* t, void (M::*m)(Param) const) : target(t), method(m) {}
        void Invoke(Param message) const override { (target->*method)(message); }
        bool SameAs(const Callable& other) const override {
            auto& o = static_cast<const ConstMethodCall&>(other);
            return o.target == target && o.method == method;
        }
        const M* target;
        void (M::*method)(Param) const;
    };
    template <class F>
    struct BoundCall final : Callable {
        template <class G>
        BoundCall(const void* t, G&& f) : target(t), function(std::forward<G>(f)) {}
        void Invoke(Param message) const override { function(message); }
        bool SameAs(const Callable& other) const override {
            return static_cast<const BoundCall&>(other).target == target;
        }
        const void* target;
        F function;
    };

    std::shared_ptr<const Callable> _callable;
};

}  // namespace Woolvane
