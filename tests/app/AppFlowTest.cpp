// The level life cycle of the application flow on the main scene: where a level's
// configuration comes from, a saved unfinished level that cannot be replayed, leaving a level
// and resuming it, and what exit, restart, skip and the win each end the session with.
#include <gtest/gtest.h>

#include <limits>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/AppFlowFixture.h"
#include "app/CameraMainReference.h"
#include "engine/Assets.h"
#include "engine/Files.h"
#include "framework/AppMessages.h"
#include "gameplay/manikin/ManikinsUtility.h"
#include "gameplay/modules/ManikinsInteractionModule.h"
#include "gameplay/modules/StepRollbackModule.h"
#include "gameplay/modules/StepRollbackState.h"
#include "meta/internet/CheckInternetConnectionService.h"
#include "support/LogCapture.h"

namespace Woolvane::Testing {
namespace {

using Stacks = std::vector<std::vector<int32_t>>;

// An entry of RawLevels is itself a string of JSON, so it is parsed a second time before its
// stacks can be read. The index counts from 0, as AppFlow's level index does. GoogleTest also
// calls this while it builds the test parameters, before a fixture has been set up, so it must not
// come to rely on fixture state.
Stacks PredefinedLevel(int index) {
    // Plain auto copies the array out of the loaded document, so the levels stay valid whatever
    // happens to the object LoadJson gave.
    const auto levels = Engine::Assets::LoadJson("levels/default.json")["RawLevels"];
    return nlohmann::json::parse(levels[index].get<std::string>())["Manikins"].get<Stacks>();
}

// These texts must match the log word for word: a reworded line would no longer be found, and the
// tests would see an empty list instead of the source.
const char* const ReturnLines[] = {"Return cached level config", "Return developer level config",
                                   "Return predefined level config", "Return saved generated level config",
                                   "Return new generated level config"};

// The one "Return ..." line among those the log holds.
std::vector<std::string> ReturnLinesIn(const LogCapture& log) {
    // The result follows the order of ReturnLines, not that of the log, and a line logged twice is
    // found once. Tests compare the whole list with a list of one, which also proves that no other
    // source answered.
    std::vector<std::string> found;
    for (const char* line : ReturnLines)
        if (log.Has(Engine::LogLevel::Info, {line})) found.push_back(line);
    return found;
}

// Adds to the fixture the two things the tests below share: reading the live level as plain
// numbers and playing moves on it. Both go through the scene's generator, so a level must have
// begun before they are used.
class AppFlowTest : public AppFlowFixture {
protected:
    // The stacks run from the bottom layer to the top. The extra manikin is included as a row of
    // -1, so an expected level has to name it as well.
    static Stacks LiveStacks() { return Generator().GetCurrentManikinsAsLevelConfig().Manikins; }

    // Makes `count` legal moves on the live level, each after the last has ended.
    static void MakeMoves(int count) {
        // A failed ASSERT here returns from this helper and not from the test that called it; the
        // failure is still recorded.
        auto* module = Engine::GameObject::FindObjectOfType<ManikinsInteractionModule>();
        ASSERT_NE(module, nullptr);
        for (int made = 0; made < count; ++made) {
            // The flag stands in both loop conditions, so the search ends with the first pair that
            // moves. Pairs are tried in ascending order from 0 for each move, which makes the
            // moves repeatable for a given level.
            bool moved = false;
            const auto& manikins = Generator().Manikins();
            for (size_t from = 0; from < manikins.size() && !moved; ++from)
                for (size_t to = 0; to < manikins.size() && !moved; ++to) {
                    Manikin* a = manikins[from].Get();
                    Manikin* b = manikins[to].Get();
                    ManikinTransitionParam move;
                    // The order of these tests matters: the null checks come before the pointers
                    // are used, and the last call fills in the layer ranges and the colour that
                    // PerformTransition needs.
                    if (from == to || !a || !b || !a->CanBeSelected() || !b->CanBeSelected() ||
                        !ManikinsUtility::CalculateCanPerformTransition(*a, *b, move))
                        continue;
                    // A refused transition leaves the flag false, and the search goes on to the
                    // next pair.
                    moved = module->PerformTransition(a, b, move.FromBottomIndex, move.FromTopIndex,
                                                      move.ToBottomIndex, move.ToTopIndex, move.ToColorId, false);
                }
            ASSERT_TRUE(moved) << "no legal move left";
            // The next search reads the live stacks, so it must wait until the running transition
            // has ended.
            ASSERT_TRUE(RunUntil([module] { return module->RunningTransitionsCount() == 0; }));
        }
    }
};

// ---- where a level's configuration comes from --------------------------------------------------

struct SourceCase {
    const char* name;
    // Counts from 0. The cases use 5, which has a predefined level, and 40, which falls through to
    // the generated ones.
    int32_t levelIndex;
    const char* cachedLevel;     // "" for none
    const char* generatedLevel;  // "" for none
    // Has to be one of ReturnLines, or the comparison can never succeed.
    const char* expectedLine;
    Stacks expected;             // empty: a new generated level
    // GoogleTest finds this function by the argument's type and prints the case name in a failure,
    // in place of the raw bytes of the struct.
    friend void PrintTo(const SourceCase& c, std::ostream* os) { *os << c.name; }
};

// Covers the order saved, predefined, saved generated, newly generated. The developer's level,
// which comes before the saved one, has its own test at the end.
class AppFlowLevelSourceTest : public AppFlowTest, public ::testing::WithParamInterface<SourceCase> {};

TEST_P(AppFlowLevelSourceTest, TheFirstSourceThatHasTheLevelGivesIt) {
    const SourceCase& c = GetParam();
    // The saves are filled after the start and GetLevelConfig is called directly, so the choice of
    // source is tested without beginning a level.
    StartGame(c.levelIndex);
    Saves::CachedLevelConfig().SetValue(c.cachedLevel);
    Saves::GeneratedLevelConfig().SetValue(c.generatedLevel);
    // Created after the start, so that a line logged by the start itself cannot be counted.
    LogCapture log;
    const LevelConfig level = flow->GetLevelConfig(c.levelIndex);
    EXPECT_EQ(ReturnLinesIn(log), std::vector<std::string>{c.expectedLine});
    // A new level's stacks are not known beforehand, so its size and its stored copy are checked
    // instead.
    if (c.expected.empty()) {
        EXPECT_GE(level.Manikins.size(), 7u);  // five colours and two empty manikins at least
        EXPECT_EQ(Saves::GeneratedLevelConfig().Value(), level.ToJson());  // kept for a restart
    } else {
        EXPECT_EQ(level.Manikins, c.expected);
    }
}

// Colours 1 and 2 appear four times each, as a level that can be resumed requires. The row of -1
// is the extra manikin, already present as it would be in a level that was left.
const char* const SavedLevel = R"({"Manikins":[[1,2,0,0],[2,1,0,0],[1,2,1,2],[-1,-1,-1,-1]]})";
// Shares no colour with SavedLevel, so the returned stacks alone show which of the two was read.
const char* const GeneratedLevel = R"({"Manikins":[[3,3,4,4],[4,4,3,3],[0,0,0,0]]})";

// The cases take the sources away one by one. At index 40 with both saves filled, the stacks
// starting 1,2,0,0 must come back and not those starting 3,3,4,4; with the saved level empty the
// generated one answers, and with both empty a new one is made.
INSTANTIATE_TEST_SUITE_P(
    Cases, AppFlowLevelSourceTest,
    ::testing::Values(
        SourceCase{"SavedBeforePredefined", 5, SavedLevel, "", "Return cached level config",
                   {{1, 2, 0, 0}, {2, 1, 0, 0}, {1, 2, 1, 2}, {-1, -1, -1, -1}}},
        SourceCase{"SavedBeforeGenerated", 40, SavedLevel, GeneratedLevel, "Return cached level config",
                   {{1, 2, 0, 0}, {2, 1, 0, 0}, {1, 2, 1, 2}, {-1, -1, -1, -1}}},
        SourceCase{"Predefined", 5, "", "", "Return predefined level config", PredefinedLevel(5)},
        SourceCase{"SavedGenerated", 40, "", GeneratedLevel, "Return saved generated level config",
                   {{3, 3, 4, 4}, {4, 4, 3, 3}, {0, 0, 0, 0}}},
        SourceCase{"NewGenerated", 40, "", "", "Return new generated level config", {}}),
    [](const ::testing::TestParamInfo<SourceCase>& info) { return std::string(info.param.name); });

// A stored progress outside 0..MaxLevelIndex (an edited or damaged store) is logged and read as
// the nearer end: a negative one begins the first tutorial level, and one at the integer limit
// cannot overflow the level number.
class AppFlowStoredProgressTest : public AppFlowTest, public ::testing::WithParamInterface<std::pair<int32_t, int32_t>> {};

// The log is captured before StartGame because the warning is written while the start reads the
// stored value. The flow and the save must then agree: -5 has to read as 0 in both, so that later
// code cannot pick up the raw number from the store.
TEST_P(AppFlowStoredProgressTest, OutsideItsRangeIsClampedWhenRead) {
    const auto [stored, read] = GetParam();
    LogCapture log;
    StartGame(stored);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, {"\"Level\" of " + std::to_string(stored), "lies outside"}));
    EXPECT_EQ(flow->CurrentLevelIndex(), read);
    EXPECT_EQ(Saves::LevelComplete().Value(), read);
}

// One value for each end of the range. The integer maximum matters because the level number is the
// index plus one, which would overflow without the clamp.
INSTANTIATE_TEST_SUITE_P(Cases, AppFlowStoredProgressTest,
                         ::testing::Values(std::pair<int32_t, int32_t>{-5, 0},
                                           std::pair<int32_t, int32_t>{std::numeric_limits<int32_t>::max(),
                                                                       AppFlow::MaxLevelIndex}));

// ---- a saved level that cannot be replayed --------------------------------------------------

struct CorruptCase {
    const char* name;
    const char* level;
    // Empty where the level text itself is what gets refused; the undo cases pair a bad text with
    // the sound level FourManikins.
    std::string undo;
    // Tells the refusals apart, so a case cannot pass because the save was turned down on other
    // grounds.
    const char* reason;  // a piece of the log line
    friend void PrintTo(const CorruptCase& c, std::ostream* os) { *os << c.name; }
};

// One unreadable piece, level or undo state, discards the whole saved level. A single move that
// does not fit is treated more mildly, in AppFlowBadSavedMoveTest.
class AppFlowCorruptSaveTest : public AppFlowTest, public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(AppFlowCorruptSaveTest, IsClearedAndTheLevelBeginsAfresh) {
    const CorruptCase& c = GetParam();
    StartGame(5);
    Saves::CachedLevelConfig().SetValue(c.level);
    Saves::CachedStepRollbackState().SetValue(c.undo);
    // The counts of 7 and 1 and the layers text are planted so that leftovers would show: after
    // the fresh begin the session must count 0 transitions and the other saves must be back to
    // empty or 0.
    Saves::CachedTransitionsCount().SetValue(7);
    Saves::CachedRewardedExtraObjectClicks().SetValue(1);
    Saves::CachedLevelQuestionLayersConfig().SetValue(R"({"Manikins":[]})");
    LogCapture log;
    BeginLevel();

    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, {"cannot be resumed", c.reason})) << c.reason;
    // The line for the cached level must be missing too, so the refusal has to come before the
    // source is chosen.
    EXPECT_EQ(ReturnLinesIn(log), std::vector<std::string>{"Return predefined level config"});
    Stacks expected = PredefinedLevel(5);
    expected.push_back({-1, -1, -1, -1});  // not resumed, so the extra manikin is added
    EXPECT_EQ(LiveStacks(), expected);
    const SessionContext& context = *Session().GetSessionContext();
    EXPECT_TRUE(context.ManikinTransitionStack.empty());
    EXPECT_EQ(context.UsedRollbacksCount, 0);
    EXPECT_EQ(context.TransitionsCount, 0);
    // Clearing matters beyond this begin: text left in the store would be met again the next time
    // the level starts.
    EXPECT_EQ(Saves::CachedLevelConfig().Value(), "");
    EXPECT_EQ(Saves::CachedStepRollbackState().Value(), "");
    EXPECT_EQ(Saves::CachedLevelQuestionLayersConfig().Value(), "");
    EXPECT_EQ(Saves::CachedRewardedExtraObjectClicks().Value(), 0);
}

// A sound level: colours 1 and 2 appear four times each and no stack is finished. It has no row of
// -1, which lets a test see whether a resumed level is given an extra manikin.
const char* const FourManikins = R"({"Manikins":[[1,2,2,0],[2,1,0,0],[1,2,1,0],[0,0,0,0]]})";

// The cases fail at different depths: as JSON, in shape, in colour range, and as a level. In
// ColourSetBroken colour 1 appears twice and colour 2 three times, and colour 1 is the one
// reported. SolvedAlready has its four 1s and passes that count, but nothing is left to play.
// 1e999 is valid JSON text too large for a double, so the parser itself raises the overflow.
INSTANTIATE_TEST_SUITE_P(
    Cases, AppFlowCorruptSaveTest,
    ::testing::Values(
        CorruptCase{"LevelNotJson", "{\"Manikins\":[[1,2", "", "level"},
        CorruptCase{"StackOfThree", R"({"Manikins":[[1,2,2],[2,1,0,0]]})", "", "expected 4 layers, found 3"},
        CorruptCase{"ColourOutOfRange", R"({"Manikins":[[1,2,2,10],[2,1,0,0]]})", "", "outside -1..9"},
        CorruptCase{"NoManikins", R"({"Manikins":[]})", "", "no manikins"},
        CorruptCase{"NumberTooLarge", R"({"Manikins":[[1,2,2,1e999],[2,1,0,0]]})", "", "number overflow"},
        CorruptCase{"ColourSetBroken", R"({"Manikins":[[1,2,2,0],[2,1,0,0],[0,0,0,0]]})", "",
                    "colour 1 appears 2 times, expected 4"},
        CorruptCase{"SolvedAlready", R"({"Manikins":[[1,1,1,1],[0,0,0,0],[-1,-1,-1,-1]]})", "", "solved already"},
        CorruptCase{"UndoNumberTooLarge", FourManikins,
                    R"({"TransitionStack":[],"UsedRollbacksCount":1e999,"RewardedRollbackClicks":0})",
                    "number overflow"},
        CorruptCase{"UndoNotJson", FourManikins, "{\"TransitionStack\":", "CachedStepRollbackState"},
        CorruptCase{"UndoFieldMissing", FourManikins,
                    R"({"TransitionStack":[],"UsedRollbacksCount":1})", "RewardedRollbackClicks"}),
    [](const ::testing::TestParamInfo<CorruptCase>& info) { return std::string(info.param.name); });

// A saved move that cannot be undone on the level is left out: the level itself resumes as it
// was left, with the moves that fit.
struct BadMoveCase {
    const char* name;
    const char* move;
    const char* reason;  // a piece of the log line
    friend void PrintTo(const BadMoveCase& c, std::ostream* os) { *os << c.name; }
};

// Unlike the corrupt saves above, the undo text here is well formed and complete, and one move in
// it contradicts the level.
class AppFlowBadSavedMoveTest : public AppFlowTest, public ::testing::WithParamInterface<BadMoveCase> {};

// In FourManikins the 1 on top of manikin 2 came from manikin 1.
const char* const FittingMove =
    R"({"FromManikinIndex":1,"ToManikinIndex":2,"FromBottomIndex":2,"FromTopIndex":2,"ToBottomIndex":2,"ToTopIndex":2,"ToColorId":1,"IsRollback":false})";

TEST_P(AppFlowBadSavedMoveTest, IsLeftOutAndTheLevelResumes) {
    const BadMoveCase& c = GetParam();
    StartGame(5);
    Saves::CachedLevelConfig().SetValue(FourManikins);
    // The bad move follows a good one, so the test can tell leaving out one move from dropping the
    // whole history.
    Saves::CachedStepRollbackState().SetValue(std::string(R"({"TransitionStack":[)") + FittingMove + "," + c.move +
                                              R"(],"UsedRollbacksCount":1,"RewardedRollbackClicks":0})");
    Saves::CachedTransitionsCount().SetValue(7);
    LogCapture log;
    BeginLevel();

    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, {"Undo", "left out", c.reason})) << c.reason;
    // The two warnings exclude each other here: leaving out a move must not throw the level away.
    EXPECT_FALSE(log.Has(Engine::LogLevel::Warning, {"cannot be resumed"}));
    EXPECT_EQ(ReturnLinesIn(log), std::vector<std::string>{"Return cached level config"});
    // No row of -1 is added: a resumed level is taken exactly as saved.
    EXPECT_EQ(LiveStacks(), (Stacks{{1, 2, 2, 0}, {2, 1, 0, 0}, {1, 2, 1, 0}, {0, 0, 0, 0}}));
    // The count of moves made is saved apart from the undo stack, so it stays 7 although one move
    // is left to take back.
    EXPECT_EQ(Session().GetSessionContext()->TransitionsCount, 7);
    const StepRollbackModule* undo = ServiceLocator::TryResolve<StepRollbackModule>();
    ASSERT_NE(undo, nullptr);
    ASSERT_EQ(undo->TransitionStack().size(), 1u);
    // The good move starts at manikin 1 and the bad ones at 0 or 3, so this shows which of the two
    // was kept.
    EXPECT_EQ(undo->TransitionStack()[0]->FromManikinIndex, 1);
    EXPECT_EQ(undo->UsedRollbacksCount(), 1);
}

// Indexes run from 0 to 3 for both manikins and layers, so 4 is the first value outside either. In
// NotOnTheStacks the ranges are valid, but manikin 0 is 1,2,2,0: layer 1 is covered by the 2 on
// layer 2 and cannot be lifted off.
INSTANTIATE_TEST_SUITE_P(
    Cases, AppFlowBadSavedMoveTest,
    ::testing::Values(
        BadMoveCase{"ManikinOutOfRange",
                    R"({"FromManikinIndex":0,"ToManikinIndex":4,"FromBottomIndex":1,"FromTopIndex":1,"ToBottomIndex":2,"ToTopIndex":2,"ToColorId":2,"IsRollback":false})",
                    "manikin 4 is not one of the level's 4"},
        BadMoveCase{"LayerOutOfRange",
                    R"({"FromManikinIndex":0,"ToManikinIndex":1,"FromBottomIndex":1,"FromTopIndex":4,"ToBottomIndex":2,"ToTopIndex":2,"ToColorId":2,"IsRollback":false})",
                    "layers 1..4 are not a range"},
        BadMoveCase{"BottomAboveTop",
                    R"({"FromManikinIndex":0,"ToManikinIndex":1,"FromBottomIndex":1,"FromTopIndex":1,"ToBottomIndex":3,"ToTopIndex":2,"ToColorId":2,"IsRollback":false})",
                    "layers 3..2 are not a range"},
        BadMoveCase{"ColourOutOfThePalette",
                    R"({"FromManikinIndex":3,"ToManikinIndex":2,"FromBottomIndex":0,"FromTopIndex":0,"ToBottomIndex":3,"ToTopIndex":3,"ToColorId":42,"IsRollback":false})",
                    "colour 42 is not one of 1..9"},
        BadMoveCase{"NotOnTheStacks",
                    R"({"FromManikinIndex":3,"ToManikinIndex":0,"FromBottomIndex":0,"FromTopIndex":0,"ToBottomIndex":1,"ToTopIndex":1,"ToColorId":2,"IsRollback":false})",
                    "manikin 0 layers 1..1 have colour above them"}),
    [](const ::testing::TestParamInfo<BadMoveCase>& info) { return std::string(info.param.name); });

// ---- leaving a level and coming back ---------------------------------------------------------

struct ResumeCase {
    const char* name;
    int32_t levelIndex;
    // Index 9 is level number 10, a multiple of five, so it hides layers in this mode.
    bool questionMode;  // the remote "new_mode" is "question": every fifth level hides layers
    friend void PrintTo(const ResumeCase& c, std::ostream* os) { *os << c.name; }
};

// Takes a snapshot of a played level, leaves it, begins it again and compares the two, for a plain
// level and for one with hidden layers.
class AppFlowResumeTest : public AppFlowTest, public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(AppFlowResumeTest, ALeftLevelComesBackAsItWasLeft) {
    const ResumeCase& c = GetParam();
    // The file is written before StartGame so that the setting is in place when the game comes up.
    // The temporary stream closes at the end of its statement, which puts the text on disk by
    // then.
    if (c.questionMode) {
        std::filesystem::create_directories(Engine::Files::DataDir() + "/platform");
        std::ofstream(Engine::Files::DataDir() + "/platform/firebase-remote-config.json") << R"({"new_mode":"question"})";
    }
    StartGame(c.levelIndex);
    BeginLevel();
    MakeMoves(3);
    // The third move is taken back: two moves stay on the undo stack, one unit of stock is spent.
    auto* undo = ServiceLocator::TryResolve<StepRollbackModule>();
    ASSERT_NE(undo, nullptr);
    undo->TryPerformRollback();
    auto* interaction = Engine::GameObject::FindObjectOfType<ManikinsInteractionModule>();
    // The rollback is a transition as well; the stacks and positions are read once it has ended.
    ASSERT_TRUE(RunUntil([interaction] { return interaction->RunningTransitionsCount() == 0; }));
    ASSERT_EQ(undo->TransitionStack().size(), 2u);
    // Kept as JSON and not as a pointer, so that the comparison after the exit does not depend on
    // objects of the session being left.
    nlohmann::ordered_json secondMove;
    undo->TransitionStack()[1]->ToJson(secondMove);
    // Set by hand so that the exit has a value other than 0 to save; a count lost on the way would
    // otherwise look the same as one restored.
    Session().GetSessionContext()->RewardedExtraObjectClicks = 1;

    // Holds plain copies, because the exit empties the generator and handles to its manikins would
    // be of no use afterwards.
    struct Seen {
        Stacks stacks;
        std::vector<std::vector<int32_t>> hidden;
        std::vector<Engine::Vector3> positions;
    };
    const auto see = [] {
        Seen seen;
        seen.stacks = LiveStacks();
        for (const auto& handle : Generator().Manikins()) {
            seen.hidden.push_back(handle->QuestionLayerIndexes());
            seen.positions.push_back(handle->GetTransform().Position());
        }
        return seen;
    };
    const Seen left = see();
    const int32_t layout = Saves::CachedLevelGridLayoutIndex().Value();
    // Without this check the comparison of hidden layers could pass with nothing hidden on either
    // side.
    if (c.questionMode) {
        bool anyHidden = false;
        for (const auto& hidden : left.hidden) anyHidden |= !hidden.empty();
        EXPECT_TRUE(anyHidden) << "the level hides no layer";
    }

    // Cleared so that the list holds what the exit opens and nothing from the start.
    events.clear();
    flow->ExitGameplay();
    EXPECT_EQ(events, std::vector<std::string>{"MainPanel"});
    EXPECT_FALSE(Session().HasActiveSession());
    EXPECT_TRUE(Generator().Manikins().empty());
    // Leaving is not finishing: the level can be resumed, so no completion event may be sent yet.
    EXPECT_TRUE(analytics.Find("level_completed") == nullptr);

    LogCapture log;
    BeginLevel();
    EXPECT_EQ(ReturnLinesIn(log), std::vector<std::string>{"Return cached level config"});
    const Seen back = see();
    EXPECT_EQ(back.stacks, left.stacks);  // the extra manikin once, at the end
    EXPECT_EQ(back.stacks.back(), (std::vector<int32_t>{-1, -1, -1, -1}));
    EXPECT_EQ(back.hidden, left.hidden);
    ASSERT_EQ(back.positions.size(), left.positions.size());
    // Positions are floats worked out again for the new objects, so they are compared within a
    // small tolerance and not for equality.
    for (size_t i = 0; i < back.positions.size(); ++i) {
        EXPECT_NEAR(back.positions[i].x, left.positions[i].x, 1e-4f) << i;
        EXPECT_NEAR(back.positions[i].y, left.positions[i].y, 1e-4f) << i;
    }
    EXPECT_EQ(Saves::CachedLevelGridLayoutIndex().Value(), layout);
    const SessionContext& context = *Session().GetSessionContext();
    // Taking a move back does not lower this count: three moves were made and one undone, which
    // gives 3 here and 2 on the undo stack.
    EXPECT_EQ(context.TransitionsCount, 3);
    EXPECT_EQ(context.RewardedExtraObjectClicks, 1);
    EXPECT_EQ(context.LevelIndex, c.levelIndex);
    EXPECT_EQ(context.UsedRollbacksCount, 1);
    ASSERT_EQ(context.ManikinTransitionStack.size(), 2u);
    EXPECT_EQ(StepRollbackModule::CurrentRollbacksCount(), 4);
    // The resumed undo stack takes back the second move as it was made.
    undo = ServiceLocator::TryResolve<StepRollbackModule>();
    ASSERT_NE(undo, nullptr);
    ASSERT_EQ(undo->TransitionStack().size(), 2u);
    nlohmann::ordered_json resumedMove;
    undo->TransitionStack()[1]->ToJson(resumedMove);
    EXPECT_EQ(resumedMove, secondMove);
}

INSTANTIATE_TEST_SUITE_P(Cases, AppFlowResumeTest,
                         ::testing::Values(ResumeCase{"LevelSix", 5, false}, ResumeCase{"HiddenLayersLevelTen", 9, true}),
                         [](const ::testing::TestParamInfo<ResumeCase>& info) { return std::string(info.param.name); });

TEST_F(AppFlowTest, TheSceneLoadsTheCameraReferenceAndTheConnectivityCheckReadyAfterTheStart) {
    StartGame(3);
    // The service is registered by its interface; the cast shows that the scene supplied this
    // class and gives access to its camera.
    auto* camera = dynamic_cast<CameraMainReference*>(ServiceLocator::Resolve<ICameraMainReference>());
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(camera->MainCamera(), nullptr);
    EXPECT_EQ(camera->MainCamera()->GetGameObject()->Path(), "Main/Main Camera");
    EXPECT_TRUE(ServiceLocator::Resolve<CheckInternetConnectionService>()->IsServiceReady());
}

TEST_F(AppFlowTest, TheSavedUndoHistoryComesBackIntoTheSession) {
    StartGame(5);
    const Stacks level = PredefinedLevel(5);
    // Seven rows, the last being the extra manikin. Colours 1, 3, 8 and 9 appear four times each,
    // so the level passes the checks made before resuming.
    Saves::CachedLevelConfig().SetValue(R"({"Manikins":[[8,9,9,8],[3,8,8,3],[1,3,3,1],[9,1,9,1],[0,0,0,0],[0,0,0,0],[-1,-1,-1,-1]]})");
    auto move = std::make_shared<Gameplay::GpMessageManikinTransitionStarted>();
    *move = {.FromManikinIndex = 3, .ToManikinIndex = 4, .FromBottomIndex = 3, .FromTopIndex = 3,
             .ToBottomIndex = 0, .ToTopIndex = 0, .ToColorId = 1, .IsRollback = false};
    // Written by StepRollbackState's own ToJson, so the test covers the way from the writer to the
    // session and would notice a field name that differs between writing and reading.
    Saves::CachedStepRollbackState().SetValue(
        StepRollbackState{.TransitionStack = {move}, .UsedRollbacksCount = 2, .RewardedRollbackClicks = 1}.ToJson());
    BeginLevel();
    const SessionContext& context = *Session().GetSessionContext();
    ASSERT_EQ(context.ManikinTransitionStack.size(), 1u);
    EXPECT_EQ(context.ManikinTransitionStack[0]->FromManikinIndex, 3);
    EXPECT_EQ(context.ManikinTransitionStack[0]->ToTopIndex, 0);
    EXPECT_EQ(context.UsedRollbacksCount, 2);
    EXPECT_EQ(context.RewardedRollbackClicks, 1);
    // The save already ends with the extra manikin, so the count is the predefined level's plus
    // one; adding another on resume would give plus two.
    EXPECT_EQ(LiveStacks().size(), level.size() + 1);  // no second extra manikin
}

TEST_F(AppFlowTest, TutorialLevelsAreNeverSaved) {
    StartGame(1);
    // No BeginLevel here: a tutorial level begins by itself after the start, so the test waits for
    // its session. The move then gives the exit some progress it could have saved.
    ASSERT_TRUE(RunUntil([] { return Session().HasActiveSession(); }));
    MakeMoves(1);
    flow->ExitGameplay();
    EXPECT_FALSE(Saves::HasCachedLevelConfig());
}

// ---- what each way out of a level ends it with --------------------------------------------

struct EndCase {
    const char* name;
    // Receives the running flow. The win ignores it and sends the message that a completed level
    // sends.
    std::function<void(AppFlow&)> leave;
    bool isWin;
    bool isSkip;
    // Compared in order and in full, so an additional event fails the case as a missing one does.
    std::vector<std::string> analytics;  // after the level's start
    // The number of entries in the event's data object: 5 on a restart, 7 on a win, which adds the
    // coins and the knit ball steps.
    size_t levelEventParams;             // 0: no level-completion event
    bool savedStateKept;
    bool levelStateReset;                // the generated level, the layout and the extra layers
    // The level index after leaving, which starts at 5: a skip and a win move it to 6, an exit and
    // a restart leave it.
    int32_t progressAfter;
    bool nextLevelBegins;                // the same or the next level begins at once
    friend void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }
};

// Runs one check over the four ways out, with the differences held in the case, so a new way out
// needs a new EndCase and no new test body.
class AppFlowEndSessionTest : public AppFlowTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(AppFlowEndSessionTest, EndsTheSessionWithItsFlags) {
    const EndCase& c = GetParam();
    Saves::SkippedLevelsCount().SetValue(2);
    StartGame(5);
    BeginLevel();
    MakeMoves(1);
    // The saves are filled once the level is running, each with something other than its empty
    // value, so that keeping and clearing can be told apart afterwards.
    Saves::GeneratedLevelConfig().SetValue(GeneratedLevel);
    Saves::ExtraManikinAcquiredLayersCount().SetValue(2);
    Saves::CachedLevelConfig().SetValue(Generator().GetCurrentManikinsAsLevelConfig().ToJson());
    std::vector<AppMessages::MessageGameplaySessionEnded> ended;
    std::vector<std::string> order;
    auto onEnded = MessageDelegate<AppMessages::MessageGameplaySessionEnded>::Bind(
        this, [&](const AppMessages::MessageGameplaySessionEnded& m) { ended.push_back(m); });
    auto onRestart = MessageDelegate<AppMessages::MessageGameplaySessionRestart>::Bind(
        this, [&](const AppMessages::MessageGameplaySessionRestart&) {
            // The next level's begin has started (its start event is out), its session not yet.
            order.push_back(std::string(analytics.Find("level_start") ? "begun" : "not begun") +
                            (Session().HasActiveSession() ? ", session" : ", no session"));
        });
    MessageExt::RegisterHandler<AppMessages::MessageGameplaySessionEnded>(this, onEnded);
    MessageExt::RegisterHandler<AppMessages::MessageGameplaySessionRestart>(this, onRestart);
    // The first begin has sent its own level_start. Dropping it here means that one found by the
    // restart handler can only come from the new begin.
    analytics.sent.clear();

    c.leave(*flow);
    // The result is not checked here, since a wait that runs out shows in the checks below. The
    // frames after it give a second end message time to arrive, and the count of 1 would then
    // fail.
    RunUntil([&] { return !ended.empty() && (!c.nextLevelBegins || Session().HasActiveSession()); });
    RunFrames(2);

    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0].IsWin, c.isWin);
    EXPECT_EQ(ended[0].IsSkip, c.isSkip);
    std::vector<std::string> names = analytics.Names();
    // Removed because a restart and a skip begin a level again, and its start event is not part of
    // how the old one ended.
    std::erase(names, "level_start");
    EXPECT_EQ(names, c.analytics);
    if (c.levelEventParams) {
        const auto* event = analytics.Find("level_completed");
        ASSERT_NE(event, nullptr);
        // Events carry the level number, index 5 plus one, once as a number and once as text.
        EXPECT_EQ(event->params["level"], 6);
        EXPECT_EQ(event->params["level_id"], "6");
        EXPECT_EQ(event->params["completed"], c.isWin);
        EXPECT_EQ(event->params["data"].size(), c.levelEventParams);
        EXPECT_EQ(event->params["data"]["steps_count"], 1);
        if (c.isWin) {
            EXPECT_EQ(event->params["data"]["coins_amount"], 5);
            // Six levels completed, two of them skipped: the prize of level number 4 is paid.
            EXPECT_EQ(event->params["data"]["steps_to_knit_ball"], 5);
        }
    }
    // The list of names has already settled whether this event was sent, so here just its contents
    // are checked.
    if (const auto* hints = analytics.Find(c.isWin ? "hints_win" : "hints_fail")) {
        EXPECT_EQ(hints->params["level_number"], 6);
    }
    if (const auto* restart = analytics.Find("level_restart")) {
        EXPECT_EQ(restart->params, nlohmann::ordered_json({{"level_number", 6}, {"result", "restart"}}));
    }
    EXPECT_EQ(Saves::HasCachedLevelConfig(), c.savedStateKept);
    // A restart keeps the generated level so that the same one can be played again; a skip and a
    // win clear it, or the next generated level would repeat it.
    EXPECT_EQ(Saves::GeneratedLevelConfig().Value().empty(), c.levelStateReset);
    EXPECT_EQ(Saves::ExtraManikinAcquiredLayersCount().Value(), c.levelStateReset ? 0 : 2);
    EXPECT_EQ(Saves::LevelComplete().Value(), c.progressAfter);
    EXPECT_EQ(flow->CurrentLevelIndex(), c.progressAfter);
    if (c.nextLevelBegins) {
        EXPECT_TRUE(Session().HasActiveSession());
        EXPECT_EQ(Session().GetSessionContext()->LevelIndex, c.progressAfter);
        // One move was made before leaving, so 0 proves that the session is a new one.
        EXPECT_EQ(Session().GetSessionContext()->TransitionsCount, 0);
    }
    if (std::string(c.name) == "Restart") {
        EXPECT_EQ(order, std::vector<std::string>{"begun, no session"});
    }
    // The handlers write to local variables of this test, so they must be gone before it returns.
    // Removal takes the same owner and delegate as registration.
    MessageExt::UnRegisterHandler<AppMessages::MessageGameplaySessionEnded>(this, onEnded);
    MessageExt::UnRegisterHandler<AppMessages::MessageGameplaySessionRestart>(this, onRestart);
}

// Exit keeps the save and sends nothing. Restart drops the save, reports the attempt and begins
// index 5 again. Skip goes to index 6 without reporting a completion. Win also reaches 6 but waits
// for the player before the next level begins.
INSTANTIATE_TEST_SUITE_P(
    Cases, AppFlowEndSessionTest,
    ::testing::Values(
        EndCase{"Exit", [](AppFlow& f) { f.ExitGameplay(); }, false, false, {}, 0, true, false, 5, false},
        EndCase{"Restart", [](AppFlow& f) { f.RestartGameplay(); }, false, false,
                {"hints_fail", "level_completed", "level_restart"}, 5, false, false, 5, true},
        EndCase{"Skip", [](AppFlow& f) { f.SkipLevel(); }, false, true, {}, 0, false, true, 6, true},
        EndCase{"Win",
                [](AppFlow&) { MessageExt::DispatchMessage(nullptr, Gameplay::GpMessageLevelCompleted{}); },
                true, false, {"hints_win", "level_completed"}, 7, false, true, 6, false}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

// ---- a developer's level --------------------------------------------------------------------

TEST_F(AppFlowTest, ADevelopersLevelBeginsAtOnceInPlaceOfTheLevelOfItsIndex) {
    // The choice must win over two things set against it: a stored progress of 3 and a saved
    // level. Index 7 replaces the progress, and the stacks replace both the save and the
    // predefined level of that index.
    LevelChoice choice;
    choice.levelIndex = 7;
    choice.stacks = LevelConfig{{{1, 2, 1, 2}, {2, 1, 2, 1}, {0, 0, 0, 0}}};
    Saves::CachedLevelConfig().SetValue(SavedLevel);
    // Captured before the start, because the level begins during it and its source is logged then.
    LogCapture log;
    StartGame(3, choice);
    ASSERT_TRUE(RunUntil([] { return Session().HasActiveSession(); }));
    EXPECT_FALSE(Contains("MainPanel"));
    EXPECT_EQ(Saves::LevelComplete().Value(), 7);
    EXPECT_EQ(ReturnLinesIn(log), std::vector<std::string>{"Return developer level config"});
    EXPECT_EQ(LiveStacks(), (Stacks{{1, 2, 1, 2}, {2, 1, 2, 1}, {0, 0, 0, 0}, {-1, -1, -1, -1}}));

    // The same stacks on a restart; the next level is the game's own.
    flow->RestartGameplay();
    // A frame passes first, so that the wait is for the new session and is not met at once by the
    // one being left.
    RunFrames(1);
    ASSERT_TRUE(RunUntil([] { return Session().HasActiveSession(); }));
    EXPECT_EQ(LiveStacks().front(), (std::vector<int32_t>{1, 2, 1, 2}));
    flow->SkipLevel();
    RunFrames(1);
    ASSERT_TRUE(RunUntil([] { return Session().HasActiveSession(); }));
    // The skip goes from index 7 to 8, where the developer's stacks no longer apply. The extra
    // manikin is appended because this level begins afresh.
    Stacks next = PredefinedLevel(8);
    next.push_back({-1, -1, -1, -1});
    EXPECT_EQ(LiveStacks(), next);
}

}  // namespace
}  // namespace Woolvane::Testing
