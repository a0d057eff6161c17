#pragma once
// Put on a loading screen: while it is enabled the loading animation of LoadingCatService shows,
// once that service is registered (it waits for it frame by frame); disabled, it hides it.
#include "engine/Component.h"
#include "engine/Task.h"

namespace Woolvane {

class UIWidgetLoadingCat : public Engine::Component {
public:
    void OnEnable() override { AsyncShow(true); }
    void OnDisable() override { AsyncShow(false); }

    Engine::Task<void> AsyncShow(bool status);
};

}  // namespace Woolvane
