/*
 * Sends each ad request to one of two back ends by its type, and passes their reports on to local
 * events and the analytics hub. The banner is kept as a wish: showing, hiding and locking change
 * the stored state, and UpdateBanner brings the screen into line with it. That also happens on
 * every Tick, so a banner that cannot appear now is tried again later. Until Start has run, Tick
 * and UpdateBanner do nothing.
 */
#include "sdk/advertising/AdvertisingManager.h"

#include <algorithm>
#include <utility>

#include "sdk/advertising/AdvertisingSettings.h"
#include "sdk/advertising/NetworkAdsBackend.h"
#include "sdk/analytics/IAnalyticsMediationAdsService.h"
#include "sdk/core/ILogger.h"
#include "sdk/core/RoutineRunner.h"
#include "sdk/core/ServiceLocator.h"
#include "sdk/Settings.h"
#include "sdk/core/Tarvix.h"

namespace Tarvix {
namespace {

// Single flags only. The list gives the types that can be locked, and the order in which
// ValidateIntegration names them.
constexpr AdType LockedTypes[] = {AdType::Banner, AdType::Interstitial, AdType::RewardedVideo, AdType::InGameAds};

bool IsFullScreenType(AdType type) { return type == AdType::RewardedVideo || type == AdType::Interstitial; }

// Compares whole values, so a combination such as Banner | Interstitial (6) is not lockable, nor
// is None.
bool IsLockable(AdType type) { return std::find(std::begin(LockedTypes), std::end(LockedTypes), type) != std::end(LockedTypes); }

// Drives Tick once a frame for as long as the manager lives. It holds a weak pointer, so the
// routine itself does not keep the manager alive.
Engine::Routine CoUpkeep(std::weak_ptr<AdvertisingManager> manager) {
    while (true) {
        std::shared_ptr<AdvertisingManager> alive = manager.lock();
        if (!alive) co_return;
        alive->Tick();
        // Dropped before the wait; a strong pointer kept across the suspension would keep the
        // manager alive and the loop would never end.
        alive.reset();
        co_await Engine::NextFrame{};
    }
}

}  // namespace

// Either back end may be null, and the methods below test for that. Both back ends send their
// reports to the same Report.
AdvertisingManager::AdvertisingManager(std::shared_ptr<IAdsBackend> mediation, std::shared_ptr<IAdsBackend> crossPromo)
    : _mediation(std::move(mediation)), _crossPromo(std::move(crossPromo)) {
    // Indexing creates an empty reason list for each lockable type.
    for (AdType type : LockedTypes) _locks[type];
    for (IAdsBackend* backend : {_mediation.get(), _crossPromo.get()})
        if (backend) backend->SetReporter([this](AdActionKind kind, const AdAction& action) { Report(kind, action); });
}

std::shared_ptr<AdvertisingManager> AdvertisingManager::CreateDefault() {
    ::Tarvix::Settings& settings = Settings::Instance();
    NetworkAdsBackend::Setup mediation;
    mediation.vendor = "mediation";
    mediation.title = "Mediation";
    mediation.mediationName = "Editor";
    mediation.types = AdType::RewardedVideo | AdType::Interstitial | AdType::Banner;
    mediation.key = settings.MediationSdk()._sdkKey;
    mediation.unitIds = {{AdType::RewardedVideo, settings.MediationSdk()._rewardedAdUnitId},
                         {AdType::Interstitial, settings.MediationSdk()._interstitialAdUnitId},
                         {AdType::Banner, settings.MediationSdk()._bannerAdUnitId}};
    NetworkAdsBackend::Setup crossPromo;
    crossPromo.vendor = "crosspromo";
    crossPromo.title = "CrossPromo";
    crossPromo.mediationName = "CrossPromo";
    // The flags add up to 12 with the banner enabled (8 | 4) and to 8 without it. This is what
    // lets BackendFor offer the banner to cross promotion.
    crossPromo.types = settings.CrossPromo()._isBannerEnabled ? (AdType::InGameAds | AdType::Banner) : AdType::InGameAds;
    crossPromo.key = settings.CrossPromo()._appId;
    return std::make_shared<AdvertisingManager>(std::make_shared<NetworkAdsBackend>(std::move(mediation)),
                                                std::make_shared<NetworkAdsBackend>(std::move(crossPromo)));
}

// Gives a pointer that the manager still owns, or null when no back end serves the type.
// Full-screen and in-game types have one possible back end each and no fallback; a combination of
// flags reaches the default case.
IAdsBackend* AdvertisingManager::BackendFor(AdType adType) const {
    switch (adType) {
        case AdType::RewardedVideo:
        case AdType::Interstitial:
            return _mediation && _mediation->SupportsType(adType) ? _mediation.get() : nullptr;
        case AdType::InGameAds:
            return _crossPromo && _crossPromo->SupportsType(adType) ? _crossPromo.get() : nullptr;
        // Cross promotion has the first turn until it has shown a banner, then mediation takes
        // over. If mediation serves no banners, cross promotion keeps the place.
        case AdType::Banner: {
            const bool crossPromoBanner = _crossPromo && _crossPromo->SupportsType(AdType::Banner);
            if (crossPromoBanner && !_crossPromo->HasShownBanner()) return _crossPromo.get();
            if (_mediation && _mediation->SupportsType(AdType::Banner)) return _mediation.get();
            return crossPromoBanner ? _crossPromo.get() : nullptr;
        }
        default: return nullptr;
    }
}

// Only mediation is asked, since BackendFor sends both full-screen types there and nowhere else.
bool AdvertisingManager::IsFullScreenAdShowing() const {
    return _mediation && (_mediation->IsShowing(AdType::Interstitial) || _mediation->IsShowing(AdType::RewardedVideo));
}

// Takes the greater height, not the sum: heights 50 and 90 give 90. With no banner showing the
// result is 0.
float AdvertisingManager::BannerHeight() const {
    float height = 0.f;
    for (const IAdsBackend* backend : {static_cast<const IAdsBackend*>(_mediation.get()),
                                       static_cast<const IAdsBackend*>(_crossPromo.get())})
        if (backend && backend->IsShowing(AdType::Banner)) height = std::max(height, backend->BannerHeight());
    return height;
}

bool AdvertisingManager::IsBannerShowing() const {
    return (_mediation && _mediation->IsShowing(AdType::Banner)) || (_crossPromo && _crossPromo->IsShowing(AdType::Banner));
}

// Wraps the synchronous Start as a routine; it has no wait of its own.
Engine::Routine AdvertisingManager::Initialize() {
    Start();
    co_return;
}

// A second call returns at once, so the back ends are initialised and the upkeep is started no
// more than once. The analytics hub is optional.
void AdvertisingManager::Start() {
    if (_isInitialized) return;
    std::shared_ptr<IAnalyticsMediationAdsService> hub = Tarvix::ServiceLocator().Resolve<IAnalyticsMediationAdsService>();
    for (IAdsBackend* backend : {_mediation.get(), _crossPromo.get()}) {
        if (!backend) continue;
        if (hub) hub->MediationInitialized(backend->MediationName(), std::string(Tarvix::SDK_VERSION));
        backend->Initialize();
        if (hub) hub->MediationSucceeded(backend->MediationName(), 0.0);
    }
    // Must be set before the call below, because Tick returns at once while it is false. A banner
    // asked for before Start gets its first try in that Tick.
    _isInitialized = true;
    Tick();
    // The upkeep needs a shared pointer to this manager, which it takes from the container. With
    // no runner, or with another manager bound there, no routine starts and Tick has to be called
    // from elsewhere.
    if (auto runner = Tarvix::ServiceLocator().Resolve<IRoutineRunner>()) {
        // The manager is bound in the container; the upkeep ends once it is gone.
        if (auto self = Tarvix::ServiceLocator().Resolve<IAdvertisingManager>(); self.get() == this)
            runner->Run(CoUpkeep(std::static_pointer_cast<AdvertisingManager>(self)));
    }
}

void AdvertisingManager::Tick() {
    if (!_isInitialized) return;
    // The back ends go first, so UpdateBanner judges by their state of this frame.
    if (_mediation) _mediation->Tick();
    if (_crossPromo) _crossPromo->Tick();
    UpdateBanner();
}

// A full-screen ad on show makes every type unavailable, and so does a single lock reason on the
// type itself. Only then is the back end asked about the placement.
bool AdvertisingManager::IsAdTypeAvailable(AdType adType, std::string_view placement) const {
    if (IsFullScreenAdShowing()) return false;
    if (auto found = _locks.find(adType); found != _locks.end() && !found->second.empty()) return false;
    IAdsBackend* backend = BackendFor(adType);
    return backend && backend->IsAvailable(adType, placement);
}

std::string AdvertisingManager::GetPlacementForAdType(AdType adType) const {
    // Prefers the back end that was last given the banner, because BackendFor may already name the
    // other one once cross promotion has had its turn.
    IAdsBackend* backend = adType == AdType::Banner && _bannerBackend ? _bannerBackend : BackendFor(adType);
    return backend ? backend->PlacementFor(adType) : std::string();
}

// Takes one of two paths. A banner is stored as a wish and answered at once; any other type is
// checked, reported as needed if it is full-screen, and handed to its back end with a pair of
// closures around the show.
void AdvertisingManager::TryShowAdByModule(AdType adType, std::string placement, AdResultAction callback) {
    IAdsBackend* backend = BackendFor(adType);
    if (adType == AdType::Banner && backend) {
        _isBannerWanted = true;
        _bannerPlacement = std::move(placement);
        UpdateBanner();
        // Success means that the wish was accepted, not that a banner is visible: it may still be
        // locked or not loaded.
        if (callback) callback(AdActionResultType::Success);
        return;
    }
    // Worked out once, so the hub is told the same answer that decides the show below.
    const bool available = IsAdTypeAvailable(adType, placement);
    if (backend && IsFullScreenType(adType)) {
        if (auto hub = Tarvix::ServiceLocator().Resolve<IAnalyticsMediationAdsService>()) {
            AdAction needed;
            needed.type = adType;
            needed.result = available ? AdActionResultType::Success : AdActionResultType::NotAvailable;
            needed.placement = placement;
            needed.adTypeName = AdTypeText(adType);
            needed.mediationName = needed.adNetworkName = backend->MediationName();
            hub->AdNeeded(needed, available);
        }
    }
    if (!backend || !available) {
        if (callback) callback(AdActionResultType::NotAvailable);
        return;
    }
    // Both closures outlive this call and must agree on whether the banner was locked, so they
    // share the flag on the heap. Without it, after would not know whether there is a lock of its
    // own to remove.
    auto lockedBanner = std::make_shared<bool>(false);
    auto before = [this, adType, lockedBanner] {
        if (IsFullScreenType(adType) && IsBannerShowing()) {
            *lockedBanner = true;
            // LockAd runs UpdateBanner, which hides the banner at once.
            LockAd(AdType::Banner, FullScreenLockReason);
        }
    };
    auto after = [this, lockedBanner, callback = std::move(callback)](AdActionResultType result) {
        if (*lockedBanner) {
            *lockedBanner = false;
            // The lock is lifted before the caller's callback runs, so the caller finds the reason
            // list already restored. The banner comes back here or, if the full-screen ad still
            // counts as showing, on a later Tick.
            UnlockAd(AdType::Banner, FullScreenLockReason);
        }
        if (callback) callback(result);
    };
    backend->Show(adType, std::move(placement), std::move(before), std::move(after));
}

void AdvertisingManager::TryHideAdByModule(AdType adType, AdResultAction callback) {
    if (adType == AdType::Banner) {
        // The wish is cleared first; if it stayed set, the next Tick would bring the banner back.
        _isBannerWanted = false;
        // Hides through the back end that was given the banner, since BackendFor could pick the
        // other one by now.
        IAdsBackend* backend = _bannerBackend ? _bannerBackend : BackendFor(AdType::Banner);
        if (!backend) {
            if (callback) callback(AdActionResultType::NotAvailable);
            return;
        }
        _bannerBackend = nullptr;
        backend->Hide(AdType::Banner, std::move(callback));
        return;
    }
    IAdsBackend* backend = BackendFor(adType);
    if (!backend) {
        if (callback) callback(AdActionResultType::NotAvailable);
        return;
    }
    backend->Hide(adType, std::move(callback));
}

const std::vector<std::string>& AdvertisingManager::LockReasons(AdType adType) const {
    // A shared empty list lets the method return a reference even for a type without an entry.
    static const std::vector<std::string> none;
    auto found = _locks.find(adType);
    return found != _locks.end() ? found->second : none;
}

void AdvertisingManager::LockAd(AdType adType, std::string reason) {
    if (!IsLockable(adType)) {
        Tarvix::Logger().LogWarning("Cannot lock ad type " + AdTypeText(adType));
        return;
    }
    // Equal reasons are kept side by side, so locks count: two locks with the same reason need two
    // unlocks.
    _locks[adType].push_back(std::move(reason));
    if (adType == AdType::Banner) UpdateBanner();
}

// Removes one matching reason and leaves the others in force. An unknown type or reason changes
// nothing.
void AdvertisingManager::UnlockAd(AdType adType, std::string_view reason) {
    auto found = _locks.find(adType);
    if (found == _locks.end()) return;
    auto& reasons = found->second;
    auto it = std::find(reasons.begin(), reasons.end(), reason);
    if (it == reasons.end()) return;
    reasons.erase(it);
    if (adType == AdType::Banner) UpdateBanner();
}

void AdvertisingManager::UpdateBanner() {
    if (!_isInitialized) return;
    const bool shown = IsBannerShowing();
    // All three must hold: the banner is wanted, no reason locks it, and no full-screen ad is
    // showing. If the screen already matches, neither branch runs, so repeated calls do no harm.
    const bool should = _isBannerWanted && _locks[AdType::Banner].empty() && !IsFullScreenAdShowing();
    if (should && !shown) {
        IAdsBackend* backend = BackendFor(AdType::Banner);
        // When nothing is ready the state stays as it is, and the next Tick asks again.
        if (backend && backend->IsAvailable(AdType::Banner, _bannerPlacement)) {
            _bannerBackend = backend;
            backend->ShowBanner(_bannerPlacement);
        }
    } else if (!should && shown) {
        // The wish and its placement are kept, so the banner returns when the lock goes. It may
        // return from the other back end: after a cross promotion banner, BackendFor turns to
        // mediation.
        for (IAdsBackend* backend : {_mediation.get(), _crossPromo.get()})
            if (backend && backend->IsShowing(AdType::Banner)) backend->Hide(AdType::Banner, {});
    }
}

void AdvertisingManager::ValidateIntegration() {
    for (IAdsBackend* backend : {_mediation.get(), _crossPromo.get()}) {
        if (!backend) continue;
        std::string types;
        // Builds the list with commas between names; a back end with types 7 logs "serves Banner,
        // Interstitial, RewardedVideo".
        for (AdType type : LockedTypes)
            if (backend->SupportsType(type)) types += (types.empty() ? "" : ", ") + AdTypeText(type);
        Tarvix::Logger().LogInfo(backend->MediationName() + (backend->IsInitialized() ? " initialised" : " not initialised") +
                                 "; serves " + types);
    }
}

// For each kind the local event comes first and the hub second. With no hub bound, only the events
// are raised.
void AdvertisingManager::Report(AdActionKind kind, const AdAction& action) {
    std::shared_ptr<IAnalyticsMediationAdsService> hub = Tarvix::ServiceLocator().Resolve<IAnalyticsMediationAdsService>();
    switch (kind) {
        case AdActionKind::Requested:
            OnAdRequest(action);
            if (hub) hub->AdRequested(action);
            break;
        case AdActionKind::Loaded:
            OnAdRespond(action);
            if (hub) hub->AdLoaded(action);
            break;
        // Both outcomes of a load raise the same local event, while the hub has a separate call
        // for each.
        case AdActionKind::LoadFailed:
            OnAdRespond(action);
            if (hub) hub->AdLoadFailed(action);
            break;
        case AdActionKind::TryShow:
            OnAdTryShow(action);
            if (hub) hub->AdTryShow(action);
            break;
        case AdActionKind::Opened:
            OnAdOpened(action);
            if (hub) hub->AdShow(action);
            break;
        case AdActionKind::ShowFailed:
            OnAdOpened(action);
            if (hub) hub->AdShowFailed(action);
            break;
        case AdActionKind::FullyWatched:
            OnAdsFullyWatch(action);
            if (hub) hub->AdFullyWatched(action);
            break;
        case AdActionKind::Closed:
            OnAdClosed(action);
            if (hub) hub->AdClosed(action);
            break;
        case AdActionKind::Clicked:
            OnAdClicked(action);
            if (hub) hub->AdClicked(action);
            break;
    }
    // A banner closed by the network, or a full-screen ad over it gone: see what the banner needs.
    if (kind == AdActionKind::Closed || kind == AdActionKind::ShowFailed) {
        if (action.type == AdType::Banner && _bannerBackend && !_bannerBackend->IsShowing(AdType::Banner)) _bannerBackend = nullptr;
    }
}

}  // namespace Tarvix
