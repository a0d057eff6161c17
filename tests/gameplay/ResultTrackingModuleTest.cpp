/*
 * Checks how a level is judged each time a transfer ends, and what follows a win. A landing yields
 * a false verdict while the stacks are unsolved or a rope is still in flight; otherwise "all
 * completed" and a true verdict come at once and input goes off. The win event and the panel
 * follow a quarter second later, unless the session ends first. The fixture's events and panels
 * lists gather what was announced and carry over from one level to the next until a test clears
 * them.
 */
#include "gameplay/modules/ResultTrackingModule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TrackingFixture.h"
#include "framework/ServiceLocator.h"
#include "framework/services/IVibrationManager.h"

namespace Woolvane {
namespace {

using Events = std::vector<std::string>;

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class ResultTrackingModuleTest : public TestLevel::TrackingFixture {};

// Records single impacts only. Loop calls are accepted and leave no trace, so no test here can
// tell whether one was made.
struct FakeVibration final : IVibrationManager {
    std::vector<VibrationConfigType> played;
    void Vibrate(VibrationConfigType type) override { played.push_back(type); }
    void PlayLoop(VibrationConfigType) override {}
    void StopLoop(VibrationConfigType) override {}
};

// Two manikins each one move from complete, and two empty ones.
const std::vector<std::vector<int32_t>> TwoMovesLeft = {{1, 1, 1, 0}, {1, 0, 0, 0}, {2, 2, 2, 0}, {2, 0, 0, 0}};

TEST_F(ResultTrackingModuleTest, TheWinComesOnceWhenTheLastRopeHasLandedAndAQuarterSecondLater) {
    struct Case {
        const char* name;
        bool challenge;
        const char* win;
        const char* never;
    };
    const Case cases[] = {
        {"ordinary level", false, "level completed", "challenge completed"},
        {"challenge level", true, "challenge completed", "level completed"},
    };
    FakeVibration vibration;
    // The locator is given the address of a local, so it must be unregistered before the test
    // returns. One registration serves both cases, which is why played is cleared in the loop.
    ServiceLocator::Register<IVibrationManager>(&vibration);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vibration.played.clear();
        events.clear();
        panels.clear();
        uiInput.uiInput.clear();
        BeginLevel(TwoMovesLeft, c.challenge);

        // The last two moves overlap: both stacks are solved once both started.
        Engine::GameObject* first = StartTransfer(1, 0);
        Engine::GameObject* second = StartTransfer(3, 2);
        // StartTransfer changes the stacks at once, before the rope lands. They already read as
        // solved here, so solved stacks alone can't be the sign of a win.
        ASSERT_TRUE(ManikinsUtility::IsAllManikinsCompleted());
        LandTransfer(first);
        EXPECT_EQ(events, (Events{"verdict false"})) << "a rope is still in flight";
        EXPECT_TRUE(input->IsEnabledInputDown());

        LandTransfer(second);
        // The order matters as well as the content: "all completed" is announced ahead of the
        // verdict.
        EXPECT_EQ(events, (Events{"verdict false", "all completed", "verdict true"}));
        EXPECT_FALSE(input->IsEnabledInputDown());
        EXPECT_FALSE(input->IsEnabledInputUp());
        EXPECT_FALSE(input->IsEnabledInputDrag());
        EXPECT_EQ(uiInput.uiInput, (std::vector<bool>{false}));

        // 0.2 s is short of the quarter second and the further 0.1 s passes it, so the two checks
        // bracket the wait.
        RunSeconds(0.2f);
        EXPECT_EQ(Count(c.win), 0);
        EXPECT_TRUE(panels.empty());
        RunSeconds(0.1f);
        EXPECT_EQ(Count(c.win), 1);
        EXPECT_EQ(Count(c.never), 0);
        EXPECT_EQ(panels, (std::vector<int32_t>{ToNumber(PanelId::EmptyPanel)}));
        EXPECT_EQ(vibration.played, (std::vector<VibrationConfigType>{VibrationConfigType::NormalImpact}));

        // Another transfer ending on the solved level is judged again but wins nothing more.
        MessageExt::DispatchMessage(this, Gameplay::GpMessageManikinTransitionEnded{});
        RunSeconds(0.5f);
        EXPECT_EQ(Count(c.win), 1);
        EXPECT_EQ(Count("all completed"), 1);
        // The verdict is repeated for the extra message, while "all completed", the win and the
        // panel stay at one.
        EXPECT_EQ(Count("verdict true"), 2);
        EXPECT_EQ(panels.size(), 1u);
        EndLevel();
    }
    ServiceLocator::UnRegister<IVibrationManager>();
}

TEST_F(ResultTrackingModuleTest, AnUndoReplayIsJudgedLikeAMove) {
    // Manikin 0 starts complete, so the outcome rests on the four 2s: three on manikin 1 and one
    // on manikin 3.
    BeginLevel({{1, 1, 1, 1}, {2, 2, 2, 0}, {0, 0, 0, 0}, {2, 0, 0, 0}});
    Transfer(1, 2);  // 2, 2, 2 onto the empty manikin: not solved
    EXPECT_EQ(events, (Events{"verdict false"}));
    LandTransfer(StartTransfer(2, 1, true));  // the undo puts the run back
    EXPECT_EQ(events, (Events{"verdict false", "verdict false"}));
    // Works only because the undo has put three 2s back on manikin 1; the fourth completes it.
    Transfer(3, 1);
    EXPECT_EQ(events, (Events{"verdict false", "verdict false", "all completed", "verdict true"}));
    RunSeconds(0.3f);
    EXPECT_EQ(Count("level completed"), 1);
}

TEST_F(ResultTrackingModuleTest, ASessionEndedWithinTheQuarterSecondAnnouncesNothing) {
    BeginLevel(TwoMovesLeft);
    Transfer(1, 0);
    Transfer(3, 2);
    // Makes sure a win is really pending; without it the zero counts below would prove nothing.
    ASSERT_EQ(Count("all completed"), 1);
    RunSeconds(0.1f);
    EndLevel();  // a restart: the level ends and the same level begins again
    BeginLevel(TwoMovesLeft);
    // Far longer than the wait, so a win left over from the ended session would have shown by now.
    RunSeconds(1.0f);
    EXPECT_EQ(Count("level completed"), 0);
    EXPECT_TRUE(panels.empty());
    EXPECT_TRUE(input->IsEnabledInputDown()) << "the new session's input stays on";

    // The new session wins on its own.
    Transfer(1, 0);
    Transfer(3, 2);
    RunSeconds(0.3f);
    // events isn't cleared in this test, so a count of one covers both sessions.
    EXPECT_EQ(Count("level completed"), 1);
}

// Neither colour is gathered when the message is sent, yet the same events, wait and panel follow
// as after a real win.
TEST_F(ResultTrackingModuleTest, TheDeveloperForceCompleteWinsWhateverTheStacksHold) {
    BeginLevel(TwoMovesLeft);
    MessageExt::DispatchMessage(this, Gameplay::GpMessageDebugForceCompleteLevel{});
    EXPECT_EQ(events, (Events{"all completed", "verdict true"}));
    RunSeconds(0.3f);
    EXPECT_EQ(Count("level completed"), 1);
    EXPECT_EQ(panels, (std::vector<int32_t>{ToNumber(PanelId::EmptyPanel)}));

    // Ended sessions no longer listen.
    EndLevel();
    // Cleared after EndLevel, so whatever appears from here on could only come from a module still
    // listening.
    events.clear();
    MessageExt::DispatchMessage(this, Gameplay::GpMessageDebugForceCompleteLevel{});
    MessageExt::DispatchMessage(this, Gameplay::GpMessageManikinTransitionEnded{});
    EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace Woolvane
