/*
 * Draws a placeholder page from engine UI objects and holds handles to them, each tested before
 * use because the object may be gone. The constructor builds the tree hidden, SetFrame gives the
 * page its size, Load fills in the texts and may post one scripted failure, and Show makes the
 * tree visible. A tap runs from the button through OnDoneTapped and the should-close handler to
 * Close, which hides the tree but keeps it for another Show.
 */
#include "platform/webview/InAppWebView.h"

#include <memory>

#include "engine/Assets.h"
#include "engine/CallSink.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "platform/PlaceholderUi.h"
#include "platform/ScriptFile.h"

namespace Platform::WebView {
namespace {

constexpr float ToolbarHeight = 56.f;

// One sink serves all views; it is made at the first record, which is the first view's "Create".
Engine::CallSink& Sink() {
    static Engine::CallSink sink(std::string(InAppWebView::Vendor));
    return sink;
}

// Four bare numbers make a JSON array, so a colour is recorded as [r, g, b, a].
nlohmann::ordered_json ColorJson(Engine::Color c) { return {c.r, c.g, c.b, c.a}; }

}  // namespace

InAppWebView::InAppWebView() {
    Sink().Record("Create");
    Build();
}

// The canvas is an engine object outside this class's own storage, so it has to be destroyed
// explicitly; an empty handle means it has already gone.
InAppWebView::~InAppWebView() {
    if (Engine::GameObject* root = _root.Get()) Engine::GameObject::Destroy(root);
}

void InAppWebView::Build() {
    using UI = PlaceholderUi;
    Engine::GameObject* root = UI::Canvas("InAppWebView", SortingOrder);
    // Hidden from the start, so a view that is still being set up does not appear before Show.
    root->SetActive(false);
    _root = root;
    // The page starts with zero size. Until SetFrame is called it has no area of its own, even
    // after Show.
    Engine::RectLayout* page = UI::Rect(root, "Page", {0, 0}, {0, 0}, {0, 0});
    _page = page;
    UI::Fill(page, {0.96f, 0.96f, 0.97f});
    Engine::GameObject* pageObject = page->GetGameObject();

    Engine::RectLayout* toolbar = UI::Rect(pageObject, "Toolbar", {0, 0}, {0, ToolbarHeight}, {0.5f, 1.f});
    // Anchored to both top corners, the bar follows the page's width, so the size delta adds
    // nothing in x and gives the full 56 in y.
    toolbar->SetAnchors({0, 1}, {1, 1});
    toolbar->SetSizeDelta({0, ToolbarHeight});
    UI::Fill(toolbar, UI::Paper);
    _toolbar = toolbar->GetGameObject();
    Engine::RectLayout* line = UI::Rect(toolbar->GetGameObject(), "Divider", {0, 0}, {0, 1}, {0.5f, 0.f});
    line->SetAnchors({0, 0}, {1, 0});
    line->SetSizeDelta({0, 1});
    UI::Fill(line, {0.85f, 0.85f, 0.87f});
    // The inset of 120 on the right keeps a long address clear of the close button, which takes
    // 104 plus its margin of 8, leaving a gap of 8.
    Engine::Text* address = UI::Label(UI::Stretch(toolbar->GetGameObject(), "Address", 16, 8, 120, 8), "", 16,
                                      UI::Muted);
    address->SetAlignment(Engine::TextAnchor::MiddleLeft);
    _address = address;
    Engine::RectLayout* close = UI::Rect(toolbar->GetGameObject(), "CloseButton", {-8, 0}, {104, 44}, {1.f, 0.5f});
    Engine::UIImage* closeHit = UI::Fill(close, UI::Paper);
    auto* button = close->GetGameObject()->AddComponent<Engine::Button>();
    button->SetTargetGraphic(closeHit);
    // The callback captures this, so the subscription is kept in a member and shares the view's
    // lifetime.
    _doneListener = button->OnClick().SubscribePersistent([this] { OnDoneTapped(); });
    _doneLabel = UI::Label(UI::Stretch(close->GetGameObject(), "Label"), "CLOSE", 18, UI::Ink, true);

    // The last inset is 56 + 32 = 88, which leaves the same margin of 32 below the toolbar as on
    // the other sides.
    Engine::RectLayout* body = UI::Stretch(pageObject, "Body", 32, 32, 32, ToolbarHeight + 32);
    Engine::Text* note = UI::Label(body, "", 18, UI::Ink, false, true);
    note->SetAlignment(Engine::TextAnchor::MiddleCenter);
}

void InAppWebView::SetEmbeddedToolbar(bool shown, Engine::Color background, Engine::Color buttonText,
                                      std::string doneText) {
    // Recorded before the label is set, because doneText is moved from further down.
    Sink().Record("SetEmbeddedToolbar", {{"shown", shown},
                                         {"background", ColorJson(background)},
                                         {"button_text", ColorJson(buttonText)},
                                         {"done_text", doneText}});
    if (Engine::GameObject* toolbar = _toolbar.Get()) {
        toolbar->SetActive(shown);
        if (auto* image = toolbar->GetComponent<Engine::UIImage>()) image->SetColor(background);
        // The button has its own fill and would keep its old colour against the new bar. The
        // child's name must match the one given in Build, as the lookup result is used directly.
        if (auto* closeImage = toolbar->FindChild("CloseButton")->GetComponent<Engine::UIImage>())
            closeImage->SetColor(background);
    }
    if (Engine::Text* label = _doneLabel.Get()) {
        label->SetText(std::move(doneText));
        label->SetColor(buttonText);
    }
}

void InAppWebView::SetZoomEnabled(bool enabled) { Sink().Record("SetZoomEnabled", {{"enabled", enabled}}); }

void InAppWebView::SetFrame(Engine::Rect frame) {
    Sink().Record("SetFrame", {{"frame", {frame.x, frame.y, frame.width, frame.height}}});
    if (Engine::RectLayout* page = _page.Get()) {
        // The numbers are passed on unscaled: a frame of (0, 100, 800, 600) gives position (0,
        // 100) and size 800 by 600.
        page->SetSizeDelta({frame.width, frame.height});
        page->SetAnchoredPosition({frame.x, frame.y});
    }
}

// Puts the address on the page first, then decides whether to report a failure. A scripted failure
// therefore leaves the new address in Url() and on the page.
void InAppWebView::Load(const std::string& url) {
    Sink().Record("Load", {{"url", url}});
    _url = url;
    if (Engine::Text* address = _address.Get()) address->SetText(url);
    if (Engine::GameObject* root = _root.Get())
        if (auto* content = root->FindChild("Page/Body")) {
            if (auto* text = content->GetComponent<Engine::Text>())
                text->SetText("This page opens in the in-app browser:\n\n" + url);
        }
    nlohmann::json script = ScriptFile::Load(ScriptFileName);
    auto found = script.find("load_error");
    // An explicit null counts the same as no entry, so a script can switch the failure off without
    // removing the key.
    if (found == script.end() || found->is_null()) return;
    const std::string file(ScriptFileName);
    int status = 0;
    std::string message;
    // Both fields are optional: {"message": "offline"} reports status 0 with that text. An entry
    // of the wrong shape is logged and no failure is reported.
    try {
        const nlohmann::json& error = Engine::Assets::AsObject(*found, "load_error", file);
        status = Engine::Assets::Optional<int>(error, "status", 0, file);
        message = Engine::Assets::Optional<std::string>(error, "message", "", file);
    } catch (const Engine::AssetError& e) {
        Engine::Log::Error(std::string(e.what()) + "; the page loads");
        return;
    }
    // The view may be destroyed before the posted call runs. The handle to _lifetime is tested
    // first there, so neither this nor the handler is touched after that.
    Engine::Handle<Engine::Lifetime> alive = &_lifetime;
    Engine::MainThread::Post([this, alive, url, status, message] {
        // The handler is looked up when the call runs, so one set after Load but before then still
        // gets the error.
        if (alive && _onLoadingError) _onLoadingError(url, status, message);
    });
}

void InAppWebView::Show(bool animated) {
    Sink().Record("Show", {{"animated", animated}});
    _shown = true;
    if (Engine::GameObject* root = _root.Get()) root->SetActive(true);
}

void InAppWebView::OnDoneTapped() {
    Sink().Record("DoneTapped");
    // Without a handler the view closes at once; a handler returning false leaves it open and a
    // later tap asks again.
    if (_onShouldClose && !_onShouldClose()) return;
    Close();
}

// Does not ask the should-close handler, so calling it directly closes the view unconditionally.
// Address, frame and toolbar settings stay as they were.
void InAppWebView::Close() {
    _shown = false;
    if (Engine::GameObject* root = _root.Get()) root->SetActive(false);
}

}  // namespace Platform::WebView
