#pragma once
// The no-internet popup. While enabled it follows the connectivity check's results: a check that
// found no connection shows the popup (its content); a connected one changes nothing. Its retry
// hides the popup and asks for another check, whose failure shows it again. The popup's object
// stays enabled with the scene; only its content shows and hides.
#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/FeatureMessages.h"
#include "framework/IMessageHandler.h"

namespace Woolvane {

class UIWidgetNoInternetPopup : public Engine::Component,
                                public IMessageHandler<InternetConnection::MessageInternetConnectionCheckCompleted> {
public:
    void SetContent(Engine::GameObject* content) { _content = content; }
    bool IsShown() const { return _content && _content->ActiveSelf(); }

    void Show(bool status);
    void OnClickedRetry();
    void Handle(const InternetConnection::MessageInternetConnectionCheckCompleted& message) override;

    void OnEnable() override;
    void OnDisable() override;
    void DumpFields(nlohmann::json& fields) const override;

private:
    Engine::Handle<Engine::GameObject> _content;
};

}  // namespace Woolvane
