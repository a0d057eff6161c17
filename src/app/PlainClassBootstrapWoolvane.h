#pragma once
// The game's plain-class bootstrap: while the application object sets up, it creates,
// initialises and registers the services that are plain objects rather than scene components,
// and when the application object goes it unregisters and de-initialises them in the same
// order: the banner service, the source of manikin templates (addressable or built-in, as the
// application configuration of the registered application flow says), the automatic skin
// switcher (with the configured levels between switches), level skipping and the
// audio-ad service, a component on an object "OdeeoService" it places beside itself with the
// audio-ad analytics (the object stays in the scene after the unload); it stands beneath the
// application object after the flow.
#include <memory>

#include "app/IManikinPrefabsService.h"
#include "engine/Object.h"
#include "framework/PlainClassBootstrap.h"
#include "meta/autoskin/AutoSkinSwitcherService.h"
#include "meta/skiplevel/SkipLevelService.h"
#include "sdk/BannerAdsService.h"
#include "sdk/audioads/OdeeoService.h"

namespace Woolvane {

class PlainClassBootstrapWoolvane : public PlainClassBootstrap {
protected:
    void DoRegisterPlainClassServices() override;
    void DoUnRegisterPlainClassServices() override;

private:
    std::unique_ptr<BannerAdsService> _bannerAdsService;
    std::unique_ptr<IManikinPrefabsService> _manikinPrefabsService;
    std::unique_ptr<AutoSkinSwitcherService> _autoSkinSwitcherService;
    std::unique_ptr<SkipLevelService> _skipLevelService;
    Engine::Handle<OdeeoService> _odeeoService;
};

}  // namespace Woolvane
