/*
 * Drives one web view through show and close, with the shown flag deciding whether a new address
 * is accepted. Show builds and wires a new view, frames it, loads the page and raises OnShowed;
 * the view's close callback resets the state and raises OnClosed. The screen-size subscription
 * lasts from Show to close or destruction.
 */
#include "sdk/webpresenter/InAppWebPresenter.h"

#include <nlohmann/json.hpp>

#include "engine/Screen.h"
#include "engine/Web.h"
#include "platform/webview/InAppWebView.h"
#include "sdk/core/ILogger.h"
#include "sdk/core/ScreenOrientationService.h"
#include "sdk/core/ServiceLocator.h"
#include "sdk/core/Tarvix.h"

namespace Tarvix {

// Both are defined here because the header merely forward-declares InAppWebView, and the
// unique_ptr needs the complete type to delete it.
InAppWebPresenter::InAppWebPresenter() = default;
InAppWebPresenter::~InAppWebPresenter() = default;

void InAppWebPresenter::Show(const std::string& url) {
    if (_isShown) {
        Tarvix::Logger().LogInfo("Can't open url '" + url + "', cause web view already displayed!");
        return;
    }
    if (!Engine::Web::IsWebUrl(url)) {
        Tarvix::Logger().LogError("Can't open url '" + url + "': not a web address");
        return;
    }
    _url = url;
    // Closing does not destroy the view, so one left from the previous page is released by this
    // assignment.
    _webView = std::make_unique<Platform::WebView::InAppWebView>();
    _webView->SetOnShouldClose([this] { return OnShouldClose(); });
    _webView->SetOnLoadingErrorReceived([](const std::string& address, int status, const std::string& error) {
        Tarvix::Logger().LogError("URL '" + address + "' load failed with status '" + std::to_string(status) +
                                  "', error: '" + error + "'");
    });
    // The orientation service is optional: without it the frame set below stays as it is.
    if (auto watcher = Tarvix::ServiceLocator().Resolve<IScreenOrientationService>())
        _sizeSubscription = watcher->OnScreenSizeChanged().Subscribe([this](int, int) { SetFullScreenFrame(); });
    _webView->SetEmbeddedToolbar(true, Engine::Color::White(), Engine::Color::Black(), DoneButtonText);
    _webView->SetZoomEnabled(true);
    SetFullScreenFrame();
    _webView->Load(url);
    _webView->Show(false);
    // Set before the event, so listeners see IsShown() as true.
    _isShown = true;
    OnShowed.Invoke();
}

void InAppWebPresenter::SetFullScreenFrame() {
    if (_webView)
        _webView->SetFrame({0, 0, static_cast<float>(Engine::Screen::Width()), static_cast<float>(Engine::Screen::Height())});
}

// Runs inside the view's own callback, so _webView is left alone here. The flag and address are
// cleared first, and OnClosed listeners see the closed state.
bool InAppWebPresenter::OnShouldClose() {
    Unsubscribe();
    _isShown = false;
    _url.clear();
    OnClosed.Invoke();
    return true;
}

void InAppWebPresenter::Unsubscribe() { _sizeSubscription.Reset(); }

void InAppWebPresenter::OnDestroy() {
    // Dropped before the view, so no size change is handled while the view is being destroyed.
    Unsubscribe();
    _webView.reset();
}

void InAppWebPresenter::DumpFields(nlohmann::json& fields) const {
    fields["isShown"] = _isShown;
    fields["url"] = _url;
}

}  // namespace Tarvix
