// The loading overlay counts its requests: it stays while any caller still holds one, an extra
// hide never drives the count below zero, and a request held by a flow is released however the
// flow ends.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Task.h"
#include "framework/ServiceLocator.h"
#include "framework/services/LoadingPopupRequest.h"
#include "ui/MenuFixture.h"
#include "ui/menu/UIWidgetLoadingPopup.h"

namespace Woolvane {
namespace {

class UIWidgetLoadingPopupTest : public Testing::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        BuildMenu();
        popup = ServiceLocator::Resolve<UIWidgetLoadingPopup>();
    }
    bool OverlayShown() const { return IsShown("Popups/LoadingPopup/Content/Default"); }

    UIWidgetLoadingPopup* popup = nullptr;
};

TEST_F(UIWidgetLoadingPopupTest, StaysUntilTheLastRequestIsReleased) {
    // Each step: show (true) or hide (false), then whether the overlay stands and the count.
    struct Step {
        bool show;
        bool shown;
        int count;
    };
    const std::vector<Step> steps{{true, true, 1}, {true, true, 2}, {false, true, 1}, {false, false, 0},
                                  {false, false, 0}, {true, true, 1}, {false, false, 0}};
    ASSERT_FALSE(OverlayShown());
    for (size_t i = 0; i < steps.size(); ++i) {
        popup->Show(steps[i].show, ILoadingPopup::SubContentType::Default);
        EXPECT_EQ(OverlayShown(), steps[i].shown) << "step " << i;
        EXPECT_EQ(popup->RequestCount(), steps[i].count) << "step " << i;
    }
}

TEST_F(UIWidgetLoadingPopupTest, IsTheGamesLoadingPopupWhileEnabled) {
    EXPECT_EQ(ServiceLocator::Resolve<ILoadingPopup>(), popup);
    popup->GetGameObject()->SetActive(false);
    EXPECT_FALSE(ServiceLocator::IsRegistered<ILoadingPopup>());
}

Engine::Task<void> AsyncWaitWithOverlay(Engine::GameObject& owner, bool fail) {
    co_await Engine::BindTo(owner);
    LoadingPopupRequest loading;
    co_await Engine::NextFrame{};
    if (fail) throw std::runtime_error("rebuild failed");
}

TEST_F(UIWidgetLoadingPopupTest, AFlowReleasesItsRequestWhenItEndsByAnException) {
    auto* owner = Engine::GameObject::Create("Flow");
    popup->Show(true, ILoadingPopup::SubContentType::Default);  // another caller's request
    AsyncWaitWithOverlay(*owner, true);
    AsyncWaitWithOverlay(*owner, false);
    EXPECT_EQ(popup->RequestCount(), 3);
    RunFrames(3);
    EXPECT_EQ(popup->RequestCount(), 1);
    EXPECT_TRUE(OverlayShown()) << "the other caller's request still holds";
}

TEST_F(UIWidgetLoadingPopupTest, AFlowDroppedWithItsObjectReleasesItsRequest) {
    auto* owner = Engine::GameObject::Create("Flow");
    AsyncWaitWithOverlay(*owner, false);
    ASSERT_TRUE(OverlayShown());
    Engine::GameObject::Destroy(owner);
    RunFrames(3);
    EXPECT_EQ(popup->RequestCount(), 0);
    EXPECT_FALSE(OverlayShown());
}

}  // namespace
}  // namespace Woolvane
