// Where the build put the game binary; only this file sees the path, so the other test sources
// build alike in every checkout.
#include "support/RunGame.h"

namespace TestSupport {

const char* GameBinaryPath() { return WOOLVANE_BINARY; }

}  // namespace TestSupport
