#pragma once
// A consent form loaded from the consent platform (ConsentPlatform). Show draws the stand-in's own
// form over the game: the object "ConsentForm" with the buttons "ConsentForm/Card/ConsentButton"
// and "ConsentForm/Card/DoNotConsentButton"; either choice closes it and calls back (with the
// scripted "close_error", if any). Main thread only.
#include <functional>
#include <optional>

#include "engine/Event.h"
#include "engine/Object.h"
#include "platform/consent/ConsentPlatform.h"

namespace Engine {
class GameObject;
}

namespace Platform::Consent {

class ConsentForm {
public:
    using Closed = std::function<void(std::optional<FormError> error)>;

    static constexpr int SortingOrder = 31000;

    ConsentForm() = default;
    ~ConsentForm();
    ConsentForm(const ConsentForm&) = delete;
    ConsentForm& operator=(const ConsentForm&) = delete;

    // Shows the form (a form already showing is left as it is; closed is then never called).
    void Show(Closed closed);
    bool IsShowing() const;

private:
    void Close(const char* choice);

    Engine::Handle<Engine::GameObject> _view;
    Closed _closed;
    Engine::Subscription _consentClick;
    Engine::Subscription _doNotConsentClick;
};

}  // namespace Platform::Consent
