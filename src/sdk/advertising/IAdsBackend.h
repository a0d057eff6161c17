#pragma once
// One back end of the advertising manager: a network (the mediation network, the cross-promotion
// network) serving some ad types. The manager asks it what it has and tells it what to show; the
// back end reports every ad action it sees through the reporter the manager hands it.
#include <functional>
#include <string>
#include <string_view>

#include "sdk/advertising/AdTypes.h"
#include "sdk/advertising/IAdvertisingManager.h"

namespace Tarvix {

enum class AdActionKind { Requested, Loaded, LoadFailed, TryShow, Opened, ShowFailed, FullyWatched, Closed, Clicked };

using AdActionReporter = std::function<void(AdActionKind, const AdAction&)>;

class IAdsBackend {
public:
    virtual ~IAdsBackend() = default;

    virtual std::string MediationName() const = 0;
    virtual void SetReporter(AdActionReporter reporter) = 0;
    // Starts the network and its first loads.
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    // Called once a frame: loads what may be loaded (the settings' loading mask) and retries.
    virtual void Tick() = 0;

    virtual bool SupportsType(AdType type) const = 0;
    virtual bool IsAvailable(AdType type, std::string_view placement) const = 0;
    virtual bool IsShowing(AdType type) const = 0;
    // The placement of the type's last show, or empty text.
    virtual std::string PlacementFor(AdType type) const = 0;
    // A full-screen type: beforeShow runs right before it opens; afterShow gets the result once
    // it has closed or failed to show.
    virtual void Show(AdType type, std::string placement, std::function<void()> beforeShow, AdResultAction afterShow) = 0;
    virtual void ShowBanner(std::string placement) = 0;
    virtual void Hide(AdType type, AdResultAction callback) = 0;
    // Whether this back end's banner has been on screen at least once.
    virtual bool HasShownBanner() const = 0;
    // Screen pixels this back end's banner covers along the bottom while it shows, else 0.
    virtual float BannerHeight() const { return 0.f; }
};

}  // namespace Tarvix
