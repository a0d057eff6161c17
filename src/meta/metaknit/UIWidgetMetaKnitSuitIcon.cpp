/*
 * Looks up the saved suit in the knitting service's config once per enable and gives its sprite to
 * the icon; without a service, entry or icon nothing is changed.
 */
#include "meta/metaknit/UIWidgetMetaKnitSuitIcon.h"

#include "framework/Saves.h"
#include "framework/ServiceLocator.h"
#include "meta/metaknit/MetaKnitService.h"

namespace Woolvane {

void UIWidgetMetaKnitSuitIcon::OnEnable() {
    auto* service = ServiceLocator::TryResolve<MetaKnitService>();
    const MetaSuitConfig* config = service ? service->MetaKnitConfig().TryGetSuitConfig(Saves::MetaSuit().Value()) : nullptr;
    if (MetaSuitIconGraphic* icon = _icon.Get(); icon && config) icon->SetSprite(config->IconSprite);
}

}  // namespace Woolvane
