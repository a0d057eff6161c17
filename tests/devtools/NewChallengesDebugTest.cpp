// The console's ladder actions over the real game: reset and go-to-rung move the active rung,
// clear the lock and the kept generated level, and make an open ladder panel fill again; a rung
// number that is not one writes nothing. The ladder win panel's test opening pays its points and
// closes onto the main panel.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include <nlohmann/json.hpp>

#include "devtools/DebugConsole.h"
#include "devtools/console/ConsoleMessages.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "framework/PanelId.h"
#include "framework/Saves.h"
#include "framework/ServiceLocator.h"
#include "framework/UI.h"
#include "meta/newchallenges/LocalDateTimeJson.h"
#include "meta/newchallenges/NewChallengesService.h"
#include "support/DrawnGame.h"

namespace Woolvane {
namespace {

// The object whose components dump IndexFrom; it is found by path, so a renamed object makes
// LadderIndexFrom return -1.
constexpr const char* LadderContent = "Main/UI/NewChallengesPanel/Content";
// Ends in a slash so that the name of a child can be appended directly.
constexpr const char* WinCard = "Main/UI/NewChallengeWinPanel/SafeArea/Card/";
// Any text that is not empty would do: the tests check only whether it is cleared or kept
// unchanged.
constexpr const char* StoredGenerated = "{\"LevelConfig\":{\"Manikins\":[]}}";

// Starts on the main panel and not in a level, since the ladder panel and its win are opened from
// there and the win closes back onto it.
class NewChallengesDebugTest : public ::testing::Test {
protected:
    void SetUp() override {
        game = TestSupport::DrawnGame::MainPanel();
        console = DebugConsole::Build();
        game->RunFor(0.1);
    }
    void TearDown() override { game.reset(); }

    // A player on rung 6 of a ladder locked for five more minutes, with a generated level kept.
    void StandOnALockedRung() {
        // The written text is kept in the fixture, so a test can later compare the save with
        // exactly this lock and not merely ask whether one is set.
        lock = LocalDateTimeJson::Write(Engine::WallClock::Now() + std::chrono::seconds(300));
        Saves::NewChallengesActiveLevel().SetValue(5);
        Saves::NewChallengesNextActiveTime().SetValue(lock);
        Saves::NewChallengesCachedGeneratedLevel().SetValue(StoredGenerated);
        // A failed ASSERT leaves only this helper and not the test that called it; the caller goes
        // on with its own checks.
        ASSERT_TRUE(Ladder()->IsLocked());
    }
    static NewChallengesService* Ladder() { return ServiceLocator::Resolve<NewChallengesService>(); }
    static int OpenPanel() { return UI::Instance() ? UI::Instance()->CurrentPanelId() : -1; }
    // The first rung the open ladder panel shows.
    static int LadderIndexFrom() {
        // Without an open ladder panel there may be no such object, and -1 can never pass for a
        // rung index.
        Engine::GameObject* content = Engine::GameObject::Find(LadderContent);
        if (!content) return -1;
        nlohmann::json fields;
        // All components write into one JSON object, so the caller need not know which of them
        // holds IndexFrom.
        for (auto& c : content->Components()) c->DumpFields(fields);
        return fields.value("IndexFrom", -1);
    }

    std::unique_ptr<TestSupport::DrawnGame> game;
    DebugConsole* console = nullptr;
    std::string lock;
};

TEST_F(NewChallengesDebugTest, GoingToARungAndResettingMoveTheLadderAndRefillItsPanel) {
    // The panel is opened once, before the loop, and never reopened, so a changed first rung must
    // come from the open panel filling again.
    UI::TryOpen(PanelId::NewChallengesPanel);
    game->RunFor(1.0);
    ASSERT_EQ(OpenPanel(), static_cast<int>(PanelId::NewChallengesPanel));
    struct Case {
        const char* words;
        int active;
        int indexFrom;
    };
    // The action counts rungs from 1 and the save from 0: rung 20 is stored as 19, and the panel
    // then starts at 9. From one row to the next the expected start changes, so a panel that was
    // not filled again would be noticed.
    const Case cases[] = {
        {"UnlockNewChallenge 1", 0, 0},
        {"UnlockNewChallenge 20", 19, 9},
        {"UnlockNewChallenge 30", 29, 18},
        {"ResetNewChallenges", 0, 0},
    };
    for (const Case& c : cases) {
        // The action before has cleared the lock and the kept level, so both are put back for each
        // case. The active index of 5 differs from every expected one.
        StandOnALockedRung();
        ASSERT_TRUE(console->Run(c.words)) << c.words;
        game->RunFor(0.2);
        EXPECT_EQ(Saves::NewChallengesActiveLevel().Value(), c.active) << c.words;
        EXPECT_FALSE(Ladder()->IsLocked()) << c.words;
        EXPECT_EQ(Saves::NewChallengesCachedGeneratedLevel().Value(), "") << c.words;
        EXPECT_EQ(LadderIndexFrom(), c.indexFrom) << c.words << ": the panel filled again";
    }
}

TEST_F(NewChallengesDebugTest, ARungNumberThatIsNotOneWritesNothing) {
    struct Case {
        const char* words;
        const char* message;
    };
    // The first two lie below the range and the third above it. A missing field is treated like a
    // text that is no number.
    const Case cases[] = {
        {"UnlockNewChallenge 0", "outside"},
        {"UnlockNewChallenge -4", "outside"},
        {"UnlockNewChallenge 1000000001", "outside"},
        {"UnlockNewChallenge 3x", "not a whole number"},
        {"UnlockNewChallenge", "not a whole number"},
    };
    for (const Case& c : cases) {
        StandOnALockedRung();
        DevTools::ConsoleMessages::Clear();
        console->Run(c.words);
        game->RunFor(0.1);
        EXPECT_NE(DevTools::ConsoleMessages::Last().find(c.message), std::string::npos)
            << c.words << ": " << DevTools::ConsoleMessages::Last();
        EXPECT_EQ(Saves::NewChallengesActiveLevel().Value(), 5) << c.words;
        // The comparison is with the exact stored text, so even a lock rewritten with another time
        // would fail.
        EXPECT_EQ(Saves::NewChallengesNextActiveTime().Value(), lock) << c.words;
        EXPECT_EQ(Saves::NewChallengesCachedGeneratedLevel().Value(), StoredGenerated) << c.words;
    }
}

TEST_F(NewChallengesDebugTest, TheLadderWinOpeningPaysItsPointsAndClosesOntoTheMainPanel) {
    // Taken before the panel opens, because the 14 points are paid on opening and not on closing.
    const int points = Saves::LeaderPoints().Value();
    ASSERT_TRUE(console->Run("ShowNewChallengeWin"));
    game->RunFor(4.0);
    EXPECT_EQ(OpenPanel(), static_cast<int>(PanelId::NewChallengeWinPanel));
    EXPECT_EQ(Saves::LeaderPoints().Value(), points + 14);
    Engine::GameObject* label = Engine::GameObject::Find(std::string(WinCard) + "IncreaseButton/Label");
    ASSERT_NE(label, nullptr);
    // The label shows only what the video adds to the points already paid: 140 - 14 = 126.
    EXPECT_EQ(label->GetComponent<Engine::Text>()->GetText(), "+126") << "140 in all for the video";

    game->RunFor(2.0);
    // The tap must hit the button, or the checks on closing below would say nothing about the
    // skip.
    ASSERT_TRUE(game->Tap(std::string(WinCard) + "SkipButton"));
    game->RunFor(1.0);
    EXPECT_EQ(OpenPanel(), static_cast<int>(PanelId::MainPanel));
    EXPECT_EQ(Saves::LeaderPoints().Value(), points + 14) << "the skip pays nothing more";
}

}  // namespace
}  // namespace Woolvane
