// The undo button's view: the stock badge with its active and inactive looks, the video badge of
// an empty stock that hands the button to the rewarded-availability widget, and the module's
// state shown when the button is enabled during a level.
#include "engine/FrameLoop.h"
#include "engine/PreferenceStore.h"
#include "framework/MessageExt.h"
#include "framework/UIStyle.h"
#include "gameplay/modules/StepRollbackModule.h"
#include "kit/KnitPatchGraphic.h"
#include "ui/GamePanelFixture.h"
#include "kit/UIWidgetAdsAvailabilityRollback.h"
#include "kit/UIWidgetButtonWrapper.h"
#include "ui/game/UIWidgetRollback.h"

namespace Woolvane::Testing {
namespace {

using Gameplay::GpMessageRollbacksStateUpdated;

class UIWidgetRollbackTest : public GamePanelTest {
protected:
    void SetUp() override {
        GamePanelTest::SetUp();
        BuildPanel();
    }

    Engine::GameObject* Button() const { return Part("BottomBar/RollbackButton"); }
    Engine::GameObject* Counter() const { return Part("BottomBar/RollbackButton/ContentCounter"); }
    Engine::GameObject* Ads() const { return Part("BottomBar/RollbackButton/ContentAds"); }
    Engine::Text* Count() const { return Counter()->FindChild("Count")->GetComponent<Engine::Text>(); }
    bool Interactable() const { return Button()->GetComponent<Engine::Button>()->Interactable(); }
    bool Polling() const { return Button()->GetComponent<UIWidgetAdsAvailabilityRollback>()->Enabled(); }
    // While the counter shows, nothing but the undo widget changes the button.
    bool Locked() const { return Button()->GetComponent<UIWidgetButtonWrapper>()->IsLocked(); }

    static void Send(int count, bool hasStepsBack) {
        MessageExt::DispatchMessage(nullptr, GpMessageRollbacksStateUpdated{.CurrentCount = count, .HasStepsBack = hasStepsBack});
    }
};

TEST_F(UIWidgetRollbackTest, AStockShowsItsCountActiveExactlyWhenThereIsAMoveToUndo) {
    struct Case {
        int count;
        bool hasStepsBack;
        std::string text;
        Engine::Color badge;
    };
    const Case cases[] = {
        {3, false, "3", {0.72f, 0.68f, 0.7f}},  // nothing to undo yet: the inactive badge
        {3, true, "3", UIStyle::AccentDark},
        {12, true, "12", UIStyle::AccentDark},
        {1, false, "1", {0.72f, 0.68f, 0.7f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + (c.hasStepsBack ? " with a move" : " without a move"));
        Send(c.count, c.hasStepsBack);
        EXPECT_TRUE(Counter()->ActiveSelf());
        EXPECT_FALSE(Ads()->ActiveSelf());
        EXPECT_EQ(Count()->GetText(), c.text);
        EXPECT_EQ(Counter()->GetComponent<KnitPatchGraphic>()->GetColor(), c.badge);
        EXPECT_EQ(Interactable(), c.hasStepsBack);
        EXPECT_FALSE(Polling());
        EXPECT_TRUE(Locked());
    }
    Send(3, true);
    const Engine::Color active = Count()->GetColor();
    Send(3, false);
    EXPECT_NE(Count()->GetColor(), active);
}

TEST_F(UIWidgetRollbackTest, AnEmptyStockShowsTheVideoBadgeAndLeavesTheButtonToTheVideosReadiness) {
    Send(2, true);
    ASSERT_TRUE(Interactable());

    ads.available = false;
    Send(0, true);  // moves could be undone, but only for a video
    EXPECT_FALSE(Counter()->ActiveSelf());
    EXPECT_TRUE(Ads()->ActiveSelf());
    EXPECT_TRUE(Polling());
    EXPECT_FALSE(Locked());
    EXPECT_EQ(Button()->GetComponent<UIWidgetAdsAvailabilityRollback>()->AdsPlacement(), "step_back");
    Engine::FrameLoop::RunFrame();
    EXPECT_FALSE(Interactable());
    EXPECT_TRUE(Ads()->FindChild("Spinner")->ActiveSelf());
    EXPECT_FALSE(Ads()->FindChild("AdsIcon")->ActiveSelf());

    ads.available = true;
    for (int i = 0; i < 70; ++i) Engine::FrameLoop::RunFrame();  // the next check, a second later
    EXPECT_TRUE(Interactable());
    EXPECT_TRUE(Ads()->FindChild("AdsIcon")->ActiveSelf());

    // A refilled stock takes the button back from the video check.
    Send(3, false);
    EXPECT_FALSE(Polling());
    EXPECT_FALSE(Interactable());
    EXPECT_TRUE(Counter()->ActiveSelf());
}

TEST_F(UIWidgetRollbackTest, EnabledDuringALevelItShowsTheUndoModulesStateAndOutsideOneKeepsItsLook) {
    Engine::GameObject* content = panel->FindChild("Content");
    Send(4, true);
    content->SetActive(false);
    content->SetActive(true);  // no level running: the last look stays
    EXPECT_EQ(Count()->GetText(), "4");
    EXPECT_TRUE(Interactable());

    auto* moduleObject = Engine::GameObject::Create("StepRollbackModule");
    auto* module = moduleObject->AddComponent<StepRollbackModule>();
    ServiceLocator::Register<StepRollbackModule>(module);
    StepRollbackModule::SetCurrentRollbacksCount(5);
    content->SetActive(false);
    content->SetActive(true);
    EXPECT_EQ(Count()->GetText(), "5");
    EXPECT_FALSE(Interactable());  // the level's undo stack is empty
    ServiceLocator::UnRegister<StepRollbackModule>(module);

    // Disabled, it no longer follows the module's messages.
    content->SetActive(false);
    Send(1, true);
    EXPECT_EQ(Count()->GetText(), "5");
}

}  // namespace
}  // namespace Woolvane::Testing
