#pragma once
// Content that depends on whether a suit is left to knit: enabled, it shows the has-suit objects
// exactly while the knitting service has a suit and the no-suit objects exactly while not.
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace Woolvane {

class UIWidgetMetaKnitHasSuitContent : public Engine::Component {
public:
    std::vector<Engine::Handle<Engine::GameObject>> _goContentListHasSuit;
    std::vector<Engine::Handle<Engine::GameObject>> _goContentListNoSuit;

    void OnEnable() override;
};

}  // namespace Woolvane
