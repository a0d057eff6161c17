#pragma once
// The game's plain-class bootstrap: while the application object sets up, it creates,
// initialises and registers the services that are plain objects rather than scene components,
// and when the application object goes it unregisters and de-initialises them in the same
// order: the banner service, the source of manikin templates (addressable or built-in, as the
// application configuration of the registered application flow says) and level skipping; it
// stands beneath the application object after the flow.
#include <memory>

#include "app/IManikinPrefabsService.h"
#include "framework/PlainClassBootstrap.h"
#include "meta/skiplevel/SkipLevelService.h"
#include "sdk/BannerAdsService.h"

namespace Woolvane {

class PlainClassBootstrapWoolvane : public PlainClassBootstrap {
protected:
    void DoRegisterPlainClassServices() override;
    void DoUnRegisterPlainClassServices() override;

private:
    std::unique_ptr<BannerAdsService> _bannerAdsService;
    std::unique_ptr<IManikinPrefabsService> _manikinPrefabsService;
    std::unique_ptr<SkipLevelService> _skipLevelService;
};

}  // namespace Woolvane
