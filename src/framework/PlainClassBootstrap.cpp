/*
 * Forwards loading and unloading to the hooks a derived class implements.
 */
#include "framework/PlainClassBootstrap.h"

namespace Woolvane {

void PlainClassBootstrap::Load() { DoRegisterPlainClassServices(); }

void PlainClassBootstrap::UnLoad() { DoUnRegisterPlainClassServices(); }

}  // namespace Woolvane
