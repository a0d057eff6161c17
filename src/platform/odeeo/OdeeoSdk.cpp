/*
 * Imitates an audio-ad SDK whose answers are scripted and arrive later. Each call is recorded,
 * reads the script where it needs one, fixes its outcome at once and passes the callbacks to
 * Later, which runs them from a routine. Placements are kept by id in one shared state and carry
 * the listener, the availability and the running show. The normal order is Initialize, wait for
 * its finish, CreateAudioIconAd, wait for availability, then ShowAd. Two counters discard work
 * that has become stale: one for a Reset, one per placement for a show that has ended.
 */
#include "platform/odeeo/OdeeoSdk.h"
#include "engine/ProcessState.h"

#include <functional>
#include <map>
#include <memory>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/CallSink.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/RectLayout.h"
#include "platform/PlaceholderUi.h"
#include "platform/ScriptFile.h"

namespace Platform::Odeeo {
namespace {

// A placement exists only if the SDK was initialized when it was created, and becomes available
// only once its load time has passed; ShowAd needs both. The listener can be asked for and
// subscribed to before any of that.
struct Placement {
    std::unique_ptr<AdListener> listener = std::make_unique<AdListener>();
    bool created = false;
    bool exists = false;
    bool available = false;
    bool showing = false;
    Engine::Handle<IconAnchor> anchor;
    Engine::Handle<Engine::GameObject> icon;  // the placeholder while the ad plays
    unsigned showGeneration = 0;              // bumped when a show ends, so its pending close is dropped
};

// Everything Reset clears, except generation, which has to keep growing. initCalls counts the
// Initialize calls measured against "init_failures".
struct SdkState {
    unsigned generation = 0;  // bumped by Reset
    LogLevel logLevel = LogLevel::Error;
    bool initialized = false;
    int initCalls = 0;
    Engine::Event<> onFinished;
    Engine::Event<int32_t, std::string> onFailed;
    std::map<std::string, Placement> placements;
};

SdkState& S() {
    static SdkState state;
    return state;
}

Engine::CallSink& Sink() {
    static Engine::CallSink sink("odeeo");
    return sink;
}

// The script's value of a key, or the fallback when it is absent or of another kind (logged).
template <class T>
T Read(const nlohmann::json& script, const char* key, T fallback, bool (nlohmann::json::*is)() const) {
    // A null value counts as absent and is not logged.
    auto found = script.find(key);
    if (found == script.end() || found->is_null()) return fallback;
    // The kind is tested before the conversion because get would throw on some mismatches and
    // quietly convert others, for example 1.5 into an integer.
    if (!((*found).*is)()) {
        Engine::Log::Error(std::string(OdeeoSdk::ScriptFileName) + ": \"" + key + "\" " + found->dump() +
                           " has the wrong type; the stand-in uses its default");
        return fallback;
    }
    return found->get<T>();
}

// An absent object reads as an empty one, so the reads of its keys fall through to their own
// defaults.
nlohmann::json ReadObject(const nlohmann::json& script, const char* key) {
    return Read<nlohmann::json>(script, key, nlohmann::json::object(), &nlohmann::json::is_object);
}

// Runs work after that many seconds of game time (the next frame for 0), unless Reset comes first.
Engine::Routine CoLater(float seconds, unsigned generation, std::function<void()> work) {
    co_await Engine::WaitForSeconds{seconds};
    // The generation was taken when the work was queued. Reset raises the current one, so work
    // queued under 3 is dropped once it is 4.
    if (generation == S().generation) work();
}

void Later(float seconds, std::function<void()> work) {
    Engine::Routines::Start(CoLater(seconds, S().generation, std::move(work)));
}

// Creates an empty placement for an unknown id. Queries that must not add one, such as IsShowing,
// search the map instead.
Placement& PlacementOf(const std::string& id) { return S().placements[id]; }

// A round icon where the linked anchor stands on the screen (the upper right corner without one).
void ShowIcon(Placement& placement) {
    Engine::GameObject* root = PlaceholderUi::Canvas("OdeeoAudioIcon", 900);
    Engine::Vector2 anchor{1.f, 1.f};
    Engine::Vector2 position{-16, -140};
    Engine::Vector2 size{88, 88};
    // The corner values above stay in force unless the anchor is still alive, its object has a
    // RectLayout and that layout yields a screen rectangle.
    if (IconAnchor* linked = placement.anchor.Get()) {
        if (auto* rect = linked->GetGameObject()->GetComponent<Engine::RectLayout>()) {
            if (auto screen = rect->ScreenRect()) {
                // The position is now measured from the screen's origin, so the corner anchor must
                // go; the icon also takes over the linked rectangle's size.
                anchor = {0, 0};
                position = {screen->x, screen->y};
                size = {screen->width, screen->height};
            }
        }
    }
    Engine::RectLayout* icon = PlaceholderUi::Rect(root, "Icon", position, size, anchor);
    // A radius of half the width rounds a square fully: 44 for the default 88.
    PlaceholderUi::Fill(icon, PlaceholderUi::Accent, size.x * 0.5f);
    PlaceholderUi::Label(icon, "AUDIO AD", 14, PlaceholderUi::Paper, true);
    // The handle keeps the canvas root rather than the icon, so destroying it removes the whole
    // placeholder.
    placement.icon = Engine::Handle<Engine::GameObject>(root);
}

// The one way a show ends, whether by its timer or by RemoveAd. The state is cleared before
// OnClose is raised, so a handler already sees IsShowing as false and can start the next show.
void EndShow(const std::string& id, CloseReason reason) {
    Placement& placement = PlacementOf(id);
    if (!placement.showing) return;
    placement.showing = false;
    // Makes the close timer of this show stale; without it, that timer could cut short a later
    // show of the same placement.
    ++placement.showGeneration;
    if (Engine::GameObject* icon = placement.icon.Get()) Engine::GameObject::Destroy(icon);
    placement.icon = {};
    placement.listener->OnClose.Invoke(reason);
}

}  // namespace

Engine::Event<>& OdeeoSdk::OnInitializationFinished() { return S().onFinished; }
Engine::Event<int32_t, std::string>& OdeeoSdk::OnInitializationFailed() { return S().onFailed; }

void OdeeoSdk::SetLogLevel(LogLevel level) {
    S().logLevel = level;
    Sink().Record("SetLogLevel", {{"level", ToString(level)}});
}

void OdeeoSdk::Initialize(const std::string& appKey) {
    Sink().Record("Initialize", {{"app_key_given", !appKey.empty()}});
    const nlohmann::json script = ScriptFile::Load(ScriptFileName);
    const int failures = Read<int>(script, "init_failures", 0, &nlohmann::json::is_number_integer);
    const float delay = Read<float>(script, "init_delay", 0.f, &nlohmann::json::is_number);
    const nlohmann::json error = ReadObject(script, "init_error");
    const int32_t code = Read<int32_t>(error, "code", 1, &nlohmann::json::is_number_integer);
    const std::string message = Read<std::string>(error, "message", "Network error", &nlohmann::json::is_string);
    // The count moves only when the key is given and "init_failures" is not negative, because the
    // tests stop at the first true one. With 2 failures scripted, the calls that see 0 and 1 fail
    // and the third, seeing 2, succeeds.
    const bool fails = appKey.empty() || failures < 0 || S().initCalls++ < failures;
    Later(delay, [fails, code, message] {
        if (fails) {
            Sink().Record("InitializationFailed", {{"code", code}, {"message", message}});
            S().onFailed.Invoke(code, message);
            return;
        }
        // Several calls may be waiting for their answer; only the first success raises the
        // finished event.
        if (S().initialized) return;
        S().initialized = true;
        Sink().Record("InitializationFinished");
        S().onFinished.Invoke();
    });
}

bool OdeeoSdk::IsInitialized() { return S().initialized; }

// This and the other privacy flags are only recorded; no scripted answer depends on them.
void OdeeoSdk::SetGdprConsent(bool consent) { Sink().Record("SetGdprConsent", {{"value", consent}}); }
void OdeeoSdk::SetGdprConsentString(const std::string& consentString) {
    Sink().Record("SetGdprConsentString", {{"value", consentString}});
}
void OdeeoSdk::SetDoNotSell(bool doNotSell) { Sink().Record("SetDoNotSell", {{"value", doNotSell}}); }
void OdeeoSdk::SetIsChildDirected(bool childDirected) {
    Sink().Record("SetIsChildDirected", {{"value", childDirected}});
}
void OdeeoSdk::OnApplicationPause(bool paused) { Sink().Record("OnApplicationPause", {{"paused", paused}}); }

void OdeeoSdk::Reset() {
    SdkState& state = S();
    // The icons go first, since replacing the state below drops the only handles to them.
    for (auto& [id, placement] : state.placements)
        if (Engine::GameObject* icon = placement.icon.Get()) Engine::GameObject::Destroy(icon);
    const unsigned generation = state.generation + 1;
    // Destroys the listeners too, so references obtained from AdUnitCallbacks must be fetched
    // again after a Reset.
    state = SdkState{};
    // Carrying the raised number over keeps older queued work from matching the new state, which
    // would otherwise start again at 0.
    state.generation = generation;
}

void AdManager::CreateAudioIconAd(const std::string& placementId) {
    Sink().Record("CreateAudioIconAd", {{"placement_given", !placementId.empty()}});
    const nlohmann::json script = ScriptFile::Load(OdeeoSdk::ScriptFileName);
    Placement& placement = PlacementOf(placementId);
    placement.created = true;
    placement.exists = S().initialized && Read<bool>(script, "placement_exists", true, &nlohmann::json::is_boolean);
    // A placement that does not exist reports nothing: this call then raises no availability
    // event, not even a false one.
    if (!placement.exists) return;
    const bool available = Read<bool>(script, "available", true, &nlohmann::json::is_boolean);
    const double ecpm = Read<double>(script, "ecpm", 1.5, &nlohmann::json::is_number);
    const float loading = Read<float>(script, "load_seconds", 1.f, &nlohmann::json::is_number);
    // Captures the id rather than a reference and looks the placement up again when the load time
    // is over.
    Later(loading, [placementId, available, ecpm] {
        Placement& p = PlacementOf(placementId);
        p.available = available;
        p.listener->OnAvailabilityChanged.Invoke(available, AdData{ecpm});
    });
}

// A null anchor is recorded as an empty path and puts the icon in the corner. The anchor is read
// once, when the icon is drawn, so linking during a show does not move it.
void AdManager::LinkToIconAnchor(const std::string& placement, IconAnchor* anchor) {
    Sink().Record("LinkToIconAnchor", {{"anchor", anchor ? anchor->GetGameObject()->Path() : std::string()}});
    PlacementOf(placement).anchor = Engine::Handle<IconAnchor>(anchor);
}

bool AdManager::IsPlacementExist(const std::string& placement) {
    auto found = S().placements.find(placement);
    return found != S().placements.end() && found->second.exists;
}

AdListener& AdManager::AdUnitCallbacks(const std::string& placement) { return *PlacementOf(placement).listener; }

void AdManager::ShowAd(const std::string& placementId) {
    Sink().Record("ShowAd");
    const nlohmann::json script = ScriptFile::Load(OdeeoSdk::ScriptFileName);
    Placement& placement = PlacementOf(placementId);
    const std::string how = Read<std::string>(script, "show", "close", &nlohmann::json::is_string);
    const nlohmann::json error = ReadObject(script, "show_error");
    ShowErrorReason reason = ShowErrorReason::NoAd;
    std::string description = Read<std::string>(error, "description", "No ad to show", &nlohmann::json::is_string);
    bool fails = false;
    // The order decides which reason is reported: missing initialization first, then a running
    // show, and only then the scripted failure. "reason" in "show_error" therefore applies to the
    // last case alone, while its description is used for all three.
    if (!S().initialized) {
        fails = true;
        reason = ShowErrorReason::NotInitialized;
    } else if (placement.showing) {
        fails = true;
        reason = ShowErrorReason::AlreadyShowing;
    } else if (!placement.exists || !placement.available || how == "fail") {
        fails = true;
        const std::string named = Read<std::string>(error, "reason", "NoAd", &nlohmann::json::is_string);
        TryParse(named, reason);
    }
    if (fails) {
        // Even a certain failure is reported through Later, like the other answers.
        Later(0.f, [placementId, reason, description] {
            Sink().Record("ShowFailed", {{"reason", ToString(reason)}, {"description", description}});
            PlacementOf(placementId).listener->OnShowFailed.Invoke(placementId, reason, description);
        });
        return;
    }
    // Any other word is logged and then treated as "close".
    if (how != "close")
        Engine::Log::Error(std::string(OdeeoSdk::ScriptFileName) + ": \"show\" \"" + how +
                           "\" is neither \"close\" nor \"fail\"; the ad plays and closes");
    const float seconds = Read<float>(script, "ad_seconds", 15.f, &nlohmann::json::is_number);
    const std::string closeName = Read<std::string>(script, "close_reason", "Completed", &nlohmann::json::is_string);
    CloseReason close = CloseReason::Completed;
    TryParse(closeName, close);
    const bool click = Read<bool>(script, "click", false, &nlohmann::json::is_boolean);
    const nlohmann::json impressionScript = ReadObject(script, "impression");
    ImpressionData impression{Read<double>(impressionScript, "payable_amount", 0.002, &nlohmann::json::is_number),
                              Read<std::string>(impressionScript, "country", "US", &nlohmann::json::is_string)};
    // Set at once, although the icon comes later, so a second ShowAd in the same frame already
    // fails with AlreadyShowing.
    placement.showing = true;
    const unsigned show = placement.showGeneration;
    Later(0.f, [placementId, click, impression] {
        Placement& p = PlacementOf(placementId);
        // If the show has ended before this runs, no icon is drawn and neither OnShow nor
        // OnImpression is raised.
        if (!p.showing) return;
        ShowIcon(p);
        Sink().Record("Show");
        p.listener->OnShow.Invoke();
        Sink().Record("Impression", {{"payable_amount", impression.payableAmount}, {"country", impression.country}});
        p.listener->OnImpression.Invoke(impression);
        if (click) {
            Sink().Record("Click");
            p.listener->OnClick.Invoke();
        }
    });
    Later(seconds, [placementId, show, close] {
        // A show started at generation 0 and removed after 5 seconds leaves 1 behind, so its
        // 15-second timer finds a mismatch and does nothing. A following show captures 1 and
        // closes on its own timer.
        if (PlacementOf(placementId).showGeneration != show) return;
        Sink().Record("Close", {{"reason", ToString(close)}});
        EndShow(placementId, close);
    });
}

// Ends the running show but keeps the placement, which stays available for another ShowAd. With no
// show running, the call is only recorded and OnClose is not raised.
void AdManager::RemoveAd(const std::string& placementId) {
    Sink().Record("RemoveAd");
    if (!PlacementOf(placementId).showing) return;
    Later(0.f, [placementId] {
        Sink().Record("Close", {{"reason", ToString(CloseReason::Removed)}});
        EndShow(placementId, CloseReason::Removed);
    });
}

// True from the moment ShowAd accepts the show until EndShow, so it can be true before the icon is
// on the screen.
bool AdManager::IsShowing(const std::string& placement) {
    auto found = S().placements.find(placement);
    return found != S().placements.end() && found->second.showing;
}

// Tests put this back between runs (ProcessState::ResetAll).
namespace {
const ::Engine::ProcessState::Join resetJoin{::Engine::ResetStage::Platform, "OdeeoSdk", &::Platform::Odeeo::OdeeoSdk::Reset};
}  // namespace

}  // namespace Platform::Odeeo
