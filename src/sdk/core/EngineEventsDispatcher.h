#pragma once
// The application's focus, pause and end, as events for the SDK's plain classes. A component on
// the SDK's object.
#include "engine/Component.h"
#include "engine/Event.h"

namespace Tarvix {

class IEngineEventsDispatcher {
public:
    virtual ~IEngineEventsDispatcher() = default;
    virtual Engine::Event<bool>& OnFocus() = 0;
    virtual Engine::Event<bool>& OnPause() = 0;
    virtual Engine::Event<>& OnDispatcherDestroy() = 0;
};

class EngineEventsDispatcher final : public Engine::Component, public IEngineEventsDispatcher {
public:
    Engine::Event<bool>& OnFocus() override { return _onFocus; }
    Engine::Event<bool>& OnPause() override { return _onPause; }
    Engine::Event<>& OnDispatcherDestroy() override { return _onDestroy; }

    void OnApplicationFocus(bool hasFocus) override { _onFocus.Invoke(hasFocus); }
    void OnApplicationPause(bool paused) override { _onPause.Invoke(paused); }
    void OnDestroy() override { _onDestroy.Invoke(); }

private:
    Engine::Event<bool> _onFocus;
    Engine::Event<bool> _onPause;
    Engine::Event<> _onDestroy;
};

}  // namespace Tarvix
