#pragma once
// The game's one banner advertisement, through the advertising facade: ShowBanner asks it to
// display the banner for the placement "gameplay", HideBanner to hide it, both without a result
// callback and passed on exactly as asked (twice is twice). Whether a banner is on screen is
// the advertising module's state. A plain-class service that the game's bootstrap creates first
// and registers under its own type and IBannerAdsService.
#include "framework/services/IBannerAdsService.h"

namespace Woolvane {

class BannerAdsService final : public IBannerAdsService {
public:
    static constexpr const char* Placement = "gameplay";

    void ShowBanner() override;
    void HideBanner() override;
    float BannerHeight() const override;
};

}  // namespace Woolvane
