// The level grid's measure of the game panel's bars: the share of the screen above the top
// bar's lower edge and below the bottom bar's upper edge, on phones of two sizes, a wide window
// and a phone with a notch, and spots on the screen's edges.
#include "engine/Screen.h"
#include "ui/GamePanelFixture.h"
#include "ui/game/UIWidgetGridBarsService.h"

namespace Woolvane::Testing {
namespace {

class UIWidgetGridBarsServiceTest : public GamePanelTest {};

TEST_F(UIWidgetGridBarsServiceTest, TheBarsCoverTheSameShareOfAnyScreenBelowTheSafeAreasTop) {
    struct Case {
        const char* name;
        int width, height;
        float notch;  // pixels of the screen's top outside the safe area
    };
    const Case cases[] = {{"540x960", 540, 960, 0}, {"1080x1920", 1080, 1920, 0}, {"wide", 1600, 900, 0},
                          {"notch", 1080, 1920, 90}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Screen::SetSize(c.width, c.height);
        Engine::Screen::SetSafeArea({0, 0, static_cast<float>(c.width), c.height - c.notch});
        canvas->UpdateRect();
        Engine::GameObject* bars = UIGamePanelTemplate::BuildGridBars(canvas->GetGameObject());
        Engine::FrameLoop::RunFrame();  // the safe-area adjustment is made on the first frame
        const IUIWidgetGridBarsService* service = ServiceLocator::Resolve<IUIWidgetGridBarsService>();
        ASSERT_EQ(service, static_cast<const IUIWidgetGridBarsService*>(bars->GetComponent<UIWidgetGridBarsService>()));
        const float scale = static_cast<float>(c.height) / 960.f;
        EXPECT_NEAR(service->GetPercentFromScreenHeightBarTop(),
                    (c.notch + UIGamePanelTemplate::TopBarHeight * scale) / c.height, 1e-3f);
        EXPECT_NEAR(service->GetPercentFromScreenHeightBarBottom(), UIGamePanelTemplate::BottomBarHeight / 960.f, 1e-3f);
        bars->SetActive(false);
    }
    EXPECT_FALSE(ServiceLocator::IsRegistered<IUIWidgetGridBarsService>());
}

TEST_F(UIWidgetGridBarsServiceTest, SpotsOnTheScreensEdgesCoverNothing) {
    auto* object = Engine::GameObject::Create("Bars", canvas->GetGameObject());
    Engine::RectLayout::Ensure(*object)->StretchToParent();
    Engine::GameObject* top = MakeRect(object, "Top", {0, 0}, {0, 0}, {0.5f, 1.f}, {0.5f, 1.f})->GetGameObject();
    Engine::GameObject* bottom = MakeRect(object, "Bottom", {0, 0}, {0, 0}, {0.5f, 0.f}, {0.5f, 0.f})->GetGameObject();
    object->AddComponent<UIWidgetGridBarsService>()->SetSpots(top, bottom);
    const IUIWidgetGridBarsService* service = ServiceLocator::Resolve<IUIWidgetGridBarsService>();
    EXPECT_NEAR(service->GetPercentFromScreenHeightBarTop(), 0.f, 1e-4f);
    EXPECT_NEAR(service->GetPercentFromScreenHeightBarBottom(), 0.f, 1e-4f);
}

}  // namespace
}  // namespace Woolvane::Testing
