#pragma once
// Stand-in for the in-app web view: a page over the whole frame with an embedded toolbar and its
// done button. Off the phone it loads nothing: it draws a plain page (the object "InAppWebView",
// with "InAppWebView/Page/Toolbar/CloseButton") that shows the address it was given.
//
// A tap on the done button asks the should-close handler; when it agrees the view closes. A load
// fails, on the next frame, when <data-dir>/platform/webview.json holds "load_error":
// {"status": N, "message": "..."}. Every call is recorded in <data-dir>/sinks/webview.jsonl.
// Main thread only.
#include <functional>
#include <string>
#include <string_view>

#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Task.h"

namespace Engine {
class GameObject;
class RectLayout;
class Text;
}  // namespace Engine

namespace Platform::WebView {

class InAppWebView {
public:
    static constexpr std::string_view Vendor = "webview";
    static constexpr std::string_view ScriptFileName = "platform/webview.json";
    static constexpr int SortingOrder = 32000;

    InAppWebView();
    ~InAppWebView();
    InAppWebView(const InAppWebView&) = delete;
    InAppWebView& operator=(const InAppWebView&) = delete;

    // Asked when the player taps the done button; true lets the view close.
    void SetOnShouldClose(std::function<bool()> handler) { _onShouldClose = std::move(handler); }
    // Told when a page fails to load: the address, the status and the error text.
    void SetOnLoadingErrorReceived(std::function<void(const std::string&, int, const std::string&)> handler) {
        _onLoadingError = std::move(handler);
    }

    void SetEmbeddedToolbar(bool shown, Engine::Color background, Engine::Color buttonText, std::string doneText);
    void SetZoomEnabled(bool enabled);
    // Screen pixels, origin bottom left.
    void SetFrame(Engine::Rect frame);
    void Load(const std::string& url);
    void Show(bool animated);
    // The view as the done button closes it (after the handler agreed).
    void Close();

    bool IsShown() const { return static_cast<bool>(_root) && _shown; }
    const std::string& Url() const { return _url; }

private:
    void Build();
    void OnDoneTapped();

    std::function<bool()> _onShouldClose;
    std::function<void(const std::string&, int, const std::string&)> _onLoadingError;
    Engine::Handle<Engine::GameObject> _root;
    Engine::Handle<Engine::RectLayout> _page;
    Engine::Handle<Engine::GameObject> _toolbar;
    Engine::Handle<Engine::Text> _address;
    Engine::Handle<Engine::Text> _doneLabel;
    bool _shown = false;
    std::string _url;
    Engine::Lifetime _lifetime;  // answers posted for this view are dropped once it is gone
    Engine::Subscription _doneListener;
};

}  // namespace Platform::WebView
