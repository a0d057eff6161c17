// The key-chest panel as the game builds it: one key opens one chest (also when a second chest
// is tapped while the claim effect plays), keys for videos with their placements, "lose it"
// pressed while a video for a key runs, the lose-it delay, leaving with the won rope selected,
// and a store with no rope to give.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/FrameLoop.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/IMessageHandler.h"
#include "framework/MessageExt.h"
#include "framework/Saves.h"
#include "framework/UIMessages.h"
#include "framework/services/OptionalServices.h"
#include "meta/keychest/KeyChestTemplates.h"
#include "meta/keychest/UIWidgetKeyChestPanel.h"
#include "ui/GamePanelFixture.h"
#include "ui/store/StoreItemSettings.h"
#include "ui/store/StoreUtility.h"
#include "support/StoreItems.h"

namespace Woolvane::Testing {
namespace {

using Type = ChestPrizeType;
using UIMessages::MessageUIKeyChestPanelIsReadyToBeClosed;

// Keeps the reported chest numbers, which count from 1, while the tests click chests by an index
// from 0.
class ChestEvents : public NoAppMetricaCustomEvents {
public:
    std::vector<int> collected;
    void ChestCollected(int chestNumber) override { collected.push_back(chestNumber); }
};

// Listens only for as long as it lives, so a test makes it just before the press and counts what
// that press sends. The destructor must unregister it, or the message system would keep a handler
// that is gone.
class ReadyLog : public IMessageHandler<MessageUIKeyChestPanelIsReadyToBeClosed> {
public:
    ReadyLog() { MessageExt::RegisterHandler<MessageUIKeyChestPanelIsReadyToBeClosed>(this); }
    ~ReadyLog() override { MessageExt::UnRegisterHandler<MessageUIKeyChestPanelIsReadyToBeClosed>(this); }
    void Handle(const MessageUIKeyChestPanelIsReadyToBeClosed&) override { ++count; }
    int count = 0;
};

ItemSettingsPtr Rope(std::string id, int32_t ropeId, bool locked) {
    return Testing::StoreItem(std::move(id), ropeId, GiftType::None, locked, 0, false, 0);
}

// Runs the panel over a store of two ropes, with prize draws that are fixed and rewarded videos
// whose outcome the test sets through flow.
class KeyChestPanelTest : public GamePanelTest {
protected:
    void SetUp() override {
        GamePanelTest::SetUp();
        ServiceLocator::Register<IAppMetricaCustomEvents>(&events);
        ads.available = true;
        // Rope 0 is already open and rope 3 is locked, so 3 is the only rope left to win.
        ropes = std::make_shared<const StorePageSettings>(
            std::vector<StorePage>{StorePage("Ropes0", {Rope("StoreRope0", 0, false), Rope("StoreRope3", 3, true)})});
    }

    // The panel over these weights, shown; the engine's draws are replaced by the lowest value
    // of each range (list 0, r = 1: the first entry with weight).
    void Show(std::vector<PrizeWeight> weights, float skipAdDelay = 0.f) {
        auto config = std::make_shared<const KeyChestConfig>(std::vector<ChestPrizesConfig>{{std::move(weights)}}, ropes);
        // The delay is handed over as a function, so the panel asks for it when needed; the lambda
        // copies the value because it outlives this call.
        root = KeyChestTemplates::BuildPanel(canvas->GetGameObject(), config, [skipAdDelay] { return skipAdDelay; });
        content = root->FindChild("Content");
        widget = content->GetComponent<UIWidgetKeyChestPanel>();
        // Showing the panel starts its prizes over, so the fixed draws must be in place before the
        // content is activated.
        widget->SetRandomSource([](int minInclusive, int) { return minInclusive == 0 ? 0 : 1; });
        content->SetActive(true);
        // Gives the opening time to finish, so that the clicks that follow meet chests that are
        // ready.
        Frames(30);
    }

    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::FrameLoop::RunFrame();
    }
    // The index counts from 0, and at() throws for a chest that does not exist instead of reading
    // past the list.
    void Click(int chest) { widget->Chests().at(static_cast<size_t>(chest))->GetGameObject()->FindChild("Root/Body")->GetComponent<Engine::Button>()->Press(); }
    void Press(const char* path) { content->FindChild(path)->GetComponent<Engine::Button>()->Press(); }
    // Looks at the parents as well, so a button inside a hidden container counts as not shown.
    bool Shown(const char* path) const { return content->FindChild(path)->ActiveInHierarchy(); }
    std::vector<bool> Opened() const {
        std::vector<bool> opened;
        for (UIWidgetChest* chest : widget->Chests()) opened.push_back(chest->IsOpened());
        return opened;
    }

    ChestEvents events;
    std::shared_ptr<const StorePageSettings> ropes;
    Engine::GameObject* root = nullptr;
    // Activating and hiding this object is what shows and leaves the panel; root above it is only
    // needed to destroy the whole.
    Engine::GameObject* content = nullptr;
    UIWidgetKeyChestPanel* widget = nullptr;
};

// Paths start at content, not root. The choose, get-key and exit containers are the panel's three
// stages, and the tests expect one to replace another.
constexpr const char* Choose = "Window/Card/ContainerChooseChest";
constexpr const char* GetKey = "Window/Card/ContainerGetKey";
constexpr const char* GetKeyButton = "Window/Card/ContainerGetKey/GetKeyButton";
constexpr const char* LoseIt = "Window/Card/ContainerGetKey/LoseItButton";
constexpr const char* Exit = "Window/Card/ContainerExit";
constexpr const char* ExitButton = "Window/Card/ContainerExit/ExitButton";

TEST_F(KeyChestPanelTest, ThePanelShowsThreeClosedChestsAndTheKeyToOpenOne) {
    Show({{5, Type::Money, 10}, {1, Type::Rope, 1}});
    EXPECT_EQ(widget->Chests().size(), 3u);
    EXPECT_EQ(Opened(), (std::vector<bool>{false, false, false}));
    for (UIWidgetChest* chest : widget->Chests()) EXPECT_TRUE(chest->GetGameObject()->FindChild("Root")->ActiveSelf());
    EXPECT_TRUE(widget->HasKey());
    EXPECT_TRUE(Shown(Choose));
    EXPECT_FALSE(Shown(GetKey));
    EXPECT_EQ(widget->GetChestPrizes()->RopeId(), 3) << "the locked rope is the best prize";
}

TEST_F(KeyChestPanelTest, ATapOnASecondChestWhileTheClaimEffectPlaysOpensNothing) {
    // Undo steps play the claim effect: a second of waiting, then its animation.
    Show({{5, Type::Rollback, 2}, {1, Type::Rope, 1}});
    const int32_t steps = Saves::RollbacksCount().Value();
    Click(0);
    EXPECT_FALSE(widget->HasKey()) << "the key is spent at the click";
    // 20 frames are about a third of a second, well inside the effect's first second, so the
    // second tap arrives while it plays.
    Frames(20);
    Click(1);
    Frames(200);
    EXPECT_EQ(Opened(), (std::vector<bool>{true, false, false}));
    // Exactly one prize of 2 steps: had the second tap opened a chest, the count or the collected
    // list would show it.
    EXPECT_EQ(Saves::RollbacksCount().Value(), steps + 2);
    EXPECT_EQ(events.collected, std::vector<int>{1});
    EXPECT_TRUE(Shown(GetKey)) << "with the effect over, the panel offers the next key";
}

TEST_F(KeyChestPanelTest, AKeyForAVideoOpensTheNextChestOnlyWhenTheVideoRewards) {
    for (const bool rewarded : {true, false}) {
        SCOPED_TRACE(rewarded ? "rewarded" : "not rewarded");
        flow.rewarded = rewarded;
        // The recorder is shared by both rounds, so the first round's placement would otherwise be
        // counted in the second.
        flow.rewardedPlacements.clear();
        Show({{5, Type::Money, 10}, {1, Type::Rope, 1}});
        Click(0);
        Frames(70);
        ASSERT_TRUE(Shown(GetKey));
        // The number in the placement is that of the key on offer: one chest is open, so this is
        // key 2.
        EXPECT_EQ(widget->GetKeyPlacement(), "prize_get_key_2");
        Press(GetKeyButton);
        Frames(2);
        EXPECT_EQ(flow.rewardedPlacements, std::vector<std::string>{"prize_get_key_2"});
        EXPECT_EQ(widget->HasKey(), rewarded);
        EXPECT_EQ(Shown(Choose), rewarded);
        // Without a reward the offer stays up, so the player can try again or leave.
        EXPECT_EQ(Shown(GetKey), !rewarded);
        // The next round builds a new panel on the same canvas; the frame after this lets the old
        // one go first.
        Engine::GameObject::Destroy(root);
        Frames(1);
    }
}

TEST_F(KeyChestPanelTest, TheThirdKeyHasItsOwnPlacementAndThreeOpenChestsLeadToTheExit) {
    flow.rewarded = true;
    Show({{5, Type::Money, 10}, {1, Type::Rope, 1}});
    const int32_t coins = Saves::HardCurrency().Value();
    Click(0);
    Frames(70);
    Press(GetKeyButton);
    Frames(2);
    Click(1);
    Frames(70);
    EXPECT_EQ(widget->GetKeyPlacement(), "prize_get_key_3");
    Press(GetKeyButton);
    Frames(2);
    Click(2);
    // The last chest gets a longer wait than the others, as the exit stage has to follow its
    // effect.
    Frames(200);
    EXPECT_EQ(flow.rewardedPlacements, (std::vector<std::string>{"prize_get_key_2", "prize_get_key_3"}));
    EXPECT_EQ(Opened(), (std::vector<bool>{true, true, true}));
    // Two of the three chests paid 10 coins each, 10 + 10 = 20, and the remaining one paid none.
    EXPECT_EQ(Saves::HardCurrency().Value(), coins + 20);
    EXPECT_EQ(events.collected, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(Shown(Exit));
    EXPECT_FALSE(Shown(GetKey));
    EXPECT_FALSE(Shown(Choose));
}

TEST_F(KeyChestPanelTest, LoseItDuringTheVideoForAKeyWaitsForTheVideosAnswer) {
    for (const bool rewarded : {true, false}) {
        SCOPED_TRACE(rewarded ? "rewarded" : "not rewarded");
        flow.rewarded = rewarded;
        flow.holdAnswer = true;
        flow.answer = false;
        Show({{5, Type::Money, 10}, {1, Type::Rope, 1}});
        Click(0);
        Frames(70);
        ASSERT_TRUE(Shown(LoseIt));
        Press(GetKeyButton);
        Frames(90);
        ASSERT_TRUE(widget->IsGetKeyVideoRunning());
        // The availability checks go through the button's wrapper, which its running video locks.
        EXPECT_FALSE(content->FindChild(GetKeyButton)->GetComponent<Engine::Button>()->Interactable());

        ReadyLog ready;
        Press(LoseIt);
        Frames(2);
        EXPECT_EQ(ready.count, 0) << "the panel does not leave under the running video";
        flow.answer = true;
        Frames(2);
        EXPECT_FALSE(widget->IsGetKeyVideoRunning());
        EXPECT_EQ(ready.count, rewarded ? 0 : 1);
        EXPECT_EQ(widget->HasKey(), rewarded) << "a paid key is kept";
        EXPECT_EQ(Shown(Choose), rewarded);
        if (rewarded) {
            Click(1);
            EXPECT_EQ(Opened(), (std::vector<bool>{true, true, false}));
        }
        Engine::GameObject::Destroy(root);
        Frames(1);
    }
}

TEST_F(KeyChestPanelTest, LoseItShowsAfterTheSkipDelayAndLeavesThePanel) {
    Show({{5, Type::Money, 10}, {1, Type::Rope, 1}}, 1.f);
    Click(0);
    // With a delay of 1 s, 30 frames are half a second and too early; the 40 below bring it to 70
    // frames, about 1.17 s.
    Frames(30);
    EXPECT_TRUE(Shown(GetKey));
    EXPECT_FALSE(Shown(LoseIt));
    Frames(40);
    ASSERT_TRUE(Shown(LoseIt));
    ReadyLog ready;
    Press(LoseIt);
    EXPECT_EQ(ready.count, 1);
}

TEST_F(KeyChestPanelTest, AWonRopeIsUnlockedAtOnceAndSelectedWhenThePlayerLeaves) {
    flow.rewarded = true;
    // The rope first; then coins.
    Show({{1, Type::Rope, 1}, {5, Type::Money, 10}});
    // Index 1 is StoreRope3, the locked rope with id 3.
    const ItemSettingsPtr rope = ropes->StorePages()[0].Items()[1];
    const int32_t selected = Saves::RopeSkin().Value();
    Click(0);
    // Only a few frames, well before the claim effect can end: the unlock must not wait for it, or
    // leaving early could cost the player the rope.
    Frames(5);
    EXPECT_FALSE(StoreUtility::IsLocked(*rope));
    EXPECT_EQ(Saves::RopeSkin().Value(), selected);
    Frames(200);
    // The exit appears only after all three chests are open, so the other two are opened with
    // video keys.
    for (int chest : {1, 2}) {
        Press(GetKeyButton);
        Frames(2);
        Click(chest);
        Frames(70);
    }
    ASSERT_TRUE(Shown(Exit));
    // Still the old rope right up to the exit; the press below is what selects rope 3.
    EXPECT_EQ(Saves::RopeSkin().Value(), selected);
    ReadyLog ready;
    Press(ExitButton);
    EXPECT_EQ(ready.count, 1);
    EXPECT_EQ(Saves::RopeSkin().Value(), 3);
}

TEST_F(KeyChestPanelTest, WithNoRopeToGiveNoChestHoldsOneAndNoBestPrizeShows) {
    flow.rewarded = true;
    ropes = std::make_shared<const StorePageSettings>(std::vector<StorePage>{});
    // The rope would be the first draw, and the third chest's for sure.
    Show({{1, Type::Rope, 1}, {5, Type::Money, 10}});
    EXPECT_FALSE(widget->GetChestPrizes()->IsRopeOffered());
    EXPECT_FALSE(Shown("Window/Card/BestPrize"));
    const int32_t coins = Saves::HardCurrency().Value();
    Click(0);
    Frames(70);
    for (int chest : {1, 2}) {
        Press(GetKeyButton);
        Frames(2);
        Click(chest);
        Frames(70);
    }
    ASSERT_EQ(Opened(), (std::vector<bool>{true, true, true}));
    for (UIWidgetChest* chest : widget->Chests()) {
        EXPECT_FALSE(chest->GetGameObject()->FindChild("Root/Body/Prize/IconRope")->ActiveSelf());
        EXPECT_TRUE(chest->GetGameObject()->FindChild("Root/Body/Prize/IconMoney")->ActiveSelf());
    }
    EXPECT_EQ(Saves::HardCurrency().Value(), coins + 30);
    EXPECT_TRUE(Shown(Exit));
}

TEST_F(KeyChestPanelTest, ShowingThePanelAgainStartsOverWithFreshChests) {
    Show({{5, Type::Money, 10}, {1, Type::Rope, 1}});
    Click(0);
    Frames(5);
    // Hides the panel while the chest's effect is still under way, so anything left running would
    // spoil the second showing.
    content->SetActive(false);
    Frames(1);
    content->SetActive(true);
    Frames(30);
    EXPECT_EQ(Opened(), (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(widget->HasKey());
    // The prize sequence goes back to its beginning too, not just the chests and the key.
    EXPECT_EQ(widget->GetChestPrizes()->Iteration(), 0);
}

}  // namespace
}  // namespace Woolvane::Testing
