// Level skipping: the rule (6 colours or more and 5 helps or more), which help counts where, the
// message each further help dispatches, the counters cleared by a win or a skip, and the skip
// through the flow's rewarded video, once however often the button is pressed.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "framework/GameplaySession.h"
#include "framework/IMessageHandler.h"
#include "framework/MessageExt.h"
#include "framework/Saves.h"
#include "framework/ServiceLocator.h"
#include "meta/skiplevel/SkipLevelService.h"
#include "support/FakeAppFlow.h"
#include "support/GameTest.h"

namespace {

using namespace Woolvane;

class EnabledRecorder : public IMessageHandler<SkipLevel::MessageSkipLevelIsEnabled> {
public:
    std::vector<bool> afterRestart;
    void Handle(const SkipLevel::MessageSkipLevelIsEnabled& message) override { afterRestart.push_back(message.IsAfterRestart); }
};

// A flow whose rewarded video answers only when told.
class PendingAppFlow : public FakeAppFlow {
public:
    bool answered = false;
    Engine::Task<RewardAdsAns> AsyncShowRewarded(std::string placement) override {
        rewardedPlacements.push_back(placement);
        co_await Engine::WaitUntil([this] { return answered; });
        co_return RewardAdsAns{rewarded};
    }
};

class SkipLevelServiceTest : public Testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ServiceLocator::Register<IAppFlow>(&flow);
        MessageExt::RegisterHandler<SkipLevel::MessageSkipLevelIsEnabled>(&recorder);
        service.Initialize();
    }
    void TearDown() override {
        service.DeInitialize();
        MessageExt::UnRegisterHandler<SkipLevel::MessageSkipLevelIsEnabled>(&recorder);
        GameTest::TearDown();
    }
    void Level(int colors) { MessageExt::DispatchMessage(this, AppMessages::MessageGameplayLevelConfigReceived{colors}); }
    void Undo() { MessageExt::DispatchMessage(this, Gameplay::GpMessageRollbackPerformed{}); }
    void Restart() { MessageExt::DispatchMessage(this, AppMessages::MessageGameplaySessionRestart{}); }
    void Layers(int n) { MessageExt::DispatchMessage(this, ExtraManikin::MessageExtraManikinLayersAcquired{n}); }

    PendingAppFlow flow;
    EnabledRecorder recorder;
    SkipLevelService service;
};

TEST_F(SkipLevelServiceTest, ASixColourLevelOffersTheSkipFromTheFifthHelpAndEachHelpAfterSaysSoAgain) {
    Level(6);
    Undo();
    Undo();
    Restart();
    Restart();
    EXPECT_TRUE(recorder.afterRestart.empty()) << "four helps";
    EXPECT_FALSE(service.IsSkipEnabled());
    Undo();
    EXPECT_EQ(recorder.afterRestart, (std::vector<bool>{false}));
    EXPECT_TRUE(service.IsSkipEnabled());
    Restart();
    EXPECT_EQ(recorder.afterRestart, (std::vector<bool>{false, true}));

    // Five colours never offer it, whatever help was used.
    Level(5);
    Layers(4);
    EXPECT_FALSE(service.IsSkipEnabled());
    EXPECT_EQ(recorder.afterRestart.size(), 2u);
}

TEST_F(SkipLevelServiceTest, OnAChallengeLevelUndoAndExtraLayersDoNotCountButARestartDoes) {
    auto* session = Engine::GameObject::Create("GameplaySession")->AddComponent<GameplaySession>();
    ServiceLocator::Register<GameplaySession>(session);
    auto context = std::make_shared<SessionContext>();
    context->ChallengeContext = std::make_shared<GameplayChallengeContext>();
    session->Begin(context);
    Level(7);
    Undo();
    Layers(4);
    EXPECT_EQ(Saves::CachedTotalLevelRollbacks().Value(), 0);
    EXPECT_EQ(Saves::CachedTotalLevelAcquiredExtraLayersCount().Value(), 0);
    Restart();
    EXPECT_EQ(Saves::CachedTotalLevelRestarts().Value(), 1);
    session->End();
    ServiceLocator::UnRegister<GameplaySession>();
}

TEST_F(SkipLevelServiceTest, AWinOrASkipClearsTheCountersALossKeepsThem) {
    struct Case {
        bool isWin, isSkip, cleared;
    } cases[] = {{false, false, false}, {true, false, true}, {false, true, true}};
    for (const Case& c : cases) {
        Undo();
        Layers(1);
        Restart();
        MessageExt::DispatchMessage(this, AppMessages::MessageGameplaySessionEnded{.IsWin = c.isWin, .IsSkip = c.isSkip});
        const int total = Saves::CachedTotalLevelRollbacks().Value() + Saves::CachedTotalLevelAcquiredExtraLayersCount().Value() +
                          Saves::CachedTotalLevelRestarts().Value();
        EXPECT_EQ(total == 0, c.cleared) << c.isWin << c.isSkip;
        Saves::ResetCachedSkipLevelData();
    }
}

TEST_F(SkipLevelServiceTest, TheSkipShowsTheVideoOnceForManyPressesAndSkipsOnlyWhenRewarded) {
    for (bool rewarded : {false, true}) {
        flow.rewarded = rewarded;
        flow.answered = false;
        flow.rewardedPlacements.clear();
        service.TrySkipLevel();
        service.TrySkipLevel();  // pressed again while the video runs
        EXPECT_TRUE(service.IsSkipInFlight());
        flow.answered = true;
        Engine::FrameLoop::RunFrame();
        EXPECT_FALSE(service.IsSkipInFlight());
        EXPECT_EQ(flow.rewardedPlacements, (std::vector<std::string>{"skip_level"}));
        EXPECT_EQ(flow.skipCalls, rewarded ? 1 : 0);
        EXPECT_EQ(Saves::SkippedLevelsCount().Value(), rewarded ? 1 : 0);
    }
}

}  // namespace
