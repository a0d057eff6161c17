#pragma once
// The channels of the message bus that have had a handler, so that every one of them can be
// emptied at once without naming its message type (tests start each case on an empty bus).
// MessageManager<T> enrols its channel the first time a handler registers on it, once per
// channel and from any thread; a channel that never had a handler has nothing to forget.
#include <cstddef>

namespace Woolvane {

class MessageChannels {
public:
    using Reset = void (*)();

    // Adds a channel's reset to the list (MessageManager does it once per channel).
    static void Enrol(Reset reset);
    // Forgets every handler of every enrolled channel (tests only; the game never clears the
    // bus). The channels stay enrolled.
    static void ResetAll();
    // How many channels are enrolled.
    static size_t Count();
};

}  // namespace Woolvane
