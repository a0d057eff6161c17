/*
 * Turns the component's enable and disable calls into the store's opened and closed messages,
 * passing itself to the dispatch.
 */
#include "ui/store/StoreOpenCloseDispatcher.h"

#include "framework/FeatureMessages.h"
#include "framework/MessageExt.h"

namespace Woolvane {

void StoreOpenCloseDispatcher::OnEnable() { MessageExt::DispatchMessage(this, Modules::Store::MessageStoreOpened{}); }

void StoreOpenCloseDispatcher::OnDisable() { MessageExt::DispatchMessage(this, Modules::Store::MessageStoreClosed{}); }

}  // namespace Woolvane
