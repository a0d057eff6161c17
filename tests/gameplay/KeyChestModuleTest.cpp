/*
 * Follows one hidden key through a level: whether the level hides one, in which layer, which move
 * finds it, and what is then announced and saved. Moves are scripted as transition messages, and
 * the resulting find messages are collected in a list. The place is drawn at random when a session
 * begins, so tests that need a certain place redraw until they get it. The level of the last find
 * is stored in the saves and outlasts a session, so a find in one session affects the next session
 * on the same level.
 */
#include "gameplay/modules/KeyChestModule.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ManikinsFixture.h"
#include "engine/Random.h"
#include "framework/GameplaySession.h"
#include "framework/MessageExt.h"
#include "framework/MessageManager.h"
#include "framework/Saves.h"
#include "gameplay/manikin/ManikinCollider.h"
#include "gameplay/modules/ManikinsInteractionModule.h"
#include "support/FakeRemoteConfigSwitches.h"
#include "support/LogCapture.h"

namespace Woolvane {
namespace {

using Gameplay::GpMessageKeyChestFound;
using Gameplay::GpMessageManikinTransitionStarted;
using Stacks = std::vector<std::vector<int32_t>>;

// Manikins 0 and 2 hold unfinished thread; 1 is complete, 3 empty.
const Stacks ALevel = {{1, 2, 2, 2}, {3, 3, 3, 3}, {2, 1, 1, 0}, {0, 0, 0, 0}};
// Counted from zero, so this is level number thirteen, the first that hides a key.
constexpr int32_t KeyLevelIndex = 12;

// A session with the interaction module (for its transfer durations) and the key module; moves
// are announced the way the interaction module announces them, after the stacks changed.
class KeyChestModuleTest : public TestLevel::ManikinsFixture {
protected:
    void SetUp() override {
        ManikinsFixture::SetUp();
        // The switch is on by default for these tests and is registered before the session loads;
        // the level table is the one test that turns it off.
        switches.Set(RemoteSwitch::KeyChestsEnabled, 1);
        ServiceLocator::Register<IRemoteConfigSwitches>(&switches);
        MessageManager<GpMessageKeyChestFound>::Register(MessageDelegate<GpMessageKeyChestFound>::Bind(
            this, [this](const GpMessageKeyChestFound& m) { found.push_back(m); }));

        auto* root = Engine::GameObject::Create("Session");
        session = root->AddComponent<GameplaySession>();
        auto* interaction = Engine::GameObject::Create("Interaction", root)->AddComponent<ManikinsInteractionModule>();
        // Indexed by the number of moved layers less one: a run of three layers takes 0.9 seconds.
        // The delay of a find is worked out from these values.
        interaction->SetTransitionDurationList({0.4f, 0.5f, 0.9f, 1.0f});
        interaction->SetRopesContainer(Engine::GameObject::Create("Ropes", interaction->GetGameObject()));
        keys = Engine::GameObject::Create("KeyChest", root)->AddComponent<KeyChestModule>();
        session->Load();
    }

    // The manikins must exist before the session begins, because the hiding place is chosen from
    // their stacks at that point.
    void BeginLevel(const Stacks& stacks, int32_t levelIndex) {
        Build(stacks);
        BeginAgain(levelIndex);
    }
    // A restart: the same manikins, a new session.
    void BeginAgain(int32_t levelIndex) {
        auto context = std::make_shared<SessionContext>();
        context->LevelIndex = levelIndex;
        session->Begin(context);
    }
    void EndLevel() {
        session->End();
        session->ClearSessionContext();
    }

    // Hides the key at that place by redrawing with the engine's generator until it lands there.
    void HideKeyAt(int32_t manikinIndex, int32_t layerIndex) {
        // Each call to GenerateHiddenKey replaces the previous place, so the loop can simply stop
        // at the first draw that fits. The seeds are fixed, which makes the outcome repeatable.
        for (uint32_t seed = 0; seed < 500; ++seed) {
            Engine::Random::InitState(seed);
            // A failed assertion here, like the failure after the loop, leaves only this helper;
            // the calling test goes on with whatever place was drawn last.
            ASSERT_TRUE(keys->GenerateHiddenKey());
            const HiddenKeyData& data = keys->CurrentHiddenKeyData();
            if (data.ManikinIndex == manikinIndex && data.LayerIndex == layerIndex) return;
        }
        FAIL() << "no draw hides the key in manikin " << manikinIndex << ", layer " << layerIndex;
    }

    // Only announces a move and leaves the stacks as they are. The layers run from bottom to top
    // with both ends included, and the target is manikin 3, the empty one in ALevel.
    void Move(int32_t from, int32_t bottom, int32_t top, bool isRollback = false) {
        auto record = std::make_shared<GpMessageManikinTransitionStarted>();
        record->FromManikinIndex = from;
        record->ToManikinIndex = 3;
        record->FromBottomIndex = bottom;
        record->FromTopIndex = top;
        record->IsRollback = isRollback;
        MessageExt::DispatchMessage(this, record);
    }

    FakeRemoteConfigSwitches switches;
    GameplaySession* session = nullptr;
    KeyChestModule* keys = nullptr;
    std::vector<GpMessageKeyChestFound> found;
};

TEST_F(KeyChestModuleTest, EveryFifthLevelFromNumberThirteenHidesAKey) {
    struct Case {
        int32_t levelIndex;
        bool switchOn;
        KeyChestState state;
    };
    // A level hides a key when it is a whole number of fives past index 12: 12, 17 and 22. Index 2
    // would fit the step of five but lies before the first key level, and 12 and 17 appear again
    // with the switch off to show that it overrides the rule.
    const Case cases[] = {
        {0, true, KeyChestState::None},           {11, true, KeyChestState::None},
        {12, true, KeyChestState::Hidden},        {13, true, KeyChestState::None},
        {16, true, KeyChestState::None},          {17, true, KeyChestState::Hidden},
        {22, true, KeyChestState::Hidden},        {2, true, KeyChestState::None},
        {12, false, KeyChestState::None},         {17, false, KeyChestState::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level index " + std::to_string(c.levelIndex) + (c.switchOn ? "" : ", switch off"));
        // With the switch off the state is None on key levels too, so the level rule is compared
        // with the state only while the switch is on.
        if (c.switchOn) {
            EXPECT_EQ(KeyChestModule::IsKeyLevel(c.levelIndex), c.state == KeyChestState::Hidden);
        }
        switches.Set(RemoteSwitch::KeyChestsEnabled, c.switchOn ? 1 : 0);
        BeginLevel(ALevel, c.levelIndex);
        EXPECT_EQ(keys->CurrentKeyChestState(), c.state);
        const HiddenKeyData& data = keys->CurrentHiddenKeyData();
        // The place and the state have to agree: both indices are set while a key is hidden, and
        // both are negative otherwise.
        EXPECT_EQ(data.ManikinIndex >= 0, c.state == KeyChestState::Hidden);
        EXPECT_EQ(data.LayerIndex >= 0, c.state == KeyChestState::Hidden);
        EndLevel();
    }
}

TEST_F(KeyChestModuleTest, TheKeyHidesInAColouredLayerOfAnUnfinishedManikin) {
    // 0 complete, 2 empty, 3 an empty extra manikin; 1, 4 (a partly opened extra manikin) and 5
    // are the candidates, with 2, 2 and 3 coloured layers.
    BeginLevel({{1, 1, 1, 1}, {1, 2, 0, 0}, {0, 0, 0, 0}, {0, 0, -1, -1}, {2, 2, -1, -1}, {2, 1, 2, 0}}, KeyLevelIndex);
    // The zero entries belong to the manikins that must not be chosen. No layer index is below
    // zero, so drawing one of them fails the upper limit check in the loop.
    const std::vector<int32_t> colouredLayers = {0, 2, 0, 0, 2, 3};
    std::set<std::pair<int32_t, int32_t>> places;
    for (uint32_t seed = 0; seed < 300; ++seed) {
        Engine::Random::InitState(seed);
        ASSERT_TRUE(keys->GenerateHiddenKey());
        const HiddenKeyData& data = keys->CurrentHiddenKeyData();
        ASSERT_GE(data.ManikinIndex, 0);
        ASSERT_LT(data.ManikinIndex, 6);
        ASSERT_GE(data.LayerIndex, 0);
        ASSERT_LT(data.LayerIndex, colouredLayers[static_cast<size_t>(data.ManikinIndex)])
            << "manikin " << data.ManikinIndex;
        places.insert({data.ManikinIndex, data.LayerIndex});
    }
    // 2 + 2 + 3 coloured layers in manikins 1, 4 and 5 make seven places. The set drops repeats,
    // so a size of seven means that each of them came up at least once in the 300 draws.
    EXPECT_EQ(places.size(), 7u) << "every coloured layer of every candidate can hide the key";
    EndLevel();
}

TEST_F(KeyChestModuleTest, ALevelWithoutUnfinishedThreadHidesNoKey) {
    LogCapture log;
    // One complete manikin, one empty, one with all slots closed and one partly opened without
    // thread. The level index is a key level, so it is the stacks alone that lead to None.
    BeginLevel({{1, 1, 1, 1}, {0, 0, 0, 0}, {-1, -1, -1, -1}, {0, 0, -1, -1}}, KeyLevelIndex);
    EXPECT_EQ(keys->CurrentKeyChestState(), KeyChestState::None);
    EXPECT_EQ(keys->CurrentHiddenKeyData().ManikinIndex, -1);
    EXPECT_EQ(keys->CurrentHiddenKeyData().LayerIndex, -1);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Info, {"Key Chest", "no key on level index 12"}));
    // Takes the complete run of manikin 0, so any key wrongly hidden there would be found.
    Move(0, 0, 3);
    EXPECT_TRUE(found.empty());
    EXPECT_EQ(Saves::KeyChestLastLevelFound().Value(), -1);
    EndLevel();

    // A level with no manikins at all must end in the same state and not fail while drawing.
    BeginLevel({}, KeyLevelIndex);
    EXPECT_EQ(keys->CurrentKeyChestState(), KeyChestState::None);
    EndLevel();
}

TEST_F(KeyChestModuleTest, OnlyTheMoveThatTakesTheKeysLayerFindsIt) {
    BeginLevel(ALevel, KeyLevelIndex);
    // Fixes the key in layer 1 of manikin 0. Each of the three moves below misses for a different
    // reason, and neither the state nor the save may change.
    HideKeyAt(0, 1);
    Move(2, 1, 1);                       // another manikin
    Move(0, 2, 3);                       // only the layers above the key
    Move(0, 0, 3, /*isRollback=*/true);  // an undo replay
    EXPECT_TRUE(found.empty());
    EXPECT_EQ(keys->CurrentKeyChestState(), KeyChestState::Hidden);
    EXPECT_EQ(Saves::KeyChestLastLevelFound().Value(), -1);

    // A run of one layer, with bottom and top both 1, still contains the key because both ends are
    // included.
    Move(0, 1, 1);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(keys->CurrentKeyChestState(), KeyChestState::Found);
    EXPECT_EQ(Saves::KeyChestLastLevelFound().Value(), KeyLevelIndex);
    // Covers the key's layer again, but the state is already Found, so no second message follows.
    Move(0, 0, 1);
    EXPECT_EQ(found.size(), 1u) << "a key is found once";
    EndLevel();
}

TEST_F(KeyChestModuleTest, TheFindWaitsUntilTheRopeReachesTheKeysLayer) {
    // Durations by run length: 0.4, 0.5, 0.9, 1.0 s; the rope takes the run from its top.
    struct Case {
        int32_t bottom, top, key;
        float delay;
    };
    // The delay is the run's duration times the share of layers above the key. For the run 1..3
    // with the key in layer 1 that is 0.9 * 2 / 3 = 0.6, and for 0..3 with the key in layer 0 it
    // is 1.0 * 3 / 4 = 0.75. A key in the top layer has nothing above it and is reached at once.
    const Case cases[] = {
        {1, 3, 1, 0.6f}, {1, 3, 3, 0.0f}, {1, 3, 2, 0.3f}, {0, 3, 0, 0.75f}, {0, 0, 0, 0.0f}, {0, 1, 0, 0.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("run " + std::to_string(c.bottom) + ".." + std::to_string(c.top) + ", key " +
                     std::to_string(c.key));
        found.clear();
        // Each case finds the key on the same level index. Without this reset the next session
        // would start with the key already found and hide none.
        Saves::KeyChestLastLevelFound().SetValue(-1);
        BeginLevel(ALevel, KeyLevelIndex);
        HideKeyAt(0, c.key);
        Move(0, c.bottom, c.top);
        ASSERT_EQ(found.size(), 1u);
        EXPECT_NEAR(found[0].DelayInSec, c.delay, 1e-5f);
        EndLevel();
    }
}

TEST_F(KeyChestModuleTest, TheFindCarriesTheWorldPositionOfTheKeysLayer) {
    Build(ALevel);
    TestLevel::HeadlessManikin& manikin = At(0);
    manikin.GetTransform().SetPosition({2.f, -1.f, 0.f});
    auto* view = Engine::GameObject::Create("View", manikin.GetGameObject());
    // The view is shifted on both axes to show which part counts. The expected x is 2 + 0.5 = 2.5,
    // taken from the view. The expected y is -1 + 1.0 = 0, the manikin's own height plus the
    // offset of layer 2, so the view's height of 3 does not enter.
    view->GetTransform().SetLocalPosition({0.5f, 3.f, 0.f});
    manikin.SetTrView(view);
    auto* offsets = manikin.GetGameObject()->AddComponent<ManikinCollider>();
    offsets->SetRopeStartOffset({{0, 0.2f, 0}, {0, 0.6f, 0}, {0, 1.0f, 0}, {0, 1.4f, 0}});

    // Begins the session without building again, since the manikin prepared above has to be the
    // one the module sees.
    BeginAgain(KeyLevelIndex);
    HideKeyAt(0, 2);
    Move(0, 1, 3);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NEAR(found[0].WorldPosition.x, 2.5f, 1e-5f);
    EXPECT_NEAR(found[0].WorldPosition.y, 0.0f, 1e-5f);
    EXPECT_EQ(found[0].WorldPosition.z, 0.0f);
    EndLevel();
}

TEST_F(KeyChestModuleTest, ARestartAfterTheFindKeepsTheKeyFound) {
    BeginLevel(ALevel, KeyLevelIndex);
    HideKeyAt(0, 3);
    Move(0, 3, 3);
    ASSERT_EQ(found.size(), 1u);
    EndLevel();

    Build(ALevel);
    BeginAgain(KeyLevelIndex);
    // The saved level of the last find equals this level, so the session starts in the Found state
    // and no place is drawn, even though the stacks are full again.
    EXPECT_EQ(keys->CurrentKeyChestState(), KeyChestState::Found);
    EXPECT_EQ(keys->CurrentHiddenKeyData().ManikinIndex, -1);
    Move(0, 0, 3);
    EXPECT_EQ(found.size(), 1u) << "no second find";
    EndLevel();

    // The next key level hides its own key.
    BeginLevel(ALevel, KeyLevelIndex + KeyChestModule::KeyLevelFrequency);
    // The level is 12 + 5 = 17, which differs from the saved 12, so the earlier find does not
    // count here.
    EXPECT_EQ(keys->CurrentKeyChestState(), KeyChestState::Hidden);
    EndLevel();
}

TEST_F(KeyChestModuleTest, TheDeveloperSwitchHidesAKeyInTheFirstManikinsTopLayerOnEveryLevel) {
    keys->SetDebugIsForceKeyOnLevelIn1stManikinTopLayer(true);
    // Level index 3 is no key level, and the saved value says its key was already found. The
    // developer switch has to override both, and it clears the save so that the find can be
    // recorded again.
    Saves::KeyChestLastLevelFound().SetValue(3);
    BeginLevel(ALevel, 3);
    EXPECT_EQ(keys->CurrentKeyChestState(), KeyChestState::Hidden);
    EXPECT_EQ(Saves::KeyChestLastLevelFound().Value(), -1);
    EXPECT_EQ(keys->CurrentHiddenKeyData().ManikinIndex, 0);
    // Layers count from the bottom, so index 3 is the top one of four. No redraw is needed here
    // because the place is fixed.
    EXPECT_EQ(keys->CurrentHiddenKeyData().LayerIndex, 3);
    Move(0, 3, 3);
    EXPECT_EQ(found.size(), 1u);
    EXPECT_EQ(Saves::KeyChestLastLevelFound().Value(), 3);
    EndLevel();
}

TEST_F(KeyChestModuleTest, TheModuleIsAServiceOnlyWhileTheSessionRuns) {
    // The session is already loaded at this point, so loading alone does not register the module;
    // it takes a begun session.
    EXPECT_EQ(ServiceLocator::TryResolve<KeyChestModule>(), nullptr);
    BeginLevel(ALevel, KeyLevelIndex);
    EXPECT_EQ(ServiceLocator::TryResolve<KeyChestModule>(), keys);
    EndLevel();
    EXPECT_EQ(ServiceLocator::TryResolve<KeyChestModule>(), nullptr);
    HideKeyAt(0, 0);  // would be found, but the handler is gone
    // The run 0..3 covers the key's layer, so an empty list shows that the module no longer
    // listens, not that the move missed.
    Move(0, 0, 3);
    EXPECT_TRUE(found.empty());
}

}  // namespace
}  // namespace Woolvane
