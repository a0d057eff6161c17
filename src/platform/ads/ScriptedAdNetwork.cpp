/*
 * Plays the part of an advertising network as a small state machine per format. Load marks a slot
 * as loading and a posted answer makes it ready or failed; Show uses up the ready slot, builds the
 * placeholder and starts the countdown. Frame ticks and the close button both end in Finish, which
 * reports the result to the listener. The banner runs beside this with its own object and never
 * enters the showing state. Load results and show failures are posted to the main thread, while
 * opening and closing call the listener directly.
 */
#include "platform/ads/ScriptedAdNetwork.h"

#include <cmath>
#include <utility>

#include "engine/Assets.h"
#include "engine/CallSink.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/Time.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "platform/PlaceholderUi.h"
#include "platform/ScriptFile.h"

namespace Platform::Ads {

// Counts the shown advertisement down in unscaled frame time.
class AdCountdown final : public Engine::Component {
public:
    std::function<void(float)> onTick;
    void Update() override {
        // Unscaled time keeps the countdown running while the game's time scale is zero.
        if (onTick) onTick(Engine::Time::UnscaledDeltaTime());
    }
};

namespace {

constexpr AdFormat AllFormats[] = {AdFormat::Rewarded, AdFormat::Interstitial, AdFormat::Banner, AdFormat::InGame};
constexpr float BannerBarHeight = 56.f;
const Engine::Color Backdrop{0.08f, 0.09f, 0.12f, 0.96f};

const char* Caption(AdFormat format) {
    switch (format) {
        case AdFormat::Rewarded: return "Rewarded video";
        case AdFormat::Interstitial: return "Interstitial";
        case AdFormat::Banner: return "Banner";
        case AdFormat::InGame: return "In-game advertisement";
    }
    return "";
}

// An unknown word throws, so Initialize drops the whole entry of that format and not just this
// key.
CloseResult ParseClose(const std::string& text, const std::string& file) {
    CloseResult result = CloseResult::Success;
    if (TryParse(text, result)) return result;
    throw Engine::AssetError(file, "close: expected \"success\", \"skip\" or \"error\"");
}

// Rounds up, so 0.2 seconds left still reads 1; a countdown that has run past its end reads 0.
std::string CountdownText(double remaining) {
    return "Closes in " + std::to_string(static_cast<int>(std::ceil(std::max(0.0, remaining))));
}

}  // namespace

ScriptedAdNetwork::ScriptedAdNetwork(std::string vendor, std::string title)
    : _vendor(std::move(vendor)), _title(std::move(title)) {
    // Every format gets an entry here because Script looks it up with at(), which throws for a
    // missing key. Queries before Initialize therefore see the defaults.
    for (AdFormat format : AllFormats) _script[format] = FormatScript{};
}

// Takes both screens down without telling the listener. Work already posted is dropped through the
// lifetime handle.
ScriptedAdNetwork::~ScriptedAdNetwork() {
    if (Engine::GameObject* placeholder = _placeholder.Get()) Engine::GameObject::Destroy(placeholder);
    if (Engine::GameObject* banner = _banner.Get()) Engine::GameObject::Destroy(banner);
}

// One sink per vendor name for the whole process, so instances with the same vendor share it.
// References into a std::map stay valid when further vendors are added.
static Engine::CallSink& SinkOf(const std::string& vendor) {
    static std::map<std::string, Engine::CallSink> sinks;
    auto found = sinks.find(vendor);
    if (found == sinks.end()) found = sinks.emplace(vendor, Engine::CallSink(vendor)).first;
    return found->second;
}

// Runs work later on the main thread, and only if this network still exists by then. The handle is
// tested before work runs, since work captures a bare this.
void ScriptedAdNetwork::Post(std::function<void()> work) {
    Engine::Handle<Engine::Lifetime> alive = &_lifetime;
    Engine::MainThread::Post([alive, work = std::move(work)] {
        if (alive) work();
    });
}

void ScriptedAdNetwork::Initialize(std::string_view appKey) {
    SinkOf(_vendor).Record("Initialize", {{"app_key_given", !appKey.empty()}});
    _initialized = true;
    const std::string file = "platform/" + _vendor + ".json";
    const nlohmann::json script = ScriptFile::Load(file);
    for (AdFormat format : AllFormats) {
        FormatScript entry;
        // A format that is missing or null in the script gets a fresh default entry, so a repeated
        // Initialize also clears what an earlier script had set.
        auto found = script.find(ToString(format));
        if (found != script.end() && !found->is_null()) {
            try {
                const nlohmann::json& object = Engine::Assets::AsObject(*found, ToString(format), file);
                entry.fills = Engine::Assets::Optional<bool>(object, "fills", true, file);
                entry.opens = Engine::Assets::Optional<bool>(object, "opens", true, file);
                entry.close = ParseClose(Engine::Assets::Optional<std::string>(object, "close", "success", file), file);
                // A negative time counts as 0, which closes the advertisement on its first tick.
                entry.closeAfter = std::max(0.0, Engine::Assets::Optional<double>(object, "close_after",
                                                                                  FormatScript::DefaultCloseAfter, file));
                entry.fullyWatched = Engine::Assets::Optional<bool>(object, "fully_watched", true, file);
            } catch (const Engine::AssetError& e) {
                Engine::Log::Error(std::string(e.what()) + "; " + ToString(format) + " advertisements keep their defaults");
                // Starts over from the defaults, so keys read before the broken one don't survive
                // in a half-read entry.
                entry = FormatScript{};
            }
        }
        _script[format] = entry;
    }
}

const FormatScript& ScriptedAdNetwork::Script(AdFormat format) const { return _script.at(format); }

void ScriptedAdNetwork::Load(AdFormat format, std::string_view /*adUnitId*/) {
    SinkOf(_vendor).Record("Load", {{"format", ToString(format)}});
    Slot& slot = _slots[format];
    // A load under way or an unused advertisement makes this call a no-op: it is recorded, but the
    // listener gets no further answer for it.
    if (slot.loading || slot.ready) return;
    slot.loading = true;
    Post([this, format] {
        Slot& s = _slots[format];
        // Cleared before the listener is called, so that a listener may start the next Load from
        // inside onLoadFailed.
        s.loading = false;
        if (Script(format).fills) {
            s.ready = true;
            SinkOf(_vendor).Record("Loaded", {{"format", ToString(format)}});
            if (_listener.onLoaded) _listener.onLoaded(format);
        } else {
            SinkOf(_vendor).Record("LoadFailed", {{"format", ToString(format)}, {"code", "no_fill"}});
            if (_listener.onLoadFailed) _listener.onLoadFailed(format, "no_fill", "No fill");
        }
    });
}

bool ScriptedAdNetwork::IsLoading(AdFormat format) const {
    auto found = _slots.find(format);
    return found != _slots.end() && found->second.loading;
}

bool ScriptedAdNetwork::IsReady(AdFormat format) const {
    auto found = _slots.find(format);
    return found != _slots.end() && found->second.ready;
}

bool ScriptedAdNetwork::IsShowing(AdFormat format) const { return _showing && _showingFormat == format; }

void ScriptedAdNetwork::Show(AdFormat format, const std::string& placement) {
    SinkOf(_vendor).Record("Show", {{"format", ToString(format)}, {"placement", placement}});
    // Records the failure at once but posts the listener call, so onShowFailed doesn't run inside
    // the caller's Show.
    auto fail = [this, format](const std::string& code, const std::string& message) {
        SinkOf(_vendor).Record("ShowFailed", {{"format", ToString(format)}, {"code", code}});
        Post([this, format, code, message] {
            if (_listener.onShowFailed) _listener.onShowFailed(format, code, message);
        });
    };
    if (format == AdFormat::Banner) return fail("wrong_format", "Banners show with ShowBanner");
    if (_showing) return fail("already_showing", "Another advertisement is on screen");
    if (!IsReady(format)) return fail("not_ready", "No advertisement loaded");
    // The loaded advertisement is spent here, even if the script then refuses to open it. Another
    // Show of this format needs a new Load first.
    _slots[format].ready = false;
    if (!Script(format).opens) return fail("show_error", "The advertisement could not open");
    _showing = true;
    _showingFormat = format;
    _showingPlacement = placement;
    _remaining = Script(format).closeAfter;
    BuildPlaceholder(format, placement);
    SinkOf(_vendor).Record("Opened", {{"format", ToString(format)}, {"placement", placement}});
    // Called before Show returns, when the state and the placeholder are already in place.
    if (_listener.onOpened) _listener.onOpened(format);
}

void ScriptedAdNetwork::BuildPlaceholder(AdFormat format, const std::string& placement) {
    using UI = PlaceholderUi;
    if (Engine::GameObject* old = _placeholder.Get()) Engine::GameObject::Destroy(old);
    Engine::GameObject* root = UI::Canvas(_title + "Ad", SortingOrder);
    // The placeholder outlives a scene change; otherwise the countdown on it would be lost and the
    // advertisement would never close by itself.
    Engine::GameObject::DontDestroyOnLoad(root);
    _placeholder = root;
    Engine::RectLayout* backdrop = UI::Stretch(root, "Backdrop");
    UI::Fill(backdrop, Backdrop);
    Engine::RectLayout* card = UI::Rect(root, "Card", {0, 0}, {420, 360});
    UI::Fill(card, UI::Paper, 24);
    Engine::GameObject* cardObject = card->GetGameObject();
    UI::Label(UI::Rect(cardObject, "Title", {0, -40}, {380, 40}, {0.5f, 1.f}), "Advertisement", 28, UI::Ink, true);
    UI::Label(UI::Rect(cardObject, "Kind", {0, -90}, {380, 30}, {0.5f, 1.f}),
              std::string(Caption(format)) + " · " + _title, 18, UI::Muted);
    UI::Label(UI::Rect(cardObject, "Placement", {0, -124}, {380, 26}, {0.5f, 1.f}), placement, 16, UI::Muted);
    _countdown = UI::Label(UI::Rect(cardObject, "Countdown", {0, 10}, {380, 60}), CountdownText(_remaining), 34,
                           UI::Accent, true);
    // The subscription is kept in a member because the button answers only while it lives.
    _closeClick = UI::Button(UI::Rect(cardObject, "CloseButton", {0, 36}, {200, 56}, {0.5f, 0.f}), "CLOSE", UI::Ink,
                             UI::Paper, [this, alive = Engine::Handle<Engine::Lifetime>(&_lifetime)] {
                                 if (alive) TapClose();
                             });
    auto* countdown = root->AddComponent<AdCountdown>();
    countdown->onTick = [this, alive = Engine::Handle<Engine::Lifetime>(&_lifetime)](float dt) {
        if (alive) Tick(dt);
    };
}

void ScriptedAdNetwork::Tick(float deltaSeconds) {
    // Ticks after the close are ignored, so one advertisement is not finished twice.
    if (!_showing) return;
    _remaining -= deltaSeconds;
    if (Engine::Text* text = _countdown.Get()) text->SetText(CountdownText(_remaining));
    // With 1.0 second and frames of 0.4 the time left goes 0.6, 0.2, -0.2, so it closes on the
    // third tick.
    if (_remaining <= 0) Finish(false);
}

void ScriptedAdNetwork::TapClose() {
    if (!_showing) return;
    SinkOf(_vendor).Record("CloseTapped", {{"format", ToString(_showingFormat)}});
    // Only a tap with time left is a skip. At exactly 0 the script's own result applies, as if the
    // countdown had closed it.
    Finish(_remaining > 0);
}

// Ends the advertisement on screen. Format and placement are copied and the showing state is
// cleared before any callback, because a listener may call Show from there and overwrite those
// members.
void ScriptedAdNetwork::Finish(bool early) {
    const AdFormat format = _showingFormat;
    const std::string placement = _showingPlacement;
    _showing = false;
    if (Engine::GameObject* placeholder = _placeholder.Get()) Engine::GameObject::Destroy(placeholder);
    _placeholder = nullptr;
    const FormatScript& script = Script(format);
    const CloseResult result = early ? CloseResult::Skip : script.close;
    // A video watched to its end: a rewarded one earns its reward, an interstitial counts as seen
    // through (both before the close).
    const bool isVideo = format == AdFormat::Rewarded || format == AdFormat::Interstitial;
    if (isVideo && result == CloseResult::Success && script.fullyWatched) {
        if (format == AdFormat::Rewarded)
            SinkOf(_vendor).Record("Rewarded", {{"format", ToString(format)}, {"placement", placement}});
        if (_listener.onFullyWatched) _listener.onFullyWatched(format);
    }
    SinkOf(_vendor).Record("Closed", {{"format", ToString(format)}, {"placement", placement}, {"result", ToString(result)}});
    if (_listener.onClosed) _listener.onClosed(format, result);
}

void ScriptedAdNetwork::ShowBanner(const std::string& placement) {
    SinkOf(_vendor).Record("ShowBanner", {{"placement", placement}});
    // A banner already on screen stays as it is, and the listener hears nothing.
    if (_banner.Get()) return;
    // Unlike Show, this leaves the slot ready, so a hidden banner can be shown again without
    // another Load.
    if (!IsReady(AdFormat::Banner) || !Script(AdFormat::Banner).opens) {
        Post([this] {
            if (_listener.onShowFailed) _listener.onShowFailed(AdFormat::Banner, "not_ready", "No banner loaded");
        });
        return;
    }
    using UI = PlaceholderUi;
    // One below the full-screen placeholder, so an advertisement opened by Show covers the banner.
    Engine::GameObject* root = UI::Canvas(_title + "Banner", SortingOrder - 1);
    Engine::GameObject::DontDestroyOnLoad(root);
    _banner = root;
    Engine::RectLayout* bar = UI::Rect(root, "Bar", {0, 0}, {0, BannerBarHeight}, {0.5f, 0.f});
    // Anchored to both bottom corners, the bar takes the parent's full width; the size delta then
    // adds 0 to the width and sets the height to 56.
    bar->SetAnchors({0, 0}, {1, 0});
    bar->SetSizeDelta({0, BannerBarHeight});
    // It takes no touches: the game's own buttons along the bottom stay in reach.
    UI::Fill(bar, Backdrop)->SetRaycastTarget(false);
    Engine::Text* label = UI::Label(UI::Stretch(bar->GetGameObject(), "Label"), "Banner advertisement · " + _title, 16,
                                    UI::Paper);
    label->SetRaycastTarget(false);
    if (_listener.onOpened) _listener.onOpened(AdFormat::Banner);
}

void ScriptedAdNetwork::HideBanner() {
    SinkOf(_vendor).Record("HideBanner");
    // onClosed is sent only if a banner was up, so a repeated HideBanner is recorded and does
    // nothing else.
    if (Engine::GameObject* banner = _banner.Get()) {
        Engine::GameObject::Destroy(banner);
        _banner = nullptr;
        if (_listener.onClosed) _listener.onClosed(AdFormat::Banner, CloseResult::Success);
    }
}

bool ScriptedAdNetwork::IsBannerShown() const { return static_cast<bool>(_banner.Get()); }

float ScriptedAdNetwork::BannerHeight() const { return IsBannerShown() ? BannerBarHeight : 0.f; }

}  // namespace Platform::Ads
