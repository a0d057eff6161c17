// The enrolled channels under one lock: a channel enrols once, so the lock is never on the path
// of a registration after the first or of a dispatch.
#include "framework/MessageChannels.h"
#include "engine/ProcessState.h"

#include <mutex>
#include <vector>

namespace Woolvane {
namespace {

struct Registry {
    std::mutex mutex;
    std::vector<MessageChannels::Reset> resets;
};

Registry& R() {
    static Registry registry;
    return registry;
}

}  // namespace

void MessageChannels::Enrol(Reset reset) {
    std::lock_guard lock(R().mutex);
    R().resets.push_back(reset);
}

void MessageChannels::ResetAll() {
    std::vector<Reset> resets;
    {
        std::lock_guard lock(R().mutex);
        resets = R().resets;
    }
    for (Reset reset : resets) reset();
}

size_t MessageChannels::Count() {
    std::lock_guard lock(R().mutex);
    return R().resets.size();
}

// Tests put this back between runs (ProcessState::ResetAll).
namespace {
const ::Engine::ProcessState::Join resetJoin{::Engine::ResetStage::Bus, "MessageChannels", &::Woolvane::MessageChannels::ResetAll};
}  // namespace

}  // namespace Woolvane
