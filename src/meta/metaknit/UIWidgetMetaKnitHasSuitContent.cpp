/*
 * Asks the knitting service once per enable whether it has a suit and sets the two object lists to
 * opposite states; a later change shows at the next enable.
 */
#include "meta/metaknit/UIWidgetMetaKnitHasSuitContent.h"

#include "framework/ServiceLocator.h"
#include "framework/services/IMetaKnitService.h"

namespace Woolvane {

void UIWidgetMetaKnitHasSuitContent::OnEnable() {
    const bool hasSuit = ServiceLocator::Resolve<IMetaKnitService>()->HasSuit();
    for (auto& handle : _goContentListHasSuit)
        if (Engine::GameObject* object = handle.Get()) object->SetActive(hasSuit);
    for (auto& handle : _goContentListNoSuit)
        if (Engine::GameObject* object = handle.Get()) object->SetActive(!hasSuit);
}

}  // namespace Woolvane
