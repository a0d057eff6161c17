#pragma once
// A sample of the panel interface: shows and hides by switching its own object, takes no data, and
// announces its destruction.
#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "framework/IDataConsumer.h"
#include "framework/IPanel.h"

namespace Woolvane {

class PanelExample : public Engine::Component, public IPanel, public IDataConsumer {
public:
    PanelExample() = default;

    int32_t Id() const override { return _id; }
    void SetId(int32_t id) { _id = id; }
    bool ReleaseOnDestroy() const override { return _releaseOnDestroy; }
    void SetReleaseOnDestroy(bool value) override { _releaseOnDestroy = value; }
    SnapshotEvent<IPanel*>& OnDestroyInvoke() override { return _onDestroyInvoke; }

    // Both act at once, without waiting a frame.
    Engine::Routine Show() override;
    Engine::Routine Hide() override;
    Engine::GameObject* PanelObject() const override { return GetGameObject(); }

    void SetData(const std::shared_ptr<IDataProvider>& data) override;
    void OnDestroy() override;

private:
    int32_t _id = 0;
    bool _releaseOnDestroy = false;
    SnapshotEvent<IPanel*> _onDestroyInvoke;
};

}  // namespace Woolvane
