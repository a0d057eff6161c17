/*
 * Adapts one advertising network to the manager's back-end interface, turning the manager's calls
 * into network calls and the network's answers into reports. Tick requests what is missing, Show
 * and ShowBanner start a show, and the listener installed by the constructor receives what
 * follows. A result callback passed to Show waits in _afterShow until a close or a failed show
 * hands it to Finish. The latest placement of each type is kept as well, because Action stamps it
 * on the reports. Reports made before SetReporter has supplied a reporter are dropped, so it
 * belongs before Initialize.
 */
#include "sdk/advertising/NetworkAdsBackend.h"

#include <utility>

#include "engine/Time.h"
#include "platform/ads/ScriptedAdNetwork.h"
#include "sdk/advertising/AdvertisingSettings.h"
#include "sdk/Settings.h"
#include "sdk/core/Tarvix.h"

namespace Tarvix {
namespace {

using Platform::Ads::AdFormat;
using Platform::Ads::CloseResult;

constexpr AdType LoadedTypes[] = {AdType::RewardedVideo, AdType::Interstitial, AdType::Banner, AdType::InGameAds};

// Everything unlisted, None included, falls to InGame, so the result means something only for a
// type that SupportsType accepts.
AdFormat FormatOf(AdType type) {
    switch (type) {
        case AdType::RewardedVideo: return AdFormat::Rewarded;
        case AdType::Interstitial: return AdFormat::Interstitial;
        case AdType::Banner: return AdFormat::Banner;
        default: return AdFormat::InGame;
    }
}

AdType TypeOf(AdFormat format) {
    switch (format) {
        case AdFormat::Rewarded: return AdType::RewardedVideo;
        case AdFormat::Interstitial: return AdType::Interstitial;
        case AdFormat::Banner: return AdType::Banner;
        case AdFormat::InGame: return AdType::InGameAds;
    }
    return AdType::None;
}

AdActionResultType ResultOf(CloseResult result) {
    switch (result) {
        case CloseResult::Success: return AdActionResultType::Success;
        case CloseResult::Skip: return AdActionResultType::Skip;
        case CloseResult::Error: return AdActionResultType::Error;
    }
    return AdActionResultType::Unknown;
}

}  // namespace

// _setup is declared before _network, so it is already filled when the network's constructor reads
// vendor and title from it.
NetworkAdsBackend::NetworkAdsBackend(Setup setup)
    : _setup(std::move(setup)), _network(std::make_unique<Platform::Ads::ScriptedAdNetwork>(_setup.vendor, _setup.title)) {
    // Each listener tests this handle before it touches a member. _lifetime is the last member
    // declared and so the first destroyed, ahead of the network that holds the listeners.
    Engine::Handle<Engine::Lifetime> alive = &_lifetime;
    Platform::Ads::NetworkListener listener;
    listener.onLoaded = [this, alive](AdFormat format) {
        if (alive) Report(AdActionKind::Loaded, Action(TypeOf(format), AdActionResultType::Success));
    };
    listener.onLoadFailed = [this, alive](AdFormat format, const std::string& code, const std::string& message) {
        if (!alive) return;
        const AdType type = TypeOf(format);
        // A load that fails at 100.0 s keeps Tick from requesting this type until 105.0 s; other
        // types are not held back.
        _retryAt[type] = Engine::Time::UnscaledTime() + RetryDelaySeconds;
        AdAction action = Action(type, AdActionResultType::Error);
        action.errorCode = code;
        action.errorMessage = message;
        Report(AdActionKind::LoadFailed, action);
    };
    listener.onOpened = [this, alive](AdFormat format) {
        if (!alive) return;
        if (format == AdFormat::Banner) {
            _hasShownBanner = true;
            // The banner has opened, so the hold that ShowBanner set ends here instead of running
            // out its time.
            _bannerShowAllowedAt = 0;
        }
        Report(AdActionKind::Opened, Action(TypeOf(format), AdActionResultType::Success));
    };
    listener.onShowFailed = [this, alive](AdFormat format, const std::string& code, const std::string& message) {
        if (!alive) return;
        const AdType type = TypeOf(format);
        if (type == AdType::Banner) _bannerShowAllowedAt = Engine::Time::UnscaledTime() + RetryDelaySeconds;
        AdAction action = Action(type, AdActionResultType::Error);
        action.errorCode = code;
        action.errorMessage = message;
        Report(AdActionKind::ShowFailed, action);
        // The report goes out before the caller's callback runs. For a banner started by
        // ShowBanner, Finish finds no callback, as that path stores none.
        Finish(type, AdActionResultType::Error);
    };
    listener.onClicked = [this, alive](AdFormat format) {
        if (alive) Report(AdActionKind::Clicked, Action(TypeOf(format), AdActionResultType::Success));
    };
    listener.onFullyWatched = [this, alive](AdFormat format) {
        // Only a report: the caller's result comes from the close, through Finish.
        if (alive) Report(AdActionKind::FullyWatched, Action(TypeOf(format), AdActionResultType::Success));
    };
    listener.onClosed = [this, alive](AdFormat format, CloseResult result) {
        if (!alive) return;
        const AdType type = TypeOf(format);
        Report(AdActionKind::Closed, Action(type, ResultOf(result)));
        Finish(type, ResultOf(result));
    };
    _network->SetListener(std::move(listener));
}

// Defined here because the header only forward-declares ScriptedAdNetwork, and unique_ptr needs
// the complete type to delete it.
NetworkAdsBackend::~NetworkAdsBackend() = default;

void NetworkAdsBackend::Initialize() { _network->Initialize(_setup.key.Reveal()); }

bool NetworkAdsBackend::IsInitialized() const { return _network->IsInitialized(); }

bool NetworkAdsBackend::SupportsType(AdType type) const { return type != AdType::None && HasAny(_setup.types, type); }

AdAction NetworkAdsBackend::Action(AdType type, AdActionResultType result) const {
    AdAction action;
    action.type = type;
    action.result = result;
    action.adTypeName = AdTypeText(type);
    action.adFormatName = Platform::Ads::ToString(FormatOf(type));
    action.mediationName = _setup.mediationName;
    action.adNetworkName = _setup.mediationName;
    if (auto found = _placements.find(type); found != _placements.end()) action.placement = found->second;
    return action;
}

void NetworkAdsBackend::Report(AdActionKind kind, const AdAction& action) const {
    if (_reporter) _reporter(kind, action);
}

void NetworkAdsBackend::Tick() {
    if (!IsInitialized()) return;
    // Read anew on each call, so a change to the loading mask takes effect at the next Tick.
    const AdvertisingSettings& settings = Settings::Instance().Advertising();
    const double now = Engine::Time::UnscaledTime();
    for (AdType type : LoadedTypes) {
        if (!SupportsType(type) || !settings.CanBeLoaded(type)) continue;
        const AdFormat format = FormatOf(type);
        if (_network->IsReady(format) || _network->IsLoading(format) || _network->IsShowing(format)) continue;
        if (auto retry = _retryAt.find(type); retry != _retryAt.end() && now < retry->second) continue;
        // Reported before Load, so the request precedes its outcome even if the network answers
        // inside the call.
        Report(AdActionKind::Requested, Action(type, AdActionResultType::Success));
        auto unit = _setup.unitIds.find(type);
        // A type without a configured unit is still requested, with an empty identifier.
        _network->Load(format, unit != _setup.unitIds.end() ? unit->second.Reveal() : std::string());
    }
}

// The placement is ignored: readiness is tracked per type.
bool NetworkAdsBackend::IsAvailable(AdType type, std::string_view) const {
    if (type == AdType::Banner && Engine::Time::UnscaledTime() < _bannerShowAllowedAt) return false;
    return SupportsType(type) && IsInitialized() && _network->IsReady(FormatOf(type));
}

bool NetworkAdsBackend::IsShowing(AdType type) const {
    if (!SupportsType(type)) return false;
    if (type == AdType::Banner) return _network->IsBannerShown();
    return _network->IsShowing(FormatOf(type));
}

std::string NetworkAdsBackend::PlacementFor(AdType type) const {
    auto found = _placements.find(type);
    return found != _placements.end() ? found->second : std::string();
}

void NetworkAdsBackend::Show(AdType type, std::string placement, std::function<void()> beforeShow,
                             AdResultAction afterShow) {
    // Stored first, so that the TryShow report and those after it carry this placement.
    _placements[type] = placement;
    Report(AdActionKind::TryShow, Action(type, AdActionResultType::Success));
    // On this path beforeShow does not run and nothing is stored; the caller gets its answer
    // before Show returns.
    if (!IsAvailable(type, placement)) {
        Report(AdActionKind::ShowFailed, Action(type, AdActionResultType::NotAvailable));
        if (afterShow) afterShow(AdActionResultType::NotAvailable);
        return;
    }
    if (beforeShow) beforeShow();
    // Stored before the network is called, since a failure reported from inside that call must
    // already find the callback.
    _afterShow[type] = std::move(afterShow);
    _network->Show(FormatOf(type), placement);
}

float NetworkAdsBackend::BannerHeight() const { return _network ? _network->BannerHeight() : 0.f; }

void NetworkAdsBackend::ShowBanner(std::string placement) {
    _placements[AdType::Banner] = placement;
    // Until the network answers (at once when it opens, later when it fails).
    _bannerShowAllowedAt = Engine::Time::UnscaledTime() + RetryDelaySeconds;
    // The hold has to be set before this call: an opening reported from inside it resets the time
    // to 0, and setting the hold afterwards would block the banner for 5 s although it had opened.
    _network->ShowBanner(placement);
}

void NetworkAdsBackend::Hide(AdType type, AdResultAction callback) {
    // Only the banner can be hidden; for other types the request is refused and a running show
    // goes on.
    if (type != AdType::Banner) {
        if (callback) callback(AdActionResultType::NotAvailable);
        return;
    }
    _network->HideBanner();
    if (callback) callback(AdActionResultType::Success);
}

void NetworkAdsBackend::Finish(AdType type, AdActionResultType result) {
    auto found = _afterShow.find(type);
    if (found == _afterShow.end()) return;
    // The callback is moved out and its entry erased before it runs. It can therefore start
    // another show of the same type without losing the new callback, and a repeated close finds
    // nothing to call.
    AdResultAction after = std::move(found->second);
    _afterShow.erase(found);
    if (after) after(result);
}

}  // namespace Tarvix
