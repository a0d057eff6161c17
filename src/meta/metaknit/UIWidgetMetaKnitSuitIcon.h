#pragma once
// On the knitting screen: whenever it is enabled and the suit list has an entry for "MetaSuit",
// the icon shows that suit's icon sprite.
#include "engine/Component.h"
#include "engine/Object.h"
#include "meta/metaknit/MetaSuitIconGraphic.h"

namespace Woolvane {

class UIWidgetMetaKnitSuitIcon : public Engine::Component {
public:
    void SetIcon(MetaSuitIconGraphic* icon) { _icon = icon; }
    void OnEnable() override;

private:
    Engine::Handle<MetaSuitIconGraphic> _icon;
};

}  // namespace Woolvane
