#pragma once
// A back end of the advertising manager over one advertising network (the stand-in
// Platform::Ads::ScriptedAdNetwork): it keeps one advertisement of each type it serves loaded
// while the settings' loading mask allows it (a failed load is tried again after
// RetryDelaySeconds), shows them, and reports every request, load, show, reward, close and click.
// The banner is not available while a show of it waits for its answer, nor for RetryDelaySeconds
// after a show that failed, so the banner upkeep does not ask for it again every frame.
//
// The network's key and unit identifiers come from the settings and go to the network only.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/Task.h"
#include "sdk/advertising/IAdsBackend.h"
#include "sdk/core/SecretSetting.h"

namespace Platform::Ads {
class ScriptedAdNetwork;
}

namespace Tarvix {

class NetworkAdsBackend final : public IAdsBackend {
public:
    static constexpr double RetryDelaySeconds = 5.0;

    struct Setup {
        std::string vendor;         // the network's sink and script name
        std::string title;          // the placeholder's caption
        std::string mediationName;  // what the reports name as mediation and network
        AdType types = AdType::None;
        SecretSetting key;
        std::map<AdType, SecretSetting> unitIds;
    };

    explicit NetworkAdsBackend(Setup setup);
    ~NetworkAdsBackend() override;

    std::string MediationName() const override { return _setup.mediationName; }
    void SetReporter(AdActionReporter reporter) override { _reporter = std::move(reporter); }
    void Initialize() override;
    bool IsInitialized() const override;
    void Tick() override;

    bool SupportsType(AdType type) const override;
    bool IsAvailable(AdType type, std::string_view placement) const override;
    bool IsShowing(AdType type) const override;
    std::string PlacementFor(AdType type) const override;
    void Show(AdType type, std::string placement, std::function<void()> beforeShow, AdResultAction afterShow) override;
    void ShowBanner(std::string placement) override;
    void Hide(AdType type, AdResultAction callback) override;
    bool HasShownBanner() const override { return _hasShownBanner; }
    float BannerHeight() const override;

    Platform::Ads::ScriptedAdNetwork& Network() { return *_network; }

private:
    AdAction Action(AdType type, AdActionResultType result) const;
    void Report(AdActionKind kind, const AdAction& action) const;
    void Finish(AdType type, AdActionResultType result);

    Setup _setup;
    std::unique_ptr<Platform::Ads::ScriptedAdNetwork> _network;
    AdActionReporter _reporter;
    std::map<AdType, std::string> _placements;
    std::map<AdType, double> _retryAt;
    // No banner show is asked for before this time (unscaled seconds): a show waits for its answer,
    // and one that failed is tried again only after RetryDelaySeconds.
    double _bannerShowAllowedAt = 0;
    std::map<AdType, AdResultAction> _afterShow;
    bool _hasShownBanner = false;
    Engine::Lifetime _lifetime;
};

}  // namespace Tarvix
