#pragma once
// A receiver of one message type. A class that handles several types implements this once per
// type and so has one Handle overload per type.
#include "framework/IMessage.h"

namespace Woolvane {

template <IMessage T>
class IMessageHandler {
public:
    virtual ~IMessageHandler() = default;
    virtual void Handle(MessageParam<T> message) = 0;
};

}  // namespace Woolvane
