/*
 * Polls the banner height every frame and turns it into the bottom anchor of the rectangle on the
 * same object. The last applied height and screen height are cached, so the layout is touched only
 * on a change.
 */
#include "ui/game/UIWidgetBannerInset.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/ui/RectLayout.h"
#include "framework/ServiceLocator.h"
#include "framework/services/IBannerAdsService.h"

namespace Woolvane {

void UIWidgetBannerInset::OnEnable() {
    // Heights are clamped to zero or more, so -1 matches none of them and the Update below must
    // apply.
    _inset = -1.f;
    Update();
}

void UIWidgetBannerInset::Update() {
    const IBannerAdsService* banner = ServiceLocator::Resolve<IBannerAdsService>();
    const float pixels = banner ? std::max(banner->BannerHeight(), 0.f) : 0.f;
    if (pixels != _inset || Engine::Screen::Height() != _screenHeight) Apply(pixels);
}

// A 150 pixel banner on a 2000 pixel screen gives an anchor of 0.075; the cap of 0.5 keeps the
// edge from rising past mid-screen.
void UIWidgetBannerInset::Apply(float pixels) {
    _inset = pixels;
    _screenHeight = Engine::Screen::Height();
    Engine::RectLayout* rect = GetGameObject()->GetComponent<Engine::RectLayout>();
    const float height = static_cast<float>(Engine::Screen::Height());
    if (!rect || height <= 0.f) return;
    // As a fraction of the screen, as the safe area's top edge is: the same on any canvas scale.
    rect->SetAnchorMin({rect->AnchorMin().x, std::min(pixels / height, 0.5f)});
}

void UIWidgetBannerInset::DumpFields(nlohmann::json& fields) const { fields["inset"] = std::max(_inset, 0.f); }

}  // namespace Woolvane
