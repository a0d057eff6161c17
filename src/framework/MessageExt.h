#pragma once
// The bus reached from any object. The sender or caller argument is not used.
//   MessageExt::DispatchMessage(this, GpMessageInputDown{.inputPosition = p});
//   MessageExt::RegisterHandler<GpMessageInputDown>(this);      // this is an IMessageHandler
//   MessageExt::RegisterHandler<MessageStoreClosed>(this, MessageDelegate<MessageStoreClosed>(this, &X::OnClosed));
#include <type_traits>

#include "framework/IMessage.h"
#include "framework/IMessageHandler.h"
#include "framework/MessageDelegate.h"
#include "framework/MessageManager.h"

namespace Woolvane {

class MessageExt {
public:
    // message is the record itself, or a std::shared_ptr to it for the reference record.
    template <class M>
    static void DispatchMessage(const void* /*sender*/, const M& message) {
        using T = MessageTypeOf<M>;
        static_assert(!IsReferenceRecord<T> || !std::is_same_v<M, T>,
                      "a reference record is dispatched as a std::shared_ptr");
        MessageManager<T>::Dispatch(message);
    }

    template <IMessage T>
    static void RegisterHandler(IMessageHandler<T>* handler) {
        MessageManager<T>::Register(handler);
    }
    template <IMessage T>
    static void UnRegisterHandler(IMessageHandler<T>* handler) {
        MessageManager<T>::UnRegister(handler);
    }
    template <IMessage T>
    static void RegisterHandler(const void* /*caller*/, MessageDelegate<T> function) {
        MessageManager<T>::Register(std::move(function));
    }
    template <IMessage T>
    static void UnRegisterHandler(const void* /*caller*/, const MessageDelegate<T>& function) {
        MessageManager<T>::UnRegister(function);
    }
};

}  // namespace Woolvane
