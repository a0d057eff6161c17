// The knitting mode on a small suit (3 loops, then 2): a loop spends its ropes as it starts and
// sends the rope and fill messages; a complete suit is switched and stored; the last suit closes
// the mode on the main panel. A finger lifted during the switch stores nothing, an empty coil
// ends knitting at the first step, and the forced flow after a level follows the remote switch,
// the coil and the forced-entry tutorial.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "meta/metaknit/MetaSuit.h"
#include "sdk/events/VeltricsEvents.h"
#include "meta/MetaKnitFixture.h"
#include "support/LogCapture.h"

namespace Woolvane::Testing {
namespace {

using MetaKnit::MetaMessageCachedRopesCountUpdated;
using MetaKnit::MetaMessageSuitFillAmountUpdated;

class MetaKnitServiceTest : public MetaKnitFixture {
protected:
    bool Contains(const std::string& call) const {
        return std::find(recorder.calls.begin(), recorder.calls.end(), call) != recorder.calls.end();
    }
    // Frames until the suit index moves (the switch has begun); false after 5 s.
    bool RunUntilSuitSwitches() {
        const int suit = Saves::MetaSuit().Value();
        for (int i = 0; i < 300; ++i) {
            RunFrames(1);
            if (Saves::MetaSuit().Value() != suit) return true;
        }
        return false;
    }
    std::vector<const RecordingVeltrics::Sent*> Sent(const std::string& name) const {
        std::vector<const RecordingVeltrics::Sent*> found;
        for (const auto& sent : veltrics->sent)
            if (sent.name == name) found.push_back(&sent);
        return found;
    }
};

TEST_F(MetaKnitServiceTest, EachLoopSpendsItsRopesAndTheLastSuitClosesOnTheMainPanel) {
    VeltricsEvents::SetSources({{}, [](int32_t index) -> std::optional<std::string> {
                                    if (index == 0) return "Tiny";
                                    return std::nullopt;
                                }});
    Saves::CurrencyRopes().SetValue(10);
    MetaKnitService* service = BuildService({SmallSuit("Tiny")});
    service->EnterMode();
    RunFrames(1);
    ASSERT_EQ(CurrentPanel(), ToNumber(PanelId::MetaKnitPanel));
    ASSERT_NE(service->CurrentSuit(), nullptr);
    ASSERT_EQ(service->CurrentSuit()->TotalFillAmount(), 5);
    MessageLog<MetaMessageCachedRopesCountUpdated> ropes;
    MessageLog<MetaMessageSuitFillAmountUpdated> fills;
    recorder.calls.clear();

    service->KnitStart();
    ASSERT_TRUE(RunUntilSuitSwitches());
    ASSERT_EQ(ropes.messages.size(), 5u);
    ASSERT_EQ(fills.messages.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        const auto& rope = ropes.messages[static_cast<size_t>(i)];
        EXPECT_EQ(rope.RopesCountOld, 10 - i) << i;
        EXPECT_EQ(rope.RopesCountNew, 9 - i) << i;
        EXPECT_FLOAT_EQ(rope.LoopTime, LoopTime) << i;
        EXPECT_EQ(fills.messages[static_cast<size_t>(i)].CurrentFillAmount, i + 1) << i;
        EXPECT_EQ(fills.messages[static_cast<size_t>(i)].TotalFillAmount, 5) << i;
    }
    // The switch stores the result and moves on to the next suit at once.
    EXPECT_EQ(Saves::CurrencyRopes().Value(), 5);
    EXPECT_EQ(Saves::MetaSuit().Value(), 1);
    EXPECT_EQ(Saves::MetaSuitFillAmount().Value(), 0);
    EXPECT_EQ(CurrentPanel(), ToNumber(PanelId::EmptyPanel));

    RunSeconds(2.f);
    EXPECT_FALSE(service->IsInMode());
    EXPECT_EQ(service->CurrentSuit(), nullptr);
    EXPECT_EQ(CurrentPanel(), ToNumber(PanelId::MainPanel));
    EXPECT_FALSE(service->HasSuit());
    EXPECT_EQ(service->GetCurrentSuitFillPercentAsInt(), 0);

    for (const char* call : {"press_knit_button", "sound ROPE on", "vibration 0 on", "sound ROPE off", "vibration 0 off",
                             "complete_thing 0", "once COMPLETELY_COLLECTED_ITEM", "vibrate 3"})
        EXPECT_TRUE(Contains(call)) << call;
    ASSERT_EQ(Sent("meta_knit_start").size(), 1u);
    ASSERT_EQ(Sent("meta_knit_end").size(), 1u);
    EXPECT_EQ(Sent("meta_knit_end")[0]->params["steps_available"], 10);
    EXPECT_EQ(Sent("meta_knit_end")[0]->params["steps_done"], 5);
    ASSERT_EQ(Sent("meta_new_object").size(), 1u);
    EXPECT_EQ(Sent("meta_new_object")[0]->params["object_old_id"], "Tiny");
    EXPECT_EQ(Sent("meta_new_object")[0]->params["object_new_id"], "none");
}

TEST_F(MetaKnitServiceTest, AFingerLiftedDuringTheSwitchStoresNothingOnTheNextSuit) {
    Saves::CurrencyRopes().SetValue(10);
    MetaKnitService* service = BuildService({SmallSuit("First"), SmallSuit("Second")});
    service->EnterMode();
    service->KnitStart();
    ASSERT_TRUE(RunUntilSuitSwitches());
    const size_t endEvents = Sent("meta_knit_end").size();

    service->KnitEnd();  // the finger comes off the coil while the finished suit plays
    EXPECT_EQ(Saves::MetaSuitFillAmount().Value(), 0);
    EXPECT_EQ(Saves::CurrencyRopes().Value(), 5);
    EXPECT_EQ(Sent("meta_knit_end").size(), endEvents);

    RunSeconds(2.f);
    ASSERT_TRUE(service->IsInMode());
    ASSERT_NE(service->CurrentSuit(), nullptr);
    EXPECT_EQ(CurrentPanel(), ToNumber(PanelId::MetaKnitPanel));
    EXPECT_EQ(service->CurrentSuit()->CurrentSegmentIndex(), 0);
    EXPECT_EQ(Saves::MetaSuitFillAmount().Value(), 0);

    // The next press knits the new suit from its first loop.
    MessageLog<MetaMessageSuitFillAmountUpdated> fills;
    service->KnitStart();
    RunFrames(2);
    service->KnitEnd();
    ASSERT_EQ(fills.messages.size(), 1u);
    EXPECT_EQ(fills.messages[0].CurrentFillAmount, 1);
    EXPECT_EQ(Saves::MetaSuitFillAmount().Value(), 1);
    EXPECT_EQ(Saves::CurrencyRopes().Value(), 4);
}

TEST_F(MetaKnitServiceTest, AnEmptyCoilEndsKnittingAtTheFirstStepCountingFromItsOwnBalance) {
    Saves::CurrencyRopes().SetValue(3);
    MetaKnitService* service = BuildService({SmallSuit("Tiny")});
    service->EnterMode();
    service->KnitStart();
    RunSeconds(1.f);  // three loops empty the coil; knitting ends by itself
    ASSERT_FALSE(service->IsKnitting());
    EXPECT_EQ(Saves::CurrencyRopes().Value(), 0);
    EXPECT_EQ(Saves::MetaSuitFillAmount().Value(), 3);
    veltrics->sent.clear();
    recorder.calls.clear();

    MessageLog<MetaMessageCachedRopesCountUpdated> ropes;
    service->KnitStart();
    RunFrames(3);
    EXPECT_FALSE(service->IsKnitting());
    EXPECT_TRUE(ropes.messages.empty());
    EXPECT_EQ(Saves::MetaSuitFillAmount().Value(), 3);
    EXPECT_EQ(recorder.calls,
              (std::vector<std::string>{"sound ROPE on", "vibration 0 on", "sound ROPE off", "vibration 0 off"}));
    ASSERT_EQ(veltrics->Names(), std::vector<std::string>{"meta_knit_end"});
    EXPECT_EQ(veltrics->sent[0].params["steps_available"], 0);
    EXPECT_EQ(veltrics->sent[0].params["steps_done"], 0);
}

TEST_F(MetaKnitServiceTest, LosingFocusOrLeavingTheModeEndsKnittingAndKeepsItsLoops) {
    struct Case {
        const char* what;
        std::function<void(MetaKnitService&)> interrupt;
        PanelId panel;
    };
    const Case cases[] = {
        {"focus lost", [](MetaKnitService& s) { s.OnApplicationFocus(false); }, PanelId::MetaKnitPanel},
        {"the mode left", [](MetaKnitService& s) { s.ExitMode(true); }, PanelId::MainPanel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        Saves::CurrencyRopes().SetValue(10);
        Saves::MetaSuitFillAmount().SetValue(0);  // the data folder outlives the reset
        MetaKnitService* service = BuildService({SmallSuit("Tiny")});
        service->EnterMode();
        MessageLog<MetaMessageSuitFillAmountUpdated> fills;
        service->KnitStart();
        while (fills.messages.size() < 2) RunFrames(1);
        c.interrupt(*service);
        EXPECT_FALSE(service->IsKnitting());
        EXPECT_EQ(Saves::MetaSuitFillAmount().Value(), 2);
        EXPECT_EQ(Saves::CurrencyRopes().Value(), 8);
        EXPECT_EQ(recorder.calls.back(), "vibration 0 off");
        RunSeconds(0.5f);
        EXPECT_EQ(fills.messages.size(), 2u);
        EXPECT_EQ(CurrentPanel(), ToNumber(c.panel));
    }
}

TEST_F(MetaKnitServiceTest, TheWayAfterALevelFollowsTheSwitchTheCoilAndTheForcedEntryTutorial) {
    struct Case {
        const char* what;
        bool forceFlow;
        int ropes;
        int suit;
        int forcedEntryDone;
        PanelId panel;
        bool tutorial;
    };
    const Case cases[] = {
        {"switch off", false, 120, 0, 1, PanelId::MainPanel, false},
        {"coil not full", true, 119, 0, 1, PanelId::MainPanel, false},
        {"every suit knitted", true, 120, 1, 1, PanelId::MainPanel, false},
        {"first time: the main panel points at the knitting button", true, 120, 0, 0, PanelId::MainPanel, true},
        {"full coil", true, 120, 0, 1, PanelId::MetaKnitPanel, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        switches.Set(RemoteSwitch::ForceKnitFlow, c.forceFlow ? 1 : 0);
        Saves::CurrencyRopes().SetValue(c.ropes);
        Saves::MetaSuit().SetValue(c.suit);
        Saves::IsForceEnterMetaTutorialCompleted().SetValue(c.forcedEntryDone);
        MetaKnitService* service = BuildService({SmallSuit("Tiny")});
        service->EnterMainPanelFlow();
        RunFrames(2);
        EXPECT_EQ(CurrentPanel(), ToNumber(c.panel));
        EXPECT_EQ(service->IsInMode(), c.panel == PanelId::MetaKnitPanel);
        auto data = std::dynamic_pointer_cast<UIMainPanelData>(DataOf(PanelId::MainPanel));
        EXPECT_EQ(data && data->IsShowTutorial, c.tutorial);
        if (!c.tutorial) continue;
        // The tutorial counts as done once the mode is entered or left.
        EXPECT_EQ(Saves::IsForceEnterMetaTutorialCompleted().Value(), 0);
        service->ExitMode(true);
        RunFrames(2);
        EXPECT_EQ(Saves::IsForceEnterMetaTutorialCompleted().Value(), 1);
    }
}

TEST(MetaKnitFillPercentTest, WholeNumbersRoundedDownAStartedSuitNeverAtZero) {
    struct Case {
        int fill, total, percent;
    };
    const Case cases[] = {
        {15, 28, 53},  // 53.57: in floating point 0.53 * 100 floors to 52
        {53, 100, 53}, {59, 100, 59},  // the same fault, where the percentage is exact
        {14, 28, 50},  {27, 28, 96},  {28, 28, 100},
        {1, 400, 1},   // a started suit shows 1, not 0
        {1, 300, 1},   {0, 300, 0},
        {-3, 28, 0},   // a damaged fill
        {5, 0, 0},     // no total
        {2'000'000'000, 2'000'000'000, 100},  // no overflow on the way
    };
    for (const Case& c : cases)
        EXPECT_EQ(MetaKnitService::FillPercentAsInt(c.fill, c.total), c.percent) << c.fill << " of " << c.total;
}

TEST_F(MetaKnitServiceTest, TheFillPercentRoundsDownButShowsAStartedSuit) {
    const std::pair<int, int> cases[] = {{0, 0}, {1, 20}, {4, 80}, {-3, 0}};  // of 5 loops; -3: damaged
    MetaKnitService* service = BuildService({SmallSuit("Tiny")});
    for (auto [fill, percent] : cases) {
        Saves::MetaSuitFillAmount().SetValue(fill);
        EXPECT_EQ(service->GetCurrentSuitFillPercentAsInt(), percent) << fill;
    }
    // A damaged negative fill knits the suit from its first loop.
    Saves::CurrencyRopes().SetValue(10);
    service->EnterMode();
    service->KnitStart();
    RunFrames(2);
    service->KnitEnd();
    EXPECT_EQ(Saves::MetaSuitFillAmount().Value(), 1);
}

// Counters stored outside what the coil and the suit list hold (an edited or damaged store) are
// set to the nearer end when the service loads, with a log line: the coil holds at most 120, the
// suit is one of the list or the end of it, its loops at most its total (5 here), so that
// knitting on never counts past the integer limit.
TEST_F(MetaKnitServiceTest, StoredCountersAreKeptWithinTheCoilAndTheSuitList) {
    struct Case {
        int32_t ropes, suit, fill;
        int32_t ropesRead, suitRead, fillRead;
    };
    const Case cases[] = {
        {1'000'000, 0, 2, 120, 0, 2},
        {-50, 0, 0, 0, 0, 0},
        {30, 0, std::numeric_limits<int32_t>::max(), 30, 0, 5},
        {30, 0, -4, 30, 0, 0},
        {30, 99, 3, 30, 2, 3},   // past the last suit: every suit knitted, its loops left alone
        {30, -1, 3, 30, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.ropes) + " " + std::to_string(c.suit) + " " + std::to_string(c.fill));
        Saves::CurrencyRopes().SetValue(c.ropes);
        Saves::MetaSuit().SetValue(c.suit);
        Saves::MetaSuitFillAmount().SetValue(c.fill);
        LogCapture log;
        MetaKnitService* service = BuildService({SmallSuit("Tiny"), SmallSuit("Small")});
        EXPECT_EQ(Saves::CurrencyRopes().Value(), c.ropesRead);
        EXPECT_EQ(Saves::MetaSuit().Value(), c.suitRead);
        EXPECT_EQ(Saves::MetaSuitFillAmount().Value(), c.fillRead);
        const bool changed = c.ropes != c.ropesRead || c.suit != c.suitRead || c.fill != c.fillRead;
        EXPECT_EQ(log.Has(Engine::LogLevel::Warning, {"Meta Knit", "lies outside"}), changed);
        service->UnLoad();
        Engine::GameObject::Destroy(service->GetGameObject());
    }
    // A full suit stored at its total knits one loop more and switches to the next, counting up.
    Saves::CurrencyRopes().SetValue(10);
    Saves::MetaSuit().SetValue(0);
    Saves::MetaSuitFillAmount().SetValue(std::numeric_limits<int32_t>::max());
    MetaKnitService* service = BuildService({SmallSuit("Tiny"), SmallSuit("Small")});
    service->EnterMode();
    service->KnitStart();
    RunFrames(30);
    EXPECT_EQ(Saves::MetaSuit().Value(), 1);
    EXPECT_GE(Saves::MetaSuitFillAmount().Value(), 0);
}

}  // namespace
}  // namespace Woolvane::Testing
