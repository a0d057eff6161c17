#include "gameplay/modules/NoMovesTrackingModule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TrackingFixture.h"
#include "framework/ServiceLocator.h"
#include "framework/services/IBannerAdsService.h"

namespace Woolvane {
namespace {

using Stacks = std::vector<std::vector<int32_t>>;

class NoMovesTrackingModuleTest : public TestLevel::TrackingFixture {};

// Moving manikin 1's top 1 onto manikin 0 leaves [1, 2, 1, 1], [2, 1, 2, 0], [2, 1, 2, 1]: the
// only room is on a 2 and no run of 2 is on top anywhere.
const Stacks OneMoveToADeadEnd = {{1, 2, 1, 0}, {2, 1, 2, 1}, {2, 1, 2, 1}};

TEST_F(NoMovesTrackingModuleTest, ADeadEndOpensThePanelOnlyWithoutUndoInStock) {
    struct Case {
        const char* name;
        int32_t stock;
        Stacks level;
        bool panel;
    };
    const Case cases[] = {
        {"no undo left", 0, OneMoveToADeadEnd, true},
        {"one undo left", 1, OneMoveToADeadEnd, false},
        {"moves left", 0, {{1, 2, 1, 0}, {2, 1, 2, 1}, {2, 1, 0, 0}}, false},
        {"extra manikin's open slots are room", 0,
         {{1, 2, 1, 0}, {2, 1, 2, 1}, {2, 1, 2, 1}, {0, 0, -1, -1}}, false},
        {"extra manikin still locked", 0, {{1, 2, 1, 0}, {2, 1, 2, 1}, {2, 1, 2, 1}, {-1, -1, -1, -1}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        panels.clear();
        SetUndoStock(c.stock);
        BeginLevel(c.level);
        Transfer(1, 0);
        EXPECT_EQ(noMoves->IsDeadEnd(), c.panel);
        EXPECT_EQ(input->IsEnabledInputDown(), !c.panel) << "input goes off at once";
        RunSeconds(0.2f);
        EXPECT_EQ(Opened(PanelId::NoMovesPanel), 0);
        RunSeconds(0.1f);
        EXPECT_EQ(Opened(PanelId::NoMovesPanel), c.panel ? 1 : 0);
        EXPECT_EQ(panels.size(), c.panel ? 1u : 0u);
        EndLevel();
    }
}

TEST_F(NoMovesTrackingModuleTest, TheBannerGoesBeforeThePanelComes) {
    struct Banner final : IBannerAdsService {
        const std::vector<int32_t>* panels = nullptr;
        std::vector<size_t> hiddenAfterPanels;
        void ShowBanner() override {}
        void HideBanner() override { hiddenAfterPanels.push_back(panels->size()); }
    } banner;
    banner.panels = &panels;
    ServiceLocator::Register<IBannerAdsService>(&banner);
    SetUndoStock(0);
    BeginLevel(OneMoveToADeadEnd);
    Transfer(1, 0);
    RunSeconds(0.2f);
    EXPECT_TRUE(banner.hiddenAfterPanels.empty());
    RunSeconds(0.1f);
    EXPECT_EQ(banner.hiddenAfterPanels, std::vector<size_t>{0});
    EXPECT_EQ(Opened(PanelId::NoMovesPanel), 1);
    EndLevel();
    ServiceLocator::UnRegister<IBannerAdsService>();
}

TEST_F(NoMovesTrackingModuleTest, ASolvedLevelIsNeverADeadEnd) {
    SetUndoStock(0);
    BeginLevel({{1, 1, 1, 0}, {1, 0, 0, 0}, {2, 2, 2, 2}, {0, 0, -1, -1}});
    Transfer(1, 0);
    RunSeconds(0.5f);
    EXPECT_EQ(Opened(PanelId::NoMovesPanel), 0);
    EXPECT_EQ(Opened(PanelId::EmptyPanel), 1) << "the win instead";
}

TEST_F(NoMovesTrackingModuleTest, OverlappingTransfersIntoOneDeadEndOpenThePanelOnce) {
    SetUndoStock(0);
    // Manikin 1's 1 lands on manikin 0 while manikin 3's 3 lands on manikin 2; together they leave
    // [1, 2, 1, 1], [2, 1, 2, 0], [1, 3, 3, 3], [2, 2, 4, 0]: the open slots sit on a 2 and a 4, and no
    // run of either colour lies on top elsewhere.
    BeginLevel({{1, 2, 1, 0}, {2, 1, 2, 1}, {1, 3, 3, 0}, {2, 2, 4, 3}});
    Engine::GameObject* first = StartTransfer(1, 0);
    Engine::GameObject* second = StartTransfer(3, 2);
    ASSERT_TRUE(noMoves->IsDeadEnd());
    LandTransfer(first);
    RunSeconds(0.1f);
    LandTransfer(second);  // within the first one's wait
    RunSeconds(0.5f);
    EXPECT_EQ(Opened(PanelId::NoMovesPanel), 1);

    // A transfer that lands after the panel opened, in the same position, changes nothing.
    MessageExt::DispatchMessage(this, Gameplay::GpMessageManikinTransitionEnded{});
    RunSeconds(0.5f);
    EXPECT_EQ(Opened(PanelId::NoMovesPanel), 1);

    // An undo bought from the panel takes the 3 back; making that move again is a new dead end.
    SetUndoStock(1);
    ManikinTransitionParam back{3, 3, 3, 3, 3};
    ManikinsUtility::ApplyTransition(At(2), At(3), back);
    Engine::GameObject* undo = StartRecord(2, 3, true);
    SetUndoStock(0);
    LandTransfer(undo);
    EXPECT_FALSE(noMoves->IsDeadEnd());
    Transfer(3, 2);
    RunSeconds(0.3f);
    EXPECT_EQ(Opened(PanelId::NoMovesPanel), 2);
}

TEST_F(NoMovesTrackingModuleTest, ASessionEndedWithinTheQuarterSecondOpensNothingOverTheNextLevel) {
    SetUndoStock(0);
    BeginLevel(OneMoveToADeadEnd);
    Transfer(1, 0);
    RunSeconds(0.1f);
    EndLevel();  // the player restarts at once
    BeginLevel(OneMoveToADeadEnd);
    RunSeconds(1.0f);
    EXPECT_EQ(Opened(PanelId::NoMovesPanel), 0);
    EXPECT_TRUE(input->IsEnabledInputDown());
}

TEST_F(NoMovesTrackingModuleTest, TheForcedPanelOpensAtOnceWhateverTheStacks) {
    SetUndoStock(5);
    BeginLevel({{1, 0, 0, 0}, {0, 0, 0, 0}});
    MessageExt::DispatchMessage(this, Gameplay::GpMessageForceNoMoves{});
    EXPECT_FALSE(input->IsEnabledInputDown());
    RunSeconds(0.3f);
    EXPECT_EQ(Opened(PanelId::NoMovesPanel), 1);
}

}  // namespace
}  // namespace Woolvane
