#pragma once
// Watches the screen after every frame: a change of orientation raises OnOrientationChanged, a
// change of size alone OnScreenSizeChanged. A component on the SDK's object.
#include "engine/Component.h"
#include "engine/Event.h"

namespace Tarvix {

enum class ScreenOrientation { Portrait, Landscape };

class IScreenOrientationService {
public:
    virtual ~IScreenOrientationService() = default;
    virtual Engine::Event<ScreenOrientation>& OnOrientationChanged() = 0;
    // Width and height in pixels.
    virtual Engine::Event<int, int>& OnScreenSizeChanged() = 0;
};

class ScreenOrientationService final : public Engine::Component, public IScreenOrientationService {
public:
    Engine::Event<ScreenOrientation>& OnOrientationChanged() override { return _onOrientationChanged; }
    Engine::Event<int, int>& OnScreenSizeChanged() override { return _onScreenSizeChanged; }

    void Awake() override;
    void LateUpdate() override;

private:
    Engine::Event<ScreenOrientation> _onOrientationChanged;
    Engine::Event<int, int> _onScreenSizeChanged;
    int _width = 0;
    int _height = 0;
    ScreenOrientation _orientation = ScreenOrientation::Portrait;
};

}  // namespace Tarvix
