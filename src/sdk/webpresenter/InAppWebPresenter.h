#pragma once
// Shows a web page inside the game: a page view over the whole screen with an embedded toolbar
// (white, black button text, the done button "CLOSE") and zoom on. One page at a time: a second
// address while a page is shown is refused with the information line "Can't open url '<url>',
// cause web view already displayed!". Only http and https addresses are opened (another is an
// error on the log). A page that fails to load is logged as "URL '<url>' load failed with status
// '<status>', error: '<error>'". Closing clears the address and raises OnClosed. While the view
// exists a change of screen size sets its frame to the whole screen again. A component on the
// SDK's object. Main thread only.
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/Event.h"
#include "sdk/core/IWebPresenter.h"

namespace Platform::WebView {
class InAppWebView;
}

namespace Tarvix {

class InAppWebPresenter final : public Engine::Component, public IWebPresenter {
public:
    static constexpr const char* DoneButtonText = "CLOSE";

    InAppWebPresenter();
    ~InAppWebPresenter() override;

    Engine::Event<> OnShowed;
    Engine::Event<> OnClosed;

    void Show(const std::string& url) override;
    bool IsShown() const { return _isShown; }
    const std::string& CurrentUrl() const { return _url; }

    void OnDestroy() override;
    void DumpFields(nlohmann::json& fields) const override;

private:
    bool OnShouldClose();
    void Unsubscribe();
    void SetFullScreenFrame();

    std::unique_ptr<Platform::WebView::InAppWebView> _webView;
    std::string _url;
    bool _isShown = false;
    Engine::Subscription _sizeSubscription;
};

}  // namespace Tarvix
