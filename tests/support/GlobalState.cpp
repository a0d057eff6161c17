// The reset of every piece of process-wide state, through the one registry each piece joins
// where it is defined (engine/ProcessState.h holds the stages and their order).
#include "support/GlobalState.h"

#include "engine/ProcessState.h"

namespace Woolvane::Testing {

void ResetGlobalState() { Engine::ProcessState::ResetAll(); }

}  // namespace Woolvane::Testing
