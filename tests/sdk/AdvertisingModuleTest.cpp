// The advertising module brought up with the SDK: its manager bound, the facade made, the
// networks started from the settings (no key in their sinks) and keeping their advertisements
// loaded as the loading mask allows; switched off, nothing is bound and nothing is shown.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "sdk/SdkFixture.h"
#include "sdk/advertising/IAdvertisingManager.h"
#include "sdk/advertising/TarvixAdvertising.h"
#include "sdk/core/ServiceLocator.h"
#include "sdk/Settings.h"

namespace {

using Tarvix::AdType;
using Tarvix::TarvixAdvertising;

class AdvertisingModuleTest : public SdkFixture {
protected:
    std::string SinkText(const std::string& vendor) {
        std::ifstream file(_dir / ("sinks/" + vendor + ".jsonl"));
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
};

TEST_F(AdvertisingModuleTest, TheModuleBindsTheManagerMakesTheFacadeAndTheNetworksLoadWhatTheMaskAllows) {
    StoreAccepted();
    BuildSdk();
    StartSdk();
    ASSERT_TRUE(RunUntil([&] { return initialized > 0; }));
    ASSERT_NE(Tarvix::Tarvix::ServiceLocator().Resolve<Tarvix::IAdvertisingManager>(), nullptr);
    ASSERT_TRUE(RunUntil([] { return TarvixAdvertising::IsAdAvailable(AdType::RewardedVideo, "step_back"); }));
    EXPECT_TRUE(TarvixAdvertising::IsAdAvailable(AdType::Interstitial, "int_win"));

    int closed = 0;
    auto closedListener = TarvixAdvertising::OnAdClosed.Subscribe([&](AdType type) { closed += type == AdType::Interstitial; });
    TarvixAdvertising::ShowInterstitialVideo("int_win");
    EXPECT_TRUE(TarvixAdvertising::IsVideoAdsShowing());
    // Interstitials no longer loaded: the one on screen is not replaced once it closes.
    TarvixAdvertising::SetAdLoadingStatus(AdType::Interstitial, false);
    EXPECT_EQ(TarvixAdvertising::InterstitialPlacement(), "int_win");
    ASSERT_TRUE(RunUntil([&] { return closed == 1; }));

    RunFrames(10);
    EXPECT_FALSE(TarvixAdvertising::IsAdAvailable(AdType::Interstitial, "int_win"));
    TarvixAdvertising::SetAdLoadingStatus(AdType::Interstitial, true);
    EXPECT_TRUE(RunUntil([] { return TarvixAdvertising::IsAdAvailable(AdType::Interstitial, "int_win"); }));

    for (const char* vendor : {"mediation", "crosspromo"}) {
        const std::string sink = SinkText(vendor);
        EXPECT_NE(sink.find("\"call\":\"Initialize\""), std::string::npos) << vendor;
        EXPECT_EQ(sink.find("PLACEHOLDER"), std::string::npos) << vendor;
    }
}

TEST_F(AdvertisingModuleTest, SwitchedOffTheModuleBindsNothingAndTheFacadeOnlyLogs) {
    Tarvix::Tarvix::Settings().Core().SetModuleEnabled(Tarvix::ModuleType::Advertising, false);
    StoreAccepted();
    BuildSdk();
    StartSdk();
    ASSERT_TRUE(RunUntil([&] { return initialized > 0; }));
    EXPECT_EQ(Tarvix::Tarvix::ServiceLocator().Resolve<Tarvix::IAdvertisingManager>(), nullptr);
    EXPECT_FALSE(TarvixAdvertising::IsAdAvailable(AdType::RewardedVideo, "step_back"));
}

}  // namespace
