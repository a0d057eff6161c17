/*
 * Drives the panel manager through opening, going back, templates, data records, destroyed panels
 * and scene loads. A test usually gets a woken manager from MakeManager, calls Open or Back, and
 * then compares the manager's stack and history with the panels whose content is really on.
 * Content is switched inside the call, while fades and the removal of disposable panels need
 * frames, so where RunFrames stands decides which half is being checked. MakeManager wakes the
 * manager before returning it, so the start panel is already opened by then, and whatever must
 * affect or observe that first opening has to go into its beforeWake callback.
 */
#include "framework/UI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "framework/IDataConsumer.h"
#include "framework/IDestroyable.h"
#include "framework/MessageTrace.h"
#include "framework/PanelExample.h"
#include "support/LogCapture.h"
#include "support/ScratchDir.h"
#include "UIPanelFixture.h"

namespace Woolvane {
namespace {

using Ids = std::vector<int32_t>;
// Shortens the expectations, which are written as plain numbers: EmptyPanel is 1, GamePanel 2,
// WinPanel 4, LosePanel 5, MainPanel 7, DailyBonusesPanel 13, KeyChestPanel 14 and
// LeaderboardPanel 15.
constexpr int32_t N(PanelId id) { return ToNumber(id); }
// LosePanel is left out on purpose of the stack test, which needs a number that has neither a
// scene panel nor a template.
const std::vector<PanelId> kFourPanels = {PanelId::EmptyPanel, PanelId::MainPanel, PanelId::GamePanel,
                                          PanelId::WinPanel};

// Showing() reports panels in hierarchy order, which has nothing to do with the order of opening,
// so lists are sorted before they are compared. The copy taken by value leaves the caller's list
// alone.
Ids Sorted(Ids ids) {
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Panel records of the kind the screens use: plain records whose consumer tests their type.
struct GiftRecord : IDataProvider {
    explicit GiftRecord(int c) : coins(c) {}
    int coins;
};
// Shares only the base with GiftRecord, so the consumer's dynamic_cast to GiftRecord yields null
// for it.
struct OtherRecord : IDataProvider {};

// Applies gift records, ignores every other record, as the game's panel widgets do.
class GiftConsumer : public Engine::Component, public IDataConsumer {
public:
    // Counts the call before looking at the type, so a test can tell a record that arrived and was
    // ignored from one that never arrived. A cast from a null record also gives null and leaves
    // coins as they were.
    void SetData(const std::shared_ptr<IDataProvider>& data) override {
        ++calls;
        if (auto* gift = dynamic_cast<GiftRecord*>(data.get())) coins = gift->coins;
    }
    int calls = 0;
    // No record in these tests carries -1, so this value means that no gift has been applied yet.
    int coins = -1;
};

// Marks a panel as one to throw away once hidden.
class Disposable : public Engine::Component, public IDestroyable {
public:
    // The counter belongs to the test and is held by raw pointer, so it has to outlive the panel
    // carrying this component.
    explicit Disposable(int* destroyed) : _destroyed(destroyed) {}
    // Records the call and nothing more. Removing the game object is left to others, which is why
    // the test checks the counter and the panel's disappearance separately.
    void Destroy() override { ++*_destroyed; }

private:
    int* _destroyed;
};

class UITest : public PanelTest {};

TEST_F(UITest, StackHistoryAndShownPanelFollowEveryOpen) {
    Ids changes;
    Engine::Subscription listening;
    // Subscribed through beforeWake because the start panel opens while MakeManager activates the
    // object. A subscription made afterwards would miss the leading 1 in changes.
    UI* ui = MakeManager(PanelId::EmptyPanel, kFourPanels, {}, [&](UI* manager) {
        listening = manager->OnPanelChanged().Subscribe([&](int32_t id) { changes.push_back(id); });
    });
    ASSERT_EQ(UI::Instance(), ui);

    // The steps share one manager and build on each other: every expectation describes the state
    // after all the earlier steps, so inserting or moving a step changes those that follow.
    struct Step {
        const char* what;
        std::function<void()> act;
        Ids stack;    // bottom first
        Ids history;  // oldest first
        Ids showing;  // panels whose content is on
    };
    const int32_t lose = N(PanelId::LosePanel);
    // The history keeps two entries here, so opening 2 after {1, 7} leaves {7, 2}. Opening a
    // number already on the stack unwinds to it: {1, 7, 2, 4} becomes {1, 7} when 7 is opened. A
    // number without a panel enters the history but not the stack. Back on {1, 7} drops 7 and
    // opens 1, which adds 1 to the history as any opening does.
    const Step steps[] = {
        {"start opens the start panel", [] {}, {1}, {1}, {1}},
        {"open Main", [&] { ui->Open(PanelId::MainPanel); }, {1, 7}, {1, 7}, {7}},
        {"open Game", [&] { ui->Open(PanelId::GamePanel); }, {1, 7, 2}, {7, 2}, {2}},
        {"open Win", [&] { ui->Open(PanelId::WinPanel); }, {1, 7, 2, 4}, {2, 4}, {4}},
        {"open Main again: Win and Game leave the stack", [&] { ui->Open(PanelId::MainPanel); }, {1, 7}, {4, 7}, {7}},
        {"open the top panel's own number", [&] { ui->Open(PanelId::MainPanel); }, {1, 7}, {7, 7}, {7}},
        {"open a number with no panel: the top is hidden, nothing shows", [&] { ui->Open(lose); },
         {1, 7}, {7, lose}, {}},
        {"back reopens the panel beneath the top", [&] { ui->Back(); }, {1}, {lose, 1}, {1}},
        {"back with one panel does nothing", [&] { ui->Back(); }, {1}, {lose, 1}, {1}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        // Hiding and showing take effect inside Open; the routines only finish a frame later.
        EXPECT_EQ(ui->StackIds(), step.stack);
        EXPECT_EQ(ui->History(), step.history);
        EXPECT_EQ(Sorted(Showing()), step.showing);
        // After the failed opening of 5 this is still 7: the current panel is the top of the
        // stack, even when its content is hidden.
        EXPECT_EQ(ui->CurrentPanelId(), step.stack.back());
        // The previous panel is the oldest number still in the history, not the one beneath the
        // top of the stack.
        EXPECT_EQ(ui->GetPreviousPanelId(), step.history.front());
        RunFrames(2);
        // Checked again after the routines have run, so that a late hide or show cannot undo what
        // Open did at once.
        EXPECT_EQ(Sorted(Showing()), step.showing);
    }
    // Every Open is announced with its number, the one that opened nothing included; Back opens too.
    EXPECT_EQ(changes, (Ids{1, 7, 2, 4, 7, 7, lose, 1}));
}

TEST_F(UITest, HistoryLimitKeepsTheLastOpenedNumbers) {
    struct Case {
        int limit;
        Ids opened;
        Ids history;
        int32_t previous;
    };
    // The numbers opened are 1 (the start panel), 7, 2 and 4. A limit of 2 keeps {2, 4}, so the
    // previous panel is 2. With a limit of 1 the history is just {4}, and the previous panel is
    // then the current one.
    const Case cases[] = {
        {2, {7, 2, 4}, {2, 4}, 2},
        {3, {7, 2, 4}, {7, 2, 4}, 7},  // the start panel (1) was the fourth entry and went first
        {1, {7, 2, 4}, {4}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit);
        // The manager of the previous case has to go first, because a second manager does not
        // survive beside a living one.
        Engine::World::Reset();
        UI* ui = MakeManager(PanelId::EmptyPanel, kFourPanels, {},
                             [&](UI* manager) { manager->SetMaxCountHistory(c.limit); });
        for (int32_t id : c.opened) ui->Open(id);
        EXPECT_EQ(ui->History(), c.history);
        EXPECT_EQ(ui->GetPreviousPanelId(), c.previous);
    }
}

TEST_F(UITest, OnPanelChangedRunsAfterThePanelShowsAndCanBeRemoved) {
    UI* ui = MakeManager(PanelId::EmptyPanel, {PanelId::EmptyPanel, PanelId::MainPanel});
    std::vector<std::string> seen;
    // Reads the manager and the scene from inside the callback, which records the state at the
    // moment of the announcement and not after Open has returned.
    auto first = ui->OnPanelChanged().Subscribe([&](int32_t id) {
        seen.push_back("first " + std::to_string(id) + " top " + std::to_string(ui->CurrentPanelId()) + " showing " +
                       std::to_string(Showing().size()));
    });
    auto second = ui->OnPanelChanged().Subscribe([&](int32_t id) { seen.push_back("second " + std::to_string(id)); });
    ui->Open(PanelId::MainPanel);
    first.Reset();
    ui->Open(PanelId::EmptyPanel);
    // The second opening adds one line only, since the first subscription was reset before it. The
    // first two lines also fix that subscribers run in the order they subscribed.
    EXPECT_EQ(seen, (std::vector<std::string>{"first 7 top 7 showing 1", "second 7", "second 1"}));
}

TEST_F(UITest, MissingPanelIsLoggedAndStillAnnounced) {
    LogCapture log;
    Ids changes;
    UI* ui = MakeManager(PanelId::MainPanel, {PanelId::MainPanel});
    // Subscribed after the start panel has opened, so the expected list holds 13 without a leading
    // 7.
    auto panelListener = ui->OnPanelChanged().Subscribe([&](int32_t id) { changes.push_back(id); });
    ui->Open(PanelId::DailyBonusesPanel);
    EXPECT_EQ(changes, (Ids{13}));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, {"cannot open panel 13"}));
    EXPECT_EQ(ui->CurrentPanelId(), N(PanelId::MainPanel));
    EXPECT_TRUE(Showing().empty());  // the former top stays hidden
}

// Every opening is a "PanelOpened" line of the message trace, whether a panel showed or not, and
// comes before the announcement (a subscriber that opens another panel traces after it).
TEST_F(UITest, EveryOpenIsTracedWithTheNumberNameAndWhetherAPanelShowed) {
    ScratchDir dir;
    // The trace is opened before the manager exists so that the start panel's opening is in it.
    // The single frame run next, with none after it, is why every line is expected to carry frame
    // 1.
    ASSERT_TRUE(MessageTrace::Open(dir / "trace.jsonl"));
    Engine::FrameLoop::RunFrame();
    UI* ui = MakeManager(PanelId::EmptyPanel, {PanelId::EmptyPanel, PanelId::MainPanel}, {PanelId::WinPanel});
    // The nested Open happens during the announcement of panel 4. Had the trace been written after
    // the announcement, the line for 7 would come before the line for 4.
    auto panelListener = ui->OnPanelChanged().Subscribe([ui](int32_t id) {
        if (id == N(PanelId::WinPanel)) ui->Open(PanelId::MainPanel);
    });
    ui->Open(PanelId::WinPanel);
    ui->Open(PanelId::DailyBonusesPanel);
    // 99 matches no PanelId, so its line carries a null name. It is only opened and never given a
    // template, so the fixture's builds array of 20 is not indexed with it.
    ui->Open(99);
    MessageTrace::Close();

    std::vector<nlohmann::json> lines;
    std::ifstream in(dir / "trace.jsonl");
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    const auto expected = nlohmann::json::parse(R"([
        {"PanelId": 1, "Name": "EmptyPanel", "Shown": true},
        {"PanelId": 4, "Name": "WinPanel", "Shown": true},
        {"PanelId": 7, "Name": "MainPanel", "Shown": true},
        {"PanelId": 13, "Name": "DailyBonusesPanel", "Shown": false},
        {"PanelId": 99, "Name": null, "Shown": false}
    ])");
    // The loop below indexes both lists by the same i, so unequal sizes have to stop the test
    // here.
    ASSERT_EQ(lines.size(), expected.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i]["type"], "PanelOpened");
        EXPECT_EQ(lines[i]["frame"], 1);
        EXPECT_EQ(lines[i]["fields"], expected[i]);
    }
}

TEST_F(UITest, TemplateIsBuiltOnFirstOpenAndKept) {
    UI* ui = MakeManager(PanelId::MainPanel, {PanelId::MainPanel}, {PanelId::WinPanel});
    // Adding a template builds nothing; the factory first runs when its number is opened.
    EXPECT_EQ(builds[N(PanelId::WinPanel)], 0);
    EXPECT_TRUE(PanelsNumbered(PanelId::WinPanel).empty());

    ui->Open(PanelId::WinPanel);
    ASSERT_EQ(PanelsNumbered(PanelId::WinPanel).size(), 1u);
    UIPanel* win = PanelsNumbered(PanelId::WinPanel).front();
    EXPECT_EQ(win->GetGameObject()->Parent(), ui->GetGameObject());  // under the canvas
    EXPECT_EQ(Showing(), (Ids{4}));
    RunFrames(2);

    ui->Open(PanelId::MainPanel);
    RunFrames(2);
    EXPECT_EQ(Showing(), (Ids{7}));
    ASSERT_EQ(PanelsNumbered(PanelId::WinPanel).size(), 1u);  // kept, hidden
    // Hiding switches off the content child, while the panel's own object stays active.
    EXPECT_TRUE(win->GetGameObject()->ActiveSelf());

    ui->Open(PanelId::WinPanel);
    EXPECT_EQ(builds[N(PanelId::WinPanel)], 1);
    // The same address as before, so the kept panel was shown again and not rebuilt.
    EXPECT_EQ(PanelsNumbered(PanelId::WinPanel), std::vector<UIPanel*>{win});
    EXPECT_EQ(Showing(), (Ids{4}));
}

TEST_F(UITest, ALaterTemplateForANumberReplacesTheEarlierOne) {
    UI* ui = MakeManager(PanelId::MainPanel, {PanelId::MainPanel}, {});
    // Makes factories that differ only in the name of the object they create, which lets the test
    // read from the scene which template was used. Their panels have neither content nor canvas
    // group.
    auto named = [](const char* name) {
        return [name](Engine::GameObject* parent) {
            auto* object = Engine::GameObject::Create(name, parent);
            object->AddComponent<UIPanel>()->SetId(PanelId::WinPanel);
            return object;
        };
    };
    ui->AddPanelTemplate(PanelId::WinPanel, named("Shipped"));
    ui->AddPanelTemplate(PanelId::WinPanel, named("Replacement"));
    ui->Open(PanelId::WinPanel);
    ASSERT_EQ(PanelsNumbered(PanelId::WinPanel).size(), 1u);
    EXPECT_EQ(PanelsNumbered(PanelId::WinPanel).front()->GetGameObject()->Name(), "Replacement");
}

TEST_F(UITest, TemplateKeepsItsLocalPlacement) {
    UI* ui = MakeManager(PanelId::MainPanel, {PanelId::MainPanel});
    ui->AddPanelTemplate(PanelId::KeyChestPanel, [](Engine::GameObject* parent) {
        UIPanel* panel = MakePanel(parent, PanelId::KeyChestPanel);
        auto* rect = panel->GetGameObject()->GetComponent<Engine::RectLayout>();
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetSizeDelta({400, 300});
        rect->SetAnchoredPosition({0, 250});
        return panel->GetGameObject();
    });
    ui->Open(PanelId::KeyChestPanel);
    ASSERT_EQ(PanelsNumbered(PanelId::KeyChestPanel).size(), 1u);
    // The anchors sit at the parent's centre, so the expected corner is centre plus offset minus
    // half the size: 540 - 200 = 340 across and 960 + 250 - 150 = 1060 up.
    auto* rect = PanelsNumbered(PanelId::KeyChestPanel).front()->GetGameObject()->GetComponent<Engine::RectLayout>();
    EXPECT_EQ(rect->AnchoredPosition(), (Engine::Vector2{0, 250}));
    auto screen = rect->ScreenRect();
    ASSERT_TRUE(screen.has_value());
    EXPECT_NEAR(screen->x, 540 - 200, 1e-3);
    EXPECT_NEAR(screen->y, 960 + 250 - 150, 1e-3);
}

// A panel destroyed by someone else must be replaced by one fresh copy, not by a new copy per Open.
TEST_F(UITest, DestroyedPanelIsReplacedByOneFreshCopy) {
    struct Case {
        const char* what;
        bool onStack;  // destroyed while it is the top panel, else while it is hidden
    };
    for (const Case c : {Case{"hidden", false}, Case{"on top", true}}) {
        SCOPED_TRACE(c.what);
        Engine::World::Reset();
        // The counters belong to the fixture and are not part of the world that was just reset, so
        // the first case's builds would otherwise be counted in the second.
        builds[N(PanelId::WinPanel)] = 0;
        UI* ui = MakeManager(PanelId::MainPanel, {PanelId::MainPanel}, {PanelId::WinPanel});
        ui->Open(PanelId::WinPanel);
        // Opening Main unwinds the stack to 7 and hides the Win panel; without this line, Win is
        // still on top when it is destroyed.
        if (!c.onStack) ui->Open(PanelId::MainPanel);
        RunFrames(2);
        Engine::GameObject::Destroy(PanelsNumbered(PanelId::WinPanel).front()->GetGameObject());
        RunFrames(1);

        for (int round = 0; round < 3; ++round) {
            ui->Open(PanelId::WinPanel);
            EXPECT_EQ(Showing(), (Ids{4}));
            RunFrames(2);
            ui->Open(PanelId::MainPanel);
            RunFrames(2);
        }
        // One build for the panel that was destroyed and one for its replacement. A manager that
        // kept looking for the dead panel would build in all three rounds and reach 4.
        EXPECT_EQ(builds[N(PanelId::WinPanel)], 2);
        EXPECT_EQ(PanelsNumbered(PanelId::WinPanel).size(), 1u);
        EXPECT_EQ(ui->StackIds(), (Ids{7}));
    }
}

TEST_F(UITest, DestroyedScenePanelWithoutTemplateOpensNothing) {
    LogCapture log;
    UI* ui = MakeManager(PanelId::EmptyPanel, {PanelId::EmptyPanel, PanelId::MainPanel});
    // Panel 7 came with the scene and has no template, so the manager has nothing to build a
    // replacement from.
    Engine::GameObject::Destroy(PanelsNumbered(PanelId::MainPanel).front()->GetGameObject());
    RunFrames(1);
    int changes = 0;
    auto panelListener = ui->OnPanelChanged().Subscribe([&](int32_t) { ++changes; });
    ui->Open(PanelId::MainPanel);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(ui->StackIds(), (Ids{1}));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, {"cannot open panel 7"}));
}

TEST_F(UITest, DataRecordReachesTheConsumerWhichIgnoresOtherKinds) {
    UI* ui = MakeManager(PanelId::MainPanel, {PanelId::MainPanel, PanelId::WinPanel, PanelId::GamePanel});
    // Added after the manager has woken, so the manager cannot have collected its consumers at the
    // start.
    auto* consumer = PanelsNumbered(PanelId::WinPanel).front()->GetGameObject()->AddComponent<GiftConsumer>();

    struct Case {
        const char* what;
        std::shared_ptr<IDataProvider> data;
        int calls;  // SetData calls so far
        int coins;
    };
    // The cases run in order on one panel. The coins go from -1 to 25, stay at 25 for the foreign
    // record and for the missing one, and become 40 with the second gift. That last case also
    // shows that a panel already on top still receives new data.
    const Case cases[] = {
        {"gift record", std::make_shared<GiftRecord>(25), 1, 25},
        {"record of another kind", std::make_shared<OtherRecord>(), 2, 25},
        {"no record: SetData is not called", nullptr, 2, 25},
        {"another gift, opened on top of itself", std::make_shared<GiftRecord>(40), 3, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui->Open(PanelId::WinPanel, c.data);
        EXPECT_EQ(consumer->calls, c.calls);
        EXPECT_EQ(consumer->coins, c.coins);
    }
    // A panel without a consumer opens and drops the record.
    ui->Open(PanelId::GamePanel, std::make_shared<GiftRecord>(1));
    EXPECT_EQ(ui->CurrentPanelId(), N(PanelId::GamePanel));
    // Still 3: the record given to the Game panel did not reach the consumer on the Win panel.
    EXPECT_EQ(consumer->calls, 3);
}

TEST_F(UITest, PanelWithDestroyableIsDroppedAndDestroyedOnceHidden) {
    int destroyed = 0;
    UI* ui = MakeManager(PanelId::MainPanel, {PanelId::MainPanel});
    // Written out instead of using PanelFactory because the Disposable must be attached while the
    // panel is being built. The lambda also has to raise the build count itself.
    ui->AddPanelTemplate(PanelId::KeyChestPanel, [&](Engine::GameObject* parent) {
        ++builds[N(PanelId::KeyChestPanel)];
        UIPanel* panel = MakePanel(parent, PanelId::KeyChestPanel);
        panel->GetGameObject()->AddComponent<Disposable>(&destroyed);
        return panel->GetGameObject();
    });
    ui->Open(PanelId::KeyChestPanel);
    ui->Open(PanelId::MainPanel);
    // Hidden at once, destroyed when the hide routine ends a frame later.
    EXPECT_EQ(Showing(), (Ids{7}));
    // Its content is already off, but the object is still there until the hide routine has
    // finished.
    EXPECT_EQ(PanelsNumbered(PanelId::KeyChestPanel).size(), 1u);
    EXPECT_EQ(destroyed, 0);
    RunFrames(1);
    EXPECT_EQ(destroyed, 1);
    EXPECT_TRUE(PanelsNumbered(PanelId::KeyChestPanel).empty());

    ui->Open(PanelId::KeyChestPanel);
    // A second build, where an ordinary panel would have been kept: the manager let go of the
    // first one when it was hidden.
    EXPECT_EQ(builds[N(PanelId::KeyChestPanel)], 2);
    EXPECT_EQ(Showing(), (Ids{14}));
}

TEST_F(UITest, CreateSinglePanelShowsOutsideTheStack) {
    UI* ui = MakeManager(PanelId::MainPanel, {PanelId::MainPanel}, {PanelId::LeaderboardPanel});
    IPanel* single = ui->CreateSinglePanel(PanelId::LeaderboardPanel, std::make_shared<OtherRecord>());
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(ui->StackIds(), (Ids{7}));
    EXPECT_EQ(ui->History(), (Ids{7}));
    // The single panel appears beside Main instead of hiding it, as an Open would have done.
    EXPECT_EQ(Sorted(Showing()), (Ids{7, 15}));
    // Not known: opening the number builds another panel.
    ui->Open(PanelId::LeaderboardPanel);
    // One build for the single panel and one for this Open, which did not reuse it.
    EXPECT_EQ(builds[N(PanelId::LeaderboardPanel)], 2);
    // A number without a template throws here, whereas Open logs a warning and still announces the
    // number.
    EXPECT_THROW(ui->CreateSinglePanel(PanelId::ChallengesPanel), std::invalid_argument);
}

TEST_F(UITest, BadTemplatesAreRefusedWithAnError) {
    LogCapture log;
    UI* ui = MakeManager(PanelId::MainPanel, {PanelId::MainPanel});
    // The factory does return an object, but one without a panel component. That can only be
    // noticed after building, so the error comes from Open and the built object has to be removed
    // again.
    ui->AddPanelTemplate(PanelId::GamePanel,
                         [](Engine::GameObject* parent) { return Engine::GameObject::Create("Bare", parent); });
    ui->Open(PanelId::GamePanel);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, {"panel 2", "holds no panel"}));
    EXPECT_EQ(Engine::GameObject::Find("UI/Bare"), nullptr);
    EXPECT_EQ(ui->StackIds(), (Ids{7}));

    auto original = Engine::GameObject::CreateDetached("Win");
    original->AddComponent<UIPanel>()->SetId(PanelId::WinPanel);
    // The template's panel carries number 4 but is offered for 5. With a finished object this
    // shows at once, so it is refused when added and the later Open has nothing to clone.
    ui->AddPanelTemplate(PanelId::LosePanel, std::shared_ptr<const Engine::GameObject>(std::move(original)));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, {"panel 5", "ignored"}));
    ui->Open(PanelId::LosePanel);
    EXPECT_TRUE(PanelsNumbered(PanelId::WinPanel).empty());
}

// A template object is cloned; the copy's panel uses the copy's content and group, not the template's.
TEST_F(UITest, TemplateObjectIsClonedWithItsOwnContentAndGroup) {
    auto original = Engine::GameObject::CreateDetached("Leaderboard");
    Engine::RectLayout::Ensure(*original)->StretchToParent();
    // Content and group sit below a child, not on the root, so the copy's references have to be
    // matched through the hierarchy.
    auto* frame = Engine::GameObject::Create("Frame", original.get());
    auto* content = Engine::GameObject::Create("Content", frame);
    content->SetActive(false);
    auto* group = frame->AddComponent<Engine::CanvasGroup>();
    auto* templatePanel = original->AddComponent<UIPanel>();
    templatePanel->SetId(PanelId::LeaderboardPanel);
    templatePanel->SetContent(content);
    templatePanel->SetCg(group);

    UI* ui = MakeManager(PanelId::MainPanel, {PanelId::MainPanel});
    // Ownership moves to the manager here. The raw pointers content and group are still read
    // below, which relies on the manager keeping the template alive.
    ui->AddPanelTemplate(PanelId::LeaderboardPanel, std::shared_ptr<const Engine::GameObject>(std::move(original)));
    ui->Open(PanelId::LeaderboardPanel);
    ASSERT_EQ(PanelsNumbered(PanelId::LeaderboardPanel).size(), 1u);
    UIPanel* copy = PanelsNumbered(PanelId::LeaderboardPanel).front();
    ASSERT_NE(copy->Content(), nullptr);
    EXPECT_EQ(copy->Content()->Path(), "UI/Leaderboard/Frame/Content");
    EXPECT_TRUE(copy->Content()->ActiveSelf());
    EXPECT_FALSE(content->ActiveSelf());
    ASSERT_NE(copy->Cg(), nullptr);
    EXPECT_EQ(copy->Cg()->GetGameObject()->Path(), "UI/Leaderboard/Frame");
    // The copy's fade-in has just begun at 0, while the template's group keeps its 1; a shared
    // group would show the same value in both.
    EXPECT_EQ(copy->Cg()->Alpha(), 0.f);
    EXPECT_EQ(group->Alpha(), 1.f);
    RunFrames(30);
    EXPECT_NEAR(copy->Cg()->Alpha(), 1.f, 1e-4);

    ui->Open(PanelId::MainPanel);
    ui->Open(PanelId::LeaderboardPanel);
    EXPECT_EQ(PanelsNumbered(PanelId::LeaderboardPanel).size(), 1u);
}

TEST_F(UITest, OnlyTheFirstManagerLivesAndSurvivesSceneLoads) {
    Engine::SceneManager::Register("Next", [] { Engine::GameObject::Create("NextRoot"); });
    UI* first = MakeManager(PanelId::MainPanel, {PanelId::MainPanel});
    Engine::Handle<UI> firstHandle(first);

    Ids secondChanges;
    Engine::Subscription secondListening;
    UI* second = MakeManager(PanelId::MainPanel, {PanelId::MainPanel}, {}, [&](UI* manager) {
        secondListening = manager->OnPanelChanged().Subscribe([&](int32_t id) { secondChanges.push_back(id); });
    });
    Engine::Handle<UI> secondHandle(second);
    // Already gone when MakeManager returns, with no frame run in between.
    EXPECT_FALSE(secondHandle);
    EXPECT_TRUE(secondChanges.empty());  // it never opened its start panel
    EXPECT_EQ(UI::Instance(), first);

    ASSERT_TRUE(Engine::SceneManager::LoadScene("Next"));
    RunFrames(1);
    EXPECT_TRUE(firstHandle);
    EXPECT_EQ(UI::Instance(), first);
    EXPECT_EQ(first->CurrentPanelId(), N(PanelId::MainPanel));
    // The panel is a child of the manager's object and comes through the scene load with it, still
    // showing.
    EXPECT_EQ(Showing(), (Ids{7}));
}

TEST_F(UITest, EmptyStackHasNoCurrentPanel) {
    LogCapture log;
    // The start panel's number has no panel, so waking the manager leaves the stack empty.
    UI* ui = MakeManager(PanelId::LoadingPanel, {});
    EXPECT_TRUE(ui->StackIds().empty());
    EXPECT_THROW(ui->CurrentPanelId(), std::logic_error);
    // Back on an empty stack throws, while Back with one panel on the stack quietly does nothing.
    EXPECT_THROW(ui->Back(), std::logic_error);
    // The failed start still entered the history, so there is a previous number although there is
    // no current one.
    EXPECT_EQ(ui->GetPreviousPanelId(), N(PanelId::LoadingPanel));
}

TEST_F(UITest, SamplePanelShowsAndHidesItsOwnObjectAtOnce) {
    // Put together by hand because MakeManager creates UIPanel objects only, and this test needs a
    // different panel type in the manager's list. The object stays inactive until the panels and
    // the start number are set, since activating it opens the start panel.
    auto* object = Engine::GameObject::Create("UI");
    object->SetActive(false);
    auto* ui = object->AddComponent<UI>();
    auto* sampleObject = Engine::GameObject::Create("Sample", object);
    auto* sample = sampleObject->AddComponent<PanelExample>();
    sample->SetId(N(PanelId::EmptyPanel));
    // Switched off before the start, so finding it active afterwards proves that the opening
    // turned it on.
    sampleObject->SetActive(false);
    ui->SetCanvasPanels({sampleObject, MakePanel(object, PanelId::MainPanel)->GetGameObject()});
    ui->SetInitPanelId(PanelId::EmptyPanel);
    object->SetActive(true);

    EXPECT_TRUE(sampleObject->ActiveSelf());
    ui->Open(PanelId::MainPanel, std::make_shared<OtherRecord>());
    // This panel type switches its whole object, unlike UIPanel, whose object stays active while
    // its content goes off. No frame is run between Open and the check.
    EXPECT_FALSE(sampleObject->ActiveSelf());
    ui->Open(PanelId::EmptyPanel, std::make_shared<OtherRecord>());
    EXPECT_TRUE(sampleObject->ActiveSelf());

    std::vector<IPanel*> destroyedPanels;
    auto destroyListener = sample->OnDestroyInvoke().Subscribe([&](IPanel* panel) { destroyedPanels.push_back(panel); });
    Engine::GameObject::Destroy(sampleObject);
    // Also checked without running a frame, so the listener must have been called during Destroy,
    // and exactly once.
    EXPECT_EQ(destroyedPanels, std::vector<IPanel*>{sample});
}

}  // namespace
}  // namespace Woolvane
