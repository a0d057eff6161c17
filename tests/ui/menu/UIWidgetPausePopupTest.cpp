// The pause popup as the challenge service will drive it: found in the registry while it
// stands, shown and hidden, and its continue button telling the game to go on.
#include <gtest/gtest.h>

#include <optional>

#include "framework/UIMessages.h"
#include "ui/MenuFixture.h"
#include "ui/menu/UIWidgetPausePopup.h"

namespace Woolvane {
namespace {

// The challenge service's part: show the popup on a lost focus, hide it on continue.
class PausingService : public IMessageHandler<UIMessages::MessageUIPausePopupClickedContinue> {
public:
    PausingService() { MessageExt::RegisterHandler<UIMessages::MessageUIPausePopupClickedContinue>(this); }
    ~PausingService() override { MessageExt::UnRegisterHandler<UIMessages::MessageUIPausePopupClickedContinue>(this); }
    void FocusLost() { ServiceLocator::Resolve<UIWidgetPausePopup>()->Show(true); }
    void Handle(const UIMessages::MessageUIPausePopupClickedContinue&) override {
        ++continues;
        ServiceLocator::Resolve<UIWidgetPausePopup>()->Show(false);
    }
    int continues = 0;
};

class UIWidgetPausePopupTest : public Testing::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        BuildMenu();
        service.emplace();
    }
    void TearDown() override {
        service.reset();
        MenuFixture::TearDown();
    }
    std::optional<PausingService> service;
};

TEST_F(UIWidgetPausePopupTest, ShowsOnAPauseAndGoesOnWithContinue) {
    ASSERT_FALSE(ServiceLocator::Resolve<UIWidgetPausePopup>()->IsShown());
    service->FocusLost();
    ASSERT_TRUE(IsShown("Popups/PausePopup/Content/SafeArea/Card/ContinueButton"));
    RunFrames(1);
    TapObject("Popups/PausePopup/Content/SafeArea/Card/ContinueButton");
    EXPECT_EQ(service->continues, 1);
    EXPECT_FALSE(ServiceLocator::Resolve<UIWidgetPausePopup>()->IsShown());
}

TEST_F(UIWidgetPausePopupTest, IsRegisteredOnlyWhileItStands) {
    Engine::GameObject* popup = Find("Popups/PausePopup");
    popup->SetActive(false);
    EXPECT_FALSE(ServiceLocator::IsRegistered<UIWidgetPausePopup>());
    popup->SetActive(true);
    EXPECT_TRUE(ServiceLocator::IsRegistered<UIWidgetPausePopup>());
}

}  // namespace
}  // namespace Woolvane
