/*
 * Waits until LoadingCatService is registered, then passes the wanted visibility on; a hide goes
 * through the same wait as a show.
 */
#include "ui/menu/UIWidgetLoadingCat.h"

#include "framework/ServiceLocator.h"
#include "ui/menu/LoadingCatService.h"

namespace Woolvane {

Engine::Task<void> UIWidgetLoadingCat::AsyncShow(bool status) {
    co_await Engine::BindTo(*this);
    co_await Engine::WaitUntil{[] { return ServiceLocator::IsRegistered<LoadingCatService>(); }};
    ServiceLocator::Resolve<LoadingCatService>()->ShowContent(status);
}

}  // namespace Woolvane
