/*
 * Checks that messages sent over the bus end up in a JSON Lines trace while the trace is open, one
 * object per message with frame, time, type and fields. The fixture points a path into the test's
 * data folder; a test opens the trace there, dispatches, closes it and then reads the file back
 * line by line. Catalogue turns a list of message types into a compile-time loop, so one test can
 * push the whole list through MessageManager. The remaining tests cover the closed state and a
 * path that cannot be opened.
 */
#include "framework/MessageTrace.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/FrameLoop.h"
#include "framework/MessageExt.h"
#include "framework/Messages.h"
#include "support/GameTest.h"

namespace Woolvane {
namespace {

class MessageTraceTest : public Testing::GameTest {
protected:
    // The base fixture is set up first, because _path is built from the _dir inherited from it.
    void SetUp() override {
        GameTest::SetUp();
        _path = _dir / "messages.jsonl";
    }

    // Reads the file afresh on each call. A file that is missing or cannot be opened gives an
    // empty list, so the size assertions in the tests catch it before an element is indexed.
    std::vector<std::string> Lines() const {
        std::ifstream in(_path);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    std::string _path;
};

// Sends four messages of different shape: vectors of floats, a record passed by shared pointer, a
// message without fields and one holding an enum. Two frames run first, so the expected frame
// number is 2 and the time is 2/60, about 0.0333 s.
TEST_F(MessageTraceTest, EveryDispatchedMessageBecomesOneJsonLine) {
    ASSERT_TRUE(MessageTrace::Open(_path));
    Engine::FrameLoop::RunFrame();
    Engine::FrameLoop::RunFrame();

    // Traced whether or not anything handles it.
    MessageExt::DispatchMessage(this, Gameplay::GpMessageInputDrag{{10.f, 20.5f}, {0.25f, -0.5f}});
    // This message travels as a shared pointer, yet its fields must be traced from the pointed-to
    // record just as for a message passed by value.
    auto move = std::make_shared<Gameplay::GpMessageManikinTransitionStarted>(
        Gameplay::GpMessageManikinTransitionStarted{1, 2, 3, 3, 0, 0, 7, true});
    MessageExt::DispatchMessage(this, move);
    MessageExt::DispatchMessage(this, Modules::Store::MessageStoreClosed{});
    MessageExt::DispatchMessage(this, UIMessages::MessageUIChallengeLoseNextActionSelected{
                                          UIMessages::UIChallengeLoseActionToSelectType::ContinueWithBonus});
    // The trace is closed before the file is read, so the check does not depend on when written
    // lines reach the disk.
    MessageTrace::Close();

    std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 4u);
    // rfind with position 0 matches only at the start of the line. This pins the order of the keys
    // and the absence of spaces, which the comparisons on parsed JSON below cannot see.
    EXPECT_EQ(lines[0].rfind("{\"frame\":2,\"time\":", 0), 0u) << lines[0];

    auto drag = nlohmann::json::parse(lines[0]);
    EXPECT_EQ(drag["frame"], 2);
    EXPECT_NEAR(drag["time"].get<double>(), 2.0 / 60.0, 1e-9);
    EXPECT_EQ(drag["type"], "GpMessageInputDrag");
    // The four numbers are exact in binary floating point, so they can be compared without a
    // tolerance, and the JSON library treats 10 and 10.0 as equal.
    EXPECT_EQ(drag["fields"],
              nlohmann::json::parse(R"({"inputPosition":[10,20.5],"normalizedDeltaInput":[0.25,-0.5]})"));

    auto started = nlohmann::json::parse(lines[1]);
    EXPECT_EQ(started["type"], "GpMessageManikinTransitionStarted");
    EXPECT_EQ(started["fields"], nlohmann::json::parse(R"({"FromManikinIndex":1,"ToManikinIndex":2,
        "FromBottomIndex":3,"FromTopIndex":3,"ToBottomIndex":0,"ToTopIndex":0,"ToColorId":7,"IsRollback":true})"));

    // A message without members still carries a fields object, an empty one rather than null or a
    // missing key.
    auto closed = nlohmann::json::parse(lines[2]);
    EXPECT_EQ(closed["type"], "MessageStoreClosed");
    EXPECT_EQ(closed["fields"], nlohmann::json::object());

    // The enum value is expected as the name of its enumerator, not as its number.
    auto lose = nlohmann::json::parse(lines[3]);
    EXPECT_EQ(lose["fields"]["SelectedActionType"], "ContinueWithBonus");
}

// A compile-time list of message types. DispatchEach folds over the comma operator, so one default
// message per type goes out in the order of the list.
template <class... M>
struct Catalogue {
    static constexpr size_t Count = sizeof...(M);
    static void DispatchEach() {
        (Dispatch<M>(), ...);
    }
    template <class T>
    static void Dispatch() {
        // The bus carries some types by shared pointer and others by value. The choice has to be
        // made at compile time, since the branch not taken need not compile for the given T.
        if constexpr (IsReferenceRecord<T>) {
            MessageManager<T>::Dispatch(std::make_shared<T>());
        } else {
            MessageManager<T>::Dispatch(T{});
        }
    }
};

using namespace Gameplay;
using namespace AppMessages;
using namespace UIMessages;
using namespace MetaKnit;
using AllMessages = Catalogue<
    GpMessageInputDown, GpMessageInputDrag, GpMessageInputUp, GpMessageManikinSelected,
    GpMessageManikinTransitionStarted, GpMessageManikinTransitionEnded, GpMessageResultTrackingHasAnalyzedTransition,
    GpMessageAllManikinsCompleted, GpMessageLevelCompleted, GpMessageLevelChallengeCompleted,
    GpMessageLevelChallengeFailed, GpMessageChallengeMovesUpdated, GpMessageChallengeTimeUpdated,
    GpMessageKeyChestFound, GpMessageRollbacksStateUpdated, GpMessageRollbackPerformed,
    GpMessageManikinUpdatedLockedExtraLayers, GpMessageDebugForceCompleteLevel, GpMessageForceNoMoves,
    MessageAppStarted, MessageFirebaseRemoteConfigReceived, MessageDebugFirebaseConfigUpdated,
    MessageGameplayLevelConfigReceived, MessageGameplaySessionEnded, MessageGameplaySessionRestart,
    MessageManikinPrefabWillBeReleased, MessageManikinsGenerated, MessageVideoAdsShownInterstitialSuccessfully,
    MessageUIWinPanelIsReadyToBeClosed, MessageUIWinLeaderboardPanelIsReadyToBeClosed,
    MessageUIKeyChestPanelIsReadyToBeClosed, MessageUIPausePopupClickedContinue,
    MessageUIChallengeLoseNextActionSelected, MetaMessageEnterMode, MetaMessageDrawLoopStarted,
    MetaMessageCachedRopesCountUpdated, MetaMessageSuitFillAmountUpdated,
    ColorScheme::MessageColorSchemeShowCarouselBackground, ExtraManikin::MessageExtraManikinLayersAcquired,
    ExtraManikin::MessageExtraManikinUseCountUpdated, InternetConnection::MessageInternetConnectionCheckCompleted,
    Localization::MessageLanguageChanged, NewChallenges::MessageDebugNewChallengesUpdated,
    SkipLevel::MessageSkipLevelIsEnabled, Modules::Store::MessageStoreOpened, Modules::Store::MessageStoreClosed,
    MessageDebugMetaSuitUpdateFillAmount>;

// Every message type of the game goes through the bus and the trace under its own name.
TEST_F(MessageTraceTest, EveryCatalogueTypeIsTracedUnderItsName) {
    // Adding a type to the list or removing one stops the build here until the number is changed
    // too.
    static_assert(AllMessages::Count == 47);
    ASSERT_TRUE(MessageTrace::Open(_path));
    AllMessages::DispatchEach();
    MessageTrace::Close();

    std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), AllMessages::Count);
    std::set<std::string> names;
    for (const std::string& line : lines) {
        auto entry = nlohmann::json::parse(line);
        std::string type = entry["type"];
        // The prefixes also rule out qualified names: a type written as
        // "Modules::Store::MessageStoreOpened" would start with "Modules" and fail.
        EXPECT_TRUE(type.starts_with("GpMessage") || type.starts_with("MetaMessage") || type.starts_with("Message"))
            << type;
        EXPECT_TRUE(entry["fields"].is_object()) << line;
        names.insert(type);
    }
    // Two types traced under the same name would collapse in the set and leave it smaller than the
    // list.
    EXPECT_EQ(names.size(), AllMessages::Count);
}

TEST_F(MessageTraceTest, NothingIsWrittenOnceClosed) {
    ASSERT_TRUE(MessageTrace::Open(_path));
    MessageExt::DispatchMessage(this, AppMessages::MessageGameplaySessionEnded{true, false});
    MessageTrace::Close();
    EXPECT_FALSE(MessageTrace::IsOpen());
    // The flags are the reverse of the first message, so the single remaining line can be told to
    // be the one sent before Close.
    MessageExt::DispatchMessage(this, AppMessages::MessageGameplaySessionEnded{false, true});

    std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(lines[0])["fields"], nlohmann::json::parse(R"({"IsWin":true,"IsSkip":false})"));
}

TEST_F(MessageTraceTest, AFileThatCannotBeOpenedIsReportedAndDispatchGoesOn) {
    // The folder "missing" is not created by the test, so the file cannot be created in it.
    EXPECT_FALSE(MessageTrace::Open(_dir / "missing/trace.jsonl"));
    EXPECT_FALSE(MessageTrace::IsOpen());
    int calls = 0;
    MessageManager<Localization::MessageLanguageChanged>::Register(
        MessageDelegate<Localization::MessageLanguageChanged>::Bind(&calls, [&calls](const auto&) { ++calls; }));
    MessageExt::DispatchMessage(this, Localization::MessageLanguageChanged{3});
    // The handler refers to the local counter, and registrations are held per message type outside
    // the test, so it is dropped before the counter goes out of scope.
    MessageManager<Localization::MessageLanguageChanged>::Reset();
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace Woolvane
