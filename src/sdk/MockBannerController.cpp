/*
 * Picks one banner on enabling and keeps its index, which a later click uses to find the link.
 */
#include "sdk/MockBannerController.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Web.h"

namespace Woolvane {

void MockBannerController::OnEnable() {
    if (_banners.empty()) {
        _bannedId = -1;
        return;
    }
    // The result indexes the list, so the upper bound must be exclusive: three banners give 0, 1
    // or 2.
    _bannedId = Engine::Random::Range(0, static_cast<int>(_banners.size()));
    // Hides them all first, or the previous pick would stay visible beside the new one.
    for (const BannerInfo& info : _banners)
        if (Engine::GameObject* banner = info.banner.Get()) banner->SetActive(false);
    if (Engine::GameObject* chosen = _banners[static_cast<size_t>(_bannedId)].banner.Get()) chosen->SetActive(true);
}

void MockBannerController::OnClicked() {
    // Covers a click before any pick (-1) and a list since replaced by a shorter one.
    if (_bannedId < 0 || static_cast<size_t>(_bannedId) >= _banners.size()) return;
    const std::string& url = _banners[static_cast<size_t>(_bannedId)].urlAndroid;
    if (!Engine::Web::IsWebUrl(url)) {
        Engine::Log::Warning("House banner: its link is not a web address; not opened");
        return;
    }
    Engine::Web::OpenUrl(url);
}

void MockBannerController::DumpFields(nlohmann::json& fields) const {
    fields["bannersCount"] = _banners.size();
    fields["bannedId"] = _bannedId;
}

}  // namespace Woolvane
