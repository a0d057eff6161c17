/*
 * Forwards each banner call straight to the static advertising facade and keeps no state, so
 * instances are interchangeable.
 */
#include "sdk/BannerAdsService.h"

#include "sdk/advertising/TarvixAdvertising.h"

namespace Woolvane {

void BannerAdsService::ShowBanner() { Tarvix::TarvixAdvertising::DisplayBanner(Placement); }

void BannerAdsService::HideBanner() { Tarvix::TarvixAdvertising::HideBanner(); }

float BannerAdsService::BannerHeight() const { return Tarvix::TarvixAdvertising::BannerHeight(); }

}  // namespace Woolvane
