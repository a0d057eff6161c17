#pragma once
// Stand-in for an outside advertising network SDK (the mediation network and the cross-promotion
// network are two instances under their own vendor names). It loads, shows and closes
// advertisements of four formats as its script says, and answers through its listener.
//
// Script: <data-dir>/platform/<vendor>.json, read at Initialize. Per format ("rewarded",
// "interstitial", "banner", "in_game") an object, every key optional:
//   "fills"          a load succeeds (default true); false: it fails with "no_fill"
//   "opens"          a shown advertisement opens (default true); false: the show fails
//   "close"          how it closes by itself: "success" (default), "skip" or "error"
//   "close_after"    seconds of unscaled game time until then (default 1.0)
//   "fully_watched"  a rewarded video or an interstitial that closes with success was watched to
//                    its end, and a rewarded video earns its reward (default true)
// Loads answer on the next frame. A shown advertisement is a full-screen placeholder (the object
// "<Title>Ad" with "…/Card/Countdown" and "…/Card/CloseButton") above the game; it closes by its
// script when the countdown ends, or earlier by its close button (then as a skip, without
// reward). The banner is a bar along the bottom of the screen ("<Title>Banner").
//
// Keys and unit identifiers are handed over but never recorded: every call is recorded in
// <data-dir>/sinks/<vendor>.jsonl with the format and placement only. Main thread only.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/EnumNames.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Task.h"

namespace Engine {
class GameObject;
class Text;
}  // namespace Engine

namespace Platform::Ads {

enum class AdFormat { Rewarded, Interstitial, Banner, InGame };
enum class CloseResult { Success, Skip, Error };

// ToString gives the names the scripts and sinks use: "rewarded", "interstitial", "banner",
// "in_game"; "success", "skip", "error"; "" for a number that names none.
using Engine::ToString;
using Engine::TryParse;

struct FormatScript {
    static constexpr double DefaultCloseAfter = 1.0;
    bool fills = true;
    bool opens = true;
    CloseResult close = CloseResult::Success;
    double closeAfter = DefaultCloseAfter;
    bool fullyWatched = true;
};

struct NetworkListener {
    std::function<void(AdFormat)> onLoaded;
    std::function<void(AdFormat, const std::string& code, const std::string& message)> onLoadFailed;
    std::function<void(AdFormat)> onOpened;
    std::function<void(AdFormat, const std::string& code, const std::string& message)> onShowFailed;
    std::function<void(AdFormat)> onClicked;
    // A rewarded video or an interstitial watched to its end (before its close); for a rewarded
    // video the reward is earned.
    std::function<void(AdFormat)> onFullyWatched;
    std::function<void(AdFormat, CloseResult)> onClosed;
};

class ScriptedAdNetwork {
public:
    static constexpr int SortingOrder = 31000;

    // vendor: the sink's and the script's name ("mediation"); title: the placeholder's caption.
    ScriptedAdNetwork(std::string vendor, std::string title);
    ~ScriptedAdNetwork();
    ScriptedAdNetwork(const ScriptedAdNetwork&) = delete;
    ScriptedAdNetwork& operator=(const ScriptedAdNetwork&) = delete;

    void SetListener(NetworkListener listener) { _listener = std::move(listener); }

    // Reads the script. The key is taken and kept by the "SDK"; only whether one was given is
    // recorded.
    void Initialize(std::string_view appKey);
    bool IsInitialized() const { return _initialized; }

    void Load(AdFormat format, std::string_view adUnitId);
    bool IsLoading(AdFormat format) const;
    bool IsReady(AdFormat format) const;
    // A full-screen format (rewarded, interstitial, in-game).
    void Show(AdFormat format, const std::string& placement);
    bool IsShowing(AdFormat format) const;
    void ShowBanner(const std::string& placement);
    void HideBanner();
    bool IsBannerShown() const;
    // Screen pixels the banner covers along the bottom while it shows, else 0.
    float BannerHeight() const;
    // The close button of the advertisement on screen, as a tap reaches it.
    void TapClose();

    const FormatScript& Script(AdFormat format) const;
    const std::string& Vendor() const { return _vendor; }

private:
    struct Slot {
        bool loading = false;
        bool ready = false;
    };
    void BuildPlaceholder(AdFormat format, const std::string& placement);
    void Tick(float deltaSeconds);
    void Finish(bool byTap);
    void Post(std::function<void()> work);

    friend class AdCountdown;
    std::string _vendor;
    std::string _title;
    bool _initialized = false;
    std::map<AdFormat, FormatScript> _script;
    std::map<AdFormat, Slot> _slots;
    NetworkListener _listener;

    // The advertisement on screen.
    bool _showing = false;
    AdFormat _showingFormat = AdFormat::Interstitial;
    std::string _showingPlacement;
    double _remaining = 0;
    Engine::Handle<Engine::GameObject> _placeholder;
    Engine::Handle<Engine::Text> _countdown;
    Engine::Handle<Engine::GameObject> _banner;
    Engine::Subscription _closeClick;
    Engine::Lifetime _lifetime;  // posted answers are dropped once the network is gone
};

}  // namespace Platform::Ads

template <>
struct Engine::EnumNames<Platform::Ads::CloseResult> {
    using CloseResult = Platform::Ads::CloseResult;
    static constexpr const char* unknown = "";
    static constexpr std::pair<CloseResult, const char*> rows[] = {
        {CloseResult::Success, "success"}, {CloseResult::Skip, "skip"}, {CloseResult::Error, "error"},
    };
};

template <>
struct Engine::EnumNames<Platform::Ads::AdFormat> {
    using AdFormat = Platform::Ads::AdFormat;
    static constexpr const char* unknown = "";
    static constexpr std::pair<AdFormat, const char*> rows[] = {
        {AdFormat::Rewarded, "rewarded"}, {AdFormat::Interstitial, "interstitial"}, {AdFormat::Banner, "banner"},
        {AdFormat::InGame, "in_game"},
    };
};
