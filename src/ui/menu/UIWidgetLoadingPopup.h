#pragma once
// The loading overlay that flows raise while they wait (an advertisement, a rebuild of the
// manikins), counted by requests: Show(true) adds one and shows the overlay, Show(false) takes
// one away and hides it only when no request is left. An unpaired hide leaves the count at 0.
// Registered as ILoadingPopup and as itself while enabled.
#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/services/ILoadingPopup.h"

namespace Woolvane {

class UIWidgetLoadingPopup : public Engine::Component, public ILoadingPopup {
public:
    void SetContent(Engine::GameObject* content) { _content = content; }
    void SetSubContentDefault(Engine::GameObject* content) { _subContentDefault = content; }
    int32_t RequestCount() const { return _requestCount; }

    void Show(bool status, SubContentType type) override;
    void ShowContent(bool status);
    void ShowSubContent(bool status, SubContentType type);

    void OnEnable() override;
    void OnDisable() override;
    void DumpFields(nlohmann::json& fields) const override;

private:
    Engine::Handle<Engine::GameObject> _content;
    Engine::Handle<Engine::GameObject> _subContentDefault;
    int32_t _requestCount = 0;
};

}  // namespace Woolvane
