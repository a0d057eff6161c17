// The challenge limits on a played level: real taps through the interaction module, the result
// tracking and the moves or time module, so that overlapping transfers meet the limit the way
// they do in the game. A level gets exactly one verdict, a win or a failure.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "InteractionFixture.h"
#include "framework/IsChallengeTypeModuleDecorator.h"
#include "gameplay/modules/ResultTrackingModule.h"
#include "gameplay/modules/challenges/ChallengeMovesModule.h"
#include "gameplay/modules/challenges/ChallengeTimeModule.h"
#include "gameplay/rules/ChallengeLimitRules.h"

namespace Woolvane::TestInteraction {
namespace {

using StackList = std::vector<std::vector<int32_t>>;

// Checks the rules on a bare context, without a session or modules. In each row lost equals usedUp
// with neither completed nor inFlight set. The rows also show that a limit looks at its own number
// only: a time challenge with 0 moves and 0.01 s left is not used up.
TEST(ChallengeLimitRulesTest, TheLevelIsLostOnlyWhenTheLimitIsUsedUpNothingIsInFlightAndItIsNotSolved) {
    struct Case {
        const char* name;
        ChallengeType type;
        int32_t moves;
        float seconds;
        bool completed;
        bool inFlight;
        bool usedUp;
        bool lost;
    };
    const Case cases[] = {
        {"moves left", ChallengeType::Moves, 1, 0.f, false, false, false, false},
        {"no move left", ChallengeType::Moves, 0, 0.f, false, false, true, true},
        {"below zero", ChallengeType::Moves, -1, 0.f, false, false, true, true},
        {"last move solved it", ChallengeType::Moves, 0, 0.f, true, false, true, false},
        {"a transfer still flies", ChallengeType::Moves, 0, 0.f, false, true, true, false},
        {"time left", ChallengeType::Time, 0, 0.01f, false, false, false, false},
        {"time out", ChallengeType::Time, 5, 0.f, false, false, true, true},
        {"time out, a transfer flies", ChallengeType::Time, 5, -0.02f, false, true, true, false},
        {"no limit", ChallengeType::QuestionLayers, 0, 0.f, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameplayChallengeContext challenge;
        challenge.ChallengeType = c.type;
        challenge.MovesCount = c.moves;
        challenge.TimeInSeconds = c.seconds;
        EXPECT_EQ(ChallengeLimitRules::IsUsedUp(challenge), c.usedUp);
        // Starting a move depends on the limit alone. A transfer in flight delays the loss, but it
        // does not allow another move.
        EXPECT_EQ(ChallengeLimitRules::CanStartMove(challenge), !c.usedUp);
        EXPECT_EQ(ChallengeLimitRules::IsLost(challenge, c.completed, c.inFlight), c.lost);
    }
}

// Adds the result and limit modules to the interaction fixture and records what they announce. The
// tests build stacks, begin a challenge, tap moves and run frames, then compare the recorded
// verdicts and counts.
class ChallengeLimitsTest : public InteractionFixture {
protected:
    // Each limit module sits on an object of its own next to a decorator naming its challenge
    // type, so one can be switched off without the other. The last test reads this from the
    // objects' active state.
    void AddModules(Engine::GameObject* sessionObject) override {
        Engine::GameObject::Create("Result", sessionObject)->AddComponent<ResultTrackingModule>();
        auto* moves = Engine::GameObject::Create("Moves", sessionObject);
        moves->AddComponent<IsChallengeTypeModuleDecorator>(ChallengeType::Moves);
        movesModule = moves->AddComponent<ChallengeMovesModule>();
        auto* time = Engine::GameObject::Create("Time", sessionObject);
        time->AddComponent<IsChallengeTypeModuleDecorator>(ChallengeType::Time);
        timeModule = time->AddComponent<ChallengeTimeModule>();

        // Verdicts are kept in order of arrival, so a second one, or a win after a failure, shows
        // up as an extra entry.
        Listen<Gameplay::GpMessageLevelChallengeCompleted>([this] { verdicts.push_back("won"); });
        Listen<Gameplay::GpMessageLevelChallengeFailed>([this] {
            verdicts.push_back("failed");
            // As the failure flow does: the session pauses at once.
            session->TryPause();
        });
        // Stores each announced count, not just the latest: {1, 0} means two updates in that
        // order.
        MessageManager<Gameplay::GpMessageChallengeMovesUpdated>::Register(
            MessageDelegate<Gameplay::GpMessageChallengeMovesUpdated>::Bind(
                this, [this](const Gameplay::GpMessageChallengeMovesUpdated& m) { movesShown.push_back(m.CurrentCount); }));
    }

    template <class M>
    void Listen(std::function<void()> f) {
        // Captures f by value because the registered delegate is called after this function has
        // returned.
        MessageManager<M>::Register(MessageDelegate<M>::Bind(this, [f](const M&) { f(); }));
    }

    // Sets both limits whatever the type, so a test can give a time challenge a move count and
    // check that it stays untouched.
    void BeginChallenge(ChallengeType type, int32_t moves, float seconds) {
        auto context = std::make_shared<SessionContext>();
        context->ChallengeContext = std::make_shared<GameplayChallengeContext>();
        context->ChallengeContext->ChallengeType = type;
        context->ChallengeContext->MovesCount = moves;
        context->ChallengeContext->TimeInSeconds = seconds;
        Begin(context);
    }
    // Runs no frames itself, so a second Move called straight after the first meets a transfer
    // that is still flying.
    void Move(size_t from, size_t to) {
        TapManikin(from);
        TapManikin(to);
    }
    // Runs until every transfer landed, then past the win's quarter second.
    void Settle() {
        RunUntilIdle();
        // Sixty frames count for about one second here, so 40 are about 0.67 s, well over the
        // quarter second.
        RunFrames(40);
    }
    // Usable only after BeginChallenge, since it follows the challenge pointer without a check.
    GameplayChallengeContext& Challenge() const { return *context->ChallengeContext; }

    ChallengeMovesModule* movesModule = nullptr;
    ChallengeTimeModule* timeModule = nullptr;
    std::vector<std::string> verdicts;
    std::vector<int32_t> movesShown;
};

TEST_F(ChallengeLimitsTest, WithMovesLeftOverlappingMovesStopAtTheLimitAndTheLevelGetsOneVerdict) {
    // Two pairs that each one move completes.
    const StackList twoPairs = {{1, 1, 0, 0}, {1, 1, 0, 0}, {2, 2, 0, 0}, {2, 2, 0, 0}};
    struct Case {
        const char* name;
        StackList stacks;
        int32_t moves;
        size_t startedMoves;
        std::vector<int32_t> shown;
        std::vector<std::string> verdicts;
    };
    const Case cases[] = {
        // The second move is refused at once: the first one used the last move, and its end
        // leaves the level unsolved.
        {"one move left, two tried", twoPairs, 1, 1, {0}, {"failed"}},
        {"one move left, it solves the level", {{1, 1, 0, 0}, {1, 1, 0, 0}}, 1, 1, {0}, {"won"}},
        // Both moves fly together; the first end waits for the second, which solves the level.
        {"two moves left, both overlap", twoPairs, 2, 2, {1, 0}, {"won"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build(c.stacks);
        BeginChallenge(ChallengeType::Moves, c.moves, 0.f);
        Move(0, 1);
        // The case with two stacks has no second pair to tap.
        if (c.stacks.size() > 2) Move(2, 3);
        // Counted before any frame runs, so a refused move must be refused at the tap and not
        // later.
        EXPECT_EQ(records.size(), c.startedMoves) << "moves started";
        Settle();
        // A refused move announces nothing: with one move left and two tried, the list is {0}.
        EXPECT_EQ(movesShown, c.shown);
        EXPECT_EQ(verdicts, c.verdicts);
        EXPECT_EQ(Challenge().MovesCount, 0) << "the count never goes below zero";
        // One fixture object serves the whole loop, so each case clears up after itself: the
        // session ends while its manikins exist, they are destroyed, and the list drops its
        // pointers to them. Leftover records or verdicts would spoil the next case's comparison.
        EndSession();
        for (const auto& manikin : level.manikins) Engine::GameObject::Destroy(manikin->GetGameObject());
        level.manikins.clear();
        records.clear();
        verdicts.clear();
        movesShown.clear();
    }
}

TEST_F(ChallengeLimitsTest, TimeRunningOutDuringTheLastTransferLetsThatTransferDecide) {
    struct Case {
        const char* name;
        StackList stacks;
        std::vector<std::string> verdicts;
    };
    const Case cases[] = {
        {"the transfer solves the level", {{1, 1, 0, 0}, {1, 1, 0, 0}}, {"won"}},
        {"the transfer leaves it unsolved", {{1, 1, 0, 0}, {1, 1, 0, 0}, {2, 2, 0, 0}, {2, 2, 0, 0}}, {"failed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build(c.stacks);
        // A tenth of a second, less than the two-layer transfer's 0.3 s.
        BeginChallenge(ChallengeType::Time, 0, 0.1f);
        Move(0, 1);
        ASSERT_EQ(records.size(), 1u);
        // Twelve frames are about 0.2 s: past the limit of 0.1 s, but before the transfer lands at
        // 0.3 s. A different count must stay between the two.
        RunFrames(12);
        EXPECT_LE(Challenge().TimeInSeconds, 0.f);
        EXPECT_TRUE(verdicts.empty()) << "the transfer in flight still decides";
        if (c.stacks.size() > 2) {
            Move(2, 3);
            EXPECT_EQ(records.size(), 1u) << "no move starts once the time is out";
        }
        Settle();
        // Another second without a change shows that no late second verdict follows.
        RunFrames(60);
        EXPECT_EQ(verdicts, c.verdicts);
        EndSession();
        for (const auto& manikin : level.manikins) Engine::GameObject::Destroy(manikin->GetGameObject());
        level.manikins.clear();
        records.clear();
        verdicts.clear();
    }
}

TEST_F(ChallengeLimitsTest, TheClockStandsWhileTheSessionIsPausedAndGoesOnFromTheRaisedTime) {
    // The last stack is empty to give the move at the end a target. No move is made before that,
    // so the level is unsolved when the time runs out.
    Build({{1, 1, 0, 0}, {2, 2, 0, 0}, {1, 1, 2, 2}, {0, 0, 0, 0}});
    BeginChallenge(ChallengeType::Time, 0, 0.5f);
    EXPECT_FLOAT_EQ(Challenge().TimeInSeconds, 0.5f) << "the begin only starts the clock";
    RunFrames(6);
    const float left = Challenge().TimeInSeconds;
    EXPECT_LT(left, 0.5f);
    session->TryPause();
    // Thirty frames are about 0.5 s, more than the 0.4 s left, so a clock that kept running would
    // reach zero here.
    RunFrames(30);
    EXPECT_FLOAT_EQ(Challenge().TimeInSeconds, left);
    session->TryResume();
    // About one second, enough to use up the rest. The failure listener pauses the session, which
    // stops the count for the remaining frames.
    RunFrames(60);
    ASSERT_EQ(verdicts, (std::vector<std::string>{"failed"}));
    const float remainder = Challenge().TimeInSeconds;
    EXPECT_LE(remainder, 0.f);
    // One frame is about 0.017 s, so the last step cannot overshoot zero by more than that.
    EXPECT_GT(remainder, -0.02f) << "the count stops at its first step at or below zero";
    RunFrames(30);
    EXPECT_EQ(verdicts.size(), 1u) << "paused by the failure";

    // The continue offer: more time, and the session resumed.
    Challenge().TimeInSeconds += 60.f;
    session->TryResume();
    RunFrames(60);
    // The 60 s are added to the slightly negative remainder, and 60 frames take off about 1 s,
    // hence 59. The tolerance allows for about three frames.
    EXPECT_NEAR(Challenge().TimeInSeconds, remainder + 59.f, 0.05f);
    EXPECT_EQ(verdicts.size(), 1u);
    Move(2, 3);
    // No earlier move was made in this test, so one record means that this one started.
    EXPECT_EQ(records.size(), 1u) << "moves start again";
}

TEST_F(ChallengeLimitsTest, EachKindsModuleRunsOnlyInItsKindOfChallenge) {
    Build({{1, 1, 0, 0}, {1, 1, 0, 0}, {2, 2, 0, 0}, {2, 2, 0, 0}});
    // Both limits are given, with a single move: if the moves module ran, the move below would
    // bring the count to 0.
    BeginChallenge(ChallengeType::Time, 1, 30.f);
    EXPECT_FALSE(movesModule->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(timeModule->GetGameObject()->ActiveSelf());
    Move(0, 1);
    EXPECT_EQ(Challenge().MovesCount, 1) << "a time challenge counts no moves";
    Settle();
    // One pair is still unsolved and most of the 30 s remain, so neither verdict is due.
    EXPECT_TRUE(verdicts.empty());
    EndSession();
    Begin();  // an ordinary level
    EXPECT_FALSE(movesModule->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(timeModule->GetGameObject()->ActiveSelf());
}

}  // namespace
}  // namespace Woolvane::TestInteraction
