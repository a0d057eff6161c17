// The skip-level button: where it stands as the panel shows, the slide in when the offer comes
// up during a level, the offers it ignores, and the press.
#include "engine/FrameLoop.h"
#include "framework/MessageExt.h"
#include "ui/GamePanelFixture.h"
#include "ui/game/UIWidgetAdsAvailabilitySkipLevel.h"
#include "ui/game/UIWidgetSkipLevel.h"

namespace Woolvane::Testing {
namespace {

using SkipLevel::MessageSkipLevelIsEnabled;

// The panel is not built in SetUp, since the button's place is settled as the panel shows: a test
// sets skip.enabled first and then calls BuildPanel. Later offers arrive as messages, and
// positions are compared with the two spot objects beside the button.
class UIWidgetSkipLevelTest : public GamePanelTest {
protected:
    Engine::GameObject* Holder() const { return Part("BottomBar/SkipLevel"); }
    Engine::GameObject* Button() const { return Part("BottomBar/SkipLevel/SkipButton"); }
    Engine::Vector3 Spot(const char* name) const { return Holder()->FindChild(name)->GetTransform().Position(); }
    Engine::Vector3 At() const { return Button()->GetTransform().Position(); }
    bool Polling() const { return Holder()->GetComponent<UIWidgetAdsAvailabilitySkipLevel>()->Enabled(); }

    static void Offer(bool afterRestart) {
        MessageExt::DispatchMessage(nullptr, MessageSkipLevelIsEnabled{.IsAfterRestart = afterRestart});
    }
    // Counts 60 frames to the second and adds one, so the time asked for has fully passed: 0.25
    // gives 16 frames and 0.3 gives 19.
    static void RunSeconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.f) + 1; ++i) Engine::FrameLoop::RunFrame();
    }
};

TEST_F(UIWidgetSkipLevelTest, WithTheSkipAlreadyOfferedTheButtonStandsAtItsSpotAtOnce) {
    skip.enabled = true;
    BuildPanel();
    EXPECT_TRUE(Button()->ActiveSelf());
    // Exact equality holds because no frame has run and no slide is under way.
    EXPECT_EQ(At(), Spot("SpotShown"));
    EXPECT_TRUE(Polling());
    EXPECT_EQ(Holder()->GetComponent<UIWidgetAdsAvailabilitySkipLevel>()->AdsPlacement(), "skip_level");
}

TEST_F(UIWidgetSkipLevelTest, WithoutTheOfferTheButtonIsAwayAndAnOfferAfterARestartLeavesItThere) {
    BuildPanel();
    EXPECT_FALSE(Button()->ActiveSelf());
    EXPECT_FALSE(Polling());
    // The skip was off when the panel was built, so only the IsAfterRestart flag keeps this offer
    // from bringing the button in.
    Offer(true);
    EXPECT_FALSE(Button()->ActiveSelf());
}

TEST_F(UIWidgetSkipLevelTest, AnOfferDuringTheLevelSlidesTheButtonInOnce) {
    BuildPanel();
    Offer(false);
    ASSERT_TRUE(Button()->ActiveSelf());
    // No frame has run since the message, so the button is active but still at the start of its
    // slide.
    EXPECT_EQ(At(), Spot("SpotHidden"));
    EXPECT_TRUE(Polling());
    RunSeconds(0.25f);
    const Engine::Vector3 halfway = At();
    // The hidden spot lies to the right of the shown one, so x falls as the button comes in.
    EXPECT_LT(halfway.x, Spot("SpotHidden").x);
    EXPECT_GT(halfway.x, Spot("SpotShown").x);

    Offer(false);  // already on its way: nothing starts again
    EXPECT_EQ(At(), halfway);
    // With the 16 frames before, this makes 35, about 0.58 seconds, by which time the slide must
    // be over.
    RunSeconds(0.3f);
    EXPECT_NEAR(At().x, Spot("SpotShown").x, 0.01f);
}

TEST_F(UIWidgetSkipLevelTest, APressAsksForTheSkip) {
    skip.enabled = true;
    ads.available = true;
    BuildPanel();
    // Gives the availability check a frame to see the video and make the button pressable; a tap
    // before that would ask for nothing.
    Engine::FrameLoop::RunFrame();
    ASSERT_TRUE(Button()->GetComponent<Engine::Button>()->Interactable());
    Tap(Engine::RectLayout::WorldToScreen(At(), nullptr));
    EXPECT_EQ(skip.skipCalls, 1);
}

}  // namespace
}  // namespace Woolvane::Testing
