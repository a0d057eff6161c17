/*
 * Measures two scene spots and turns their screen heights into fractions of the screen that the
 * bars take up. Nothing is cached: each query lays the canvas out again through ScreenY, so the
 * answer fits the current screen size.
 */
#include "ui/game/UIWidgetGridBarsService.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"
#include "framework/ServiceLocator.h"

namespace Woolvane {
namespace {

// The spot's height on the screen in pixels, measured with its canvas laid out for the screen as
// it is now; none without a spot on a canvas.
std::optional<float> ScreenY(const Engine::GameObject* spot) {
    const Engine::RectLayout* rect = spot ? spot->GetComponent<Engine::RectLayout>() : nullptr;
    Engine::Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
    if (!canvas) return std::nullopt;
    Engine::Canvas* root = canvas->RootCanvas();
    // The root canvas is sized first and the spot laid out in it second; reading the box before
    // both would give the place from an earlier layout.
    root->UpdateRect();
    rect->ApplyLayout();
    const Engine::Camera* camera = root->IsOverlay() ? nullptr : root->EventCamera();
    const Engine::Rect box = rect->ScreenBox(camera);
    return box.y + box.height * 0.5f;
}

// At least 1, so that the divisions below never divide by zero.
float Height() { return static_cast<float>(std::max(Engine::Screen::Height(), 1)); }

}  // namespace

float UIWidgetGridBarsService::GetPercentFromScreenHeightBarTop() const {
    const std::optional<float> y = ScreenY(_trSpotTopBar.Get());
    if (!y) return 0.f;
    // With a screen 1920 high and the spot's centre at 1728, the top bar takes |1920 - 1728| /
    // 1920 = 0.1. Without a spot the result is 0, as if there were no bar.
    return std::abs(Height() - *y) / Height();
}

float UIWidgetGridBarsService::GetPercentFromScreenHeightBarBottom() const {
    const std::optional<float> y = ScreenY(_trSpotBottomBar.Get());
    if (!y) return 0.f;
    return std::abs(*y) / Height();
}

void UIWidgetGridBarsService::OnEnable() { ServiceLocator::Register<IUIWidgetGridBarsService>(this); }

void UIWidgetGridBarsService::OnDisable() { ServiceLocator::UnRegister<IUIWidgetGridBarsService>(this); }

void UIWidgetGridBarsService::DumpFields(nlohmann::json& fields) const {
    fields["top"] = GetPercentFromScreenHeightBarTop();
    fields["bottom"] = GetPercentFromScreenHeightBarBottom();
}

}  // namespace Woolvane
