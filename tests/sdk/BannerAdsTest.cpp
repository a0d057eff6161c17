// The banner service passes its show and hide to the facade as asked; the house banner shows one
// of its banners at random, nothing without any, and opens only web links.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Web.h"
#include "sdk/BannerAdsService.h"
#include "sdk/MockBannerController.h"
#include "sdk/advertising/TarvixAdvertising.h"
#include "sdk/core/ServiceLocator.h"
#include "sdk/core/Tarvix.h"
#include "support/GameTest.h"
#include "support/LogCapture.h"

namespace {

using Tarvix::AdType;

class RecordingManager : public Tarvix::IAdvertisingManager {
public:
    std::vector<std::string> calls;
    bool IsInitialized() const override { return true; }
    bool IsFullScreenAdShowing() const override { return false; }
    bool IsBannerShowing() const override { return false; }
    Engine::Routine Initialize() override { co_return; }
    // Each type counts as available, so availability gives the banner service no reason to hold
    // back a call.
    bool IsAdTypeAvailable(AdType, std::string_view) const override { return true; }
    std::string GetPlacementForAdType(AdType) const override { return {}; }
    // The result callback is dropped without being called, so the service never hears how a show
    // ended.
    void TryShowAdByModule(AdType type, std::string placement, Tarvix::AdResultAction) override {
        calls.push_back("show " + Tarvix::AdTypeText(type) + " " + placement);
    }
    void TryHideAdByModule(AdType type, Tarvix::AdResultAction) override { calls.push_back("hide " + Tarvix::AdTypeText(type)); }
    void LockAd(AdType, std::string) override {}
    void UnlockAd(AdType, std::string_view) override {}
    void ValidateIntegration() override {}
};

using BannerAdsTest = Woolvane::Testing::GameTest;

TEST_F(BannerAdsTest, ShowAndHideReachTheFacadeExactlyAsAsked) {
    auto manager = std::make_shared<RecordingManager>();
    // Bound before the banner service is created and used, so its calls go to this recorder.
    Tarvix::Tarvix::ServiceLocator().Bind<Tarvix::IAdvertisingManager>().FromInstance(manager);
    Woolvane::BannerAdsService banner;
    // Hiding before anything was shown is forwarded too, and the second show is not swallowed as a
    // repeat. The placement "gameplay" is added by the service.
    banner.HideBanner();
    banner.ShowBanner();
    banner.ShowBanner();
    EXPECT_EQ(manager->calls, (std::vector<std::string>{"hide Banner", "show Banner gameplay", "show Banner gameplay"}));
}

TEST_F(BannerAdsTest, TheHouseBannerShowsExactlyOneOfItsBannersEachTimeItIsEnabled) {
    auto* object = Engine::GameObject::Create("HouseBanner");
    // Inactive before the controller is added, so that the first enabling happens in the loop,
    // when the banners are already set.
    object->SetActive(false);
    std::vector<Woolvane::BannerInfo> banners;
    std::vector<Engine::GameObject*> pictures;
    for (int i = 0; i < 3; ++i) {
        pictures.push_back(Engine::GameObject::Create("Banner" + std::to_string(i), object));
        banners.push_back({pictures.back(), "https://woolvane.example/" + std::to_string(i), ""});
    }
    auto* controller = object->AddComponent<Woolvane::MockBannerController>();
    controller->SetBanners(banners);
    std::vector<int> seen(3, 0);
    // With even, independent picks, the chance that one of three banners is missed in 30 rounds is
    // about 3 * (2/3)^30, roughly 1 in 64,000.
    for (int round = 0; round < 30; ++round) {
        object->SetActive(true);
        int active = 0;
        for (auto* picture : pictures) active += picture->ActiveSelf() ? 1 : 0;
        EXPECT_EQ(active, 1);
        // Fatal, because -1 cast to size_t would index far outside the vector.
        ASSERT_GE(controller->BannedId(), 0);
        EXPECT_TRUE(pictures[static_cast<size_t>(controller->BannedId())]->ActiveSelf());
        ++seen[static_cast<size_t>(controller->BannedId())];
        // Switched off again so that the next round is a real enabling and picks anew.
        object->SetActive(false);
    }
    for (int count : seen) EXPECT_GT(count, 0) << "each is picked now and then";
}

TEST_F(BannerAdsTest, TheHouseBannerWithoutBannersDoesNothingAndOpensOnlyWebLinks) {
    // No banners are set, so no index is picked and BannedId stays -1. The click that follows has
    // to cope with that.
    auto* empty = Engine::GameObject::Create("Empty")->AddComponent<Woolvane::MockBannerController>();
    EXPECT_EQ(empty->BannedId(), -1);
    empty->OnClicked();
    EXPECT_TRUE(Engine::Web::OpenedUrls().empty());

    LogCapture log;
    for (const char* link : {"https://woolvane.example/promo", "file:///etc/passwd", "javascript:alert(1)", "; rm -rf ~"}) {
        auto* object = Engine::GameObject::Create("Banner");
        object->SetActive(false);
        auto* controller = object->AddComponent<Woolvane::MockBannerController>();
        // A single banner leaves no chance in the pick, so the click certainly concerns this link.
        controller->SetBanners({{Engine::GameObject::Create("Picture", object), link, ""}});
        object->SetActive(true);
        controller->OnClicked();
    }
    // Comparing the whole list shows both that the https link was opened once and that the other
    // three were not.
    EXPECT_EQ(Engine::Web::OpenedUrls(), (std::vector<std::string>{"https://woolvane.example/promo"}));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, {"House banner", "not a web address"}));
}

}  // namespace
