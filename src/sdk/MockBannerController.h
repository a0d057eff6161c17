#pragma once
// A house banner: of several banner pictures (scene objects), each with its store links, the
// controller shows one picked at random (the engine's generator) whenever it is enabled, and a
// click on it opens the picked banner's Android link with the system. With no banners it does
// nothing. Only web addresses (http, https) are opened, through the engine's opener; any other
// link is refused with a log line.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace Woolvane {

struct BannerInfo {
    Engine::Handle<Engine::GameObject> banner;
    std::string urlAndroid;
    std::string urlIos;
};

class MockBannerController : public Engine::Component {
public:
    void SetBanners(std::vector<BannerInfo> banners) { _banners = std::move(banners); }
    const std::vector<BannerInfo>& Banners() const { return _banners; }
    // The shown banner's index, -1 while none is.
    int BannedId() const { return _bannedId; }

    void OnEnable() override;
    // Bound to the banner's button.
    void OnClicked();

    void DumpFields(nlohmann::json& fields) const override;

private:
    std::vector<BannerInfo> _banners;
    int _bannedId = -1;
};

}  // namespace Woolvane
