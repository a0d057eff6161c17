#pragma once
// The game's panel: a screen of the panel manager with its content object and an optional canvas
// group that fades in when the panel shows.
//
// Set on the scene object or template: the number (SetId), the content (SetContent), the fade time
// (SetBackFadeOutTime, 0.5 s unless set) and the canvas group (SetCg). When a template object is
// cloned, a content or group that lies inside the template's tree is found again inside the copy.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/IPanel.h"
#include "framework/PanelId.h"

namespace Woolvane {

class UIPanel : public Engine::Component, public IPanel {
public:
    UIPanel() = default;
    UIPanel(const UIPanel& other);

    int32_t Id() const override { return ToNumber(_id); }
    void SetId(PanelId id) { _id = id; }
    bool ReleaseOnDestroy() const override { return _releaseOnDestroy; }
    void SetReleaseOnDestroy(bool value) override { _releaseOnDestroy = value; }
    SnapshotEvent<IPanel*>& OnDestroyInvoke() override { return _onDestroyInvoke; }

    Engine::GameObject* Content() const { return _content.Get(); }
    void SetContent(Engine::GameObject* content);
    float BackFadeOutTime() const { return _backFadeOutTime; }
    void SetBackFadeOutTime(float seconds) { _backFadeOutTime = seconds; }
    Engine::CanvasGroup* Cg() const { return _cg.Get(); }
    void SetCg(Engine::CanvasGroup* group);

    // Fades the canvas group in from alpha 0 over the fade time (when there is a group), switches
    // the content on, waits one frame.
    Engine::Routine Show() override;
    // Switches the content off, waits one frame. The panel's own object stays on.
    Engine::Routine Hide() override;

    Engine::GameObject* PanelObject() const override { return GetGameObject(); }

    void Awake() override;
    std::unique_ptr<Engine::Component> Clone() const override;
    void DumpFields(nlohmann::json& fields) const override;

private:
    // A clone's content and group are found again inside its own tree.
    void ResolveClonedReferences();

    PanelId _id = PanelId::EmptyPanel;
    Engine::Handle<Engine::GameObject> _content;
    float _backFadeOutTime = 0.5f;
    Engine::Handle<Engine::CanvasGroup> _cg;
    bool _releaseOnDestroy = false;
    SnapshotEvent<IPanel*> _onDestroyInvoke;

    std::optional<std::string> _clonedContentPath;
    std::optional<std::string> _clonedCgPath;
};

}  // namespace Woolvane
