#pragma once
// Every message of one type dispatched while the log lives, in order.
#include <vector>

#include "framework/IMessageHandler.h"
#include "framework/MessageExt.h"

namespace Woolvane::Testing {

template <class T>
class MessageLog : public IMessageHandler<T> {
public:
    MessageLog() { MessageExt::RegisterHandler<T>(this); }
    ~MessageLog() override { MessageExt::UnRegisterHandler<T>(this); }
    void Handle(const T& message) override { messages.push_back(message); }
    std::vector<T> messages;
};

}  // namespace Woolvane::Testing
