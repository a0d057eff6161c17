// The level builder: building stacks into manikins (the extra manikin, the fallback template),
// the pop-in timing, clearing, caching and rebuilding.
#include "app/LevelGenerator.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/LevelBuilderFixture.h"
#include "app/ManikinPrefabsServiceAddressables.h"
#include "app/ManikinPrefabsServicePrefabs.h"
#include "engine/Log.h"
#include "framework/GameplaySession.h"
#include "framework/MessageExt.h"
#include "framework/Saves.h"
#include "gameplay/render/ManikinBodyRenderer.h"
#include "gameplay/manikin/ManikinElementsShaderV3.h"
#include "support/ManikinMoves.h"

namespace Woolvane {
namespace {

using Stacks = std::vector<std::vector<int32_t>>;

class LevelGeneratorTest : public LevelBuilderFixture {
protected:
    // The tests about loading and releasing a template on demand call Start with the Addressables
    // source instead.
    void StartWithBuiltInTemplates() { Start(std::make_unique<ManikinPrefabsServicePrefabs>(&appConfig)); }
};

TEST_F(LevelGeneratorTest, BuildsOneManikinPerStackOnTheGridAndMovesTheCamera) {
    StartWithBuiltInTemplates();
    int generated = 0;
    // The delegate refers to the local counter, so it is unregistered at the end of the test,
    // before the counter goes out of scope.
    auto counter = MessageDelegate<AppMessages::MessageManikinsGenerated>::Bind(this, [&](const auto&) { ++generated; });
    MessageExt::RegisterHandler<AppMessages::MessageManikinsGenerated>(this, counter);
    // Build asks for its own grid with the same count, so these positions are the ones the
    // manikins must end up on.
    GridConfig grid = Grid(3);
    Build({{1, 2, 1, 2}, {2, 1, 2, 1}, {0, 0, 0, 0}});

    ASSERT_EQ(generator->Manikins().size(), 3u);
    EXPECT_EQ(LiveStacks(), (Stacks{{1, 2, 1, 2}, {2, 1, 2, 1}, {0, 0, 0, 0}}));
    for (size_t i = 0; i < 3; ++i) {
        Engine::Vector3 p = generator->Manikins()[i]->GetTransform().Position();
        EXPECT_NEAR(p.x, grid.GridPositions[i].x, 1e-4);
        EXPECT_NEAR(p.y, grid.GridPositions[i].y, 1e-4);
        EXPECT_EQ(generator->Manikins()[i]->Content()->Name(), "Manikin_" + std::to_string(i));
    }
    EXPECT_NEAR(camera->GetTransform().Position().x, grid.CameraPosition.x, 1e-4);
    EXPECT_NEAR(camera->GetTransform().Position().y, grid.CameraPosition.y, 1e-4);
    EXPECT_FLOAT_EQ(camera->FarClipPlane(), 1.2f);
    // The message is sent once for the whole level, not once for each manikin.
    EXPECT_EQ(generated, 1);
    // Two in the top row: the midpoint of their top points.
    Engine::Vector3 top = generator->ManikinsGroupTopCenterPosition();
    EXPECT_NEAR(top.x, (grid.GridPositions[0].x + grid.GridPositions[1].x) * 0.5f, 1e-4);
    EXPECT_NEAR(top.y, generator->Manikins()[0]->TopPoint().y, 1e-4);
    EXPECT_GT(top.y, grid.GridPositions[0].y + 0.5f);
    MessageExt::UnRegisterHandler<AppMessages::MessageManikinsGenerated>(this, counter);
}

TEST_F(LevelGeneratorTest, AppendsTheExtraManikinWithItsOpenedSlotsAtTheBottom) {
    StartWithBuiltInTemplates();
    // The extra manikin comes after the five given stacks, as a sixth one with one opened slot: 0
    // at the bottom and -1 above it. Build sizes the grid for six as well.
    ExtraManikinConfig extraConfig{true, 1, 0};
    Build({{1, 2, 3, 4}, {4, 3, 2, 1}, {1, 2, 3, 4}, {4, 3, 2, 1}, {0, 0, 0, 0}}, extraConfig);
    ASSERT_EQ(generator->Manikins().size(), 6u);
    EXPECT_EQ(LiveStacks().back(), (std::vector<int32_t>{0, -1, -1, -1}));

    // A resumed level already holds its extra manikin: six stacks, six manikins.
    Stacks saved = LiveStacks();
    // The extra manikin is marked as not available here; otherwise the builder would append a
    // seventh to the six saved stacks.
    Build(saved, ExtraManikinConfig{false, 1, 0});
    EXPECT_EQ(LiveStacks(), saved);
}

TEST_F(LevelGeneratorTest, PopsTheManikinsInOneAfterAnother) {
    StartWithBuiltInTemplates();
    struct Case {
        int count;
        float step;
    };
    // The step depends on the number of manikins: 3 take a sixth of a second each, 7 and 10 take
    // 0.1. The whole show therefore lasts 0.5, 0.7 and 1 second.
    for (Case c : {Case{3, 1.f / 6.f}, Case{10, 0.1f}, Case{7, 0.1f}}) {
        SCOPED_TRACE(c.count);
        Build(Stacks(static_cast<size_t>(c.count), std::vector<int32_t>{1, 1, 2, 2}), {}, true);
        for (const auto& m : generator->Manikins()) EXPECT_FLOAT_EQ(m->GetTransform().LocalScale().x, 0.f);

        const double start = Engine::Time::RealtimeSinceStartup();
        auto show = generator->AsyncShowOnByOne();
        // Manikin i waits i steps, then grows over two.
        bool checkedMiddle = false;
        while (!show.IsDone()) {
            RunFrames(1);
            double t = Engine::Time::RealtimeSinceStartup() - start;
            // At one and a half steps manikin 0 is most of the way through its growth, while
            // manikin 2 starts at two steps and is still at zero.
            if (!checkedMiddle && t >= 1.5 * c.step) {
                checkedMiddle = true;
                EXPECT_GT(generator->Manikins()[0]->GetTransform().LocalScale().x, 0.f);
                EXPECT_FLOAT_EQ(generator->Manikins()[2]->GetTransform().LocalScale().x, 0.f);
            }
        }
        double elapsed = Engine::Time::RealtimeSinceStartup() - start;
        // The task ends count steps after the start, which is before the last tween does. With 3
        // manikins the last one starts at 2/6 of a second and grows until 4/6, but the task is
        // done at 3/6. The tolerance is one and a half frames at 60 a second.
        EXPECT_NEAR(elapsed, c.count * c.step, 1.5 / 60.0);
        // The first has finished; the last is still growing, a step short of its full size
        // (the ease overshoots on the way, so its scale says little).
        EXPECT_NEAR(generator->Manikins().front()->GetTransform().LocalScale().x, 1.f, 1e-4);
        EXPECT_FALSE(Engine::Tweens::IsTweening(&generator->Manikins().front()->GetTransform()));
        EXPECT_TRUE(Engine::Tweens::IsTweening(&generator->Manikins().back()->GetTransform()));
        EXPECT_GT(generator->Manikins().back()->GetTransform().LocalScale().x, 0.f);
        // Runs the one step that the last manikin still needs, in frames, plus two to spare.
        RunFrames(static_cast<int>(std::ceil(c.step * 60.f)) + 2);
        EXPECT_NEAR(generator->Manikins().back()->GetTransform().LocalScale().x, 1.f, 1e-4);
    }

    // No manikins: nothing to wait for.
    generator->ClearManikins();
    auto none = generator->AsyncShowOnByOne();
    // With an empty list the task is complete on return, without a single frame, so a caller that
    // waits for it goes straight on.
    EXPECT_TRUE(none.IsDone());
}

TEST_F(LevelGeneratorTest, ClearingDestroysTheManikinsAndStopsTheirTweens) {
    StartWithBuiltInTemplates();
    Build({{1, 1, 2, 2}, {2, 2, 1, 1}}, {}, true);
    auto show = generator->AsyncShowOnByOne();
    RunFrames(3);
    // Handles read as null once their object is destroyed, so they can be checked after the
    // clearing where plain pointers would dangle.
    std::vector<Engine::Handle<Engine::GameObject>> objects;
    for (const auto& m : generator->Manikins()) objects.emplace_back(m->Content());
    ASSERT_TRUE(Engine::Tweens::IsTweening(&generator->Manikins()[1]->GetTransform()));
    generator->ClearManikins();
    EXPECT_TRUE(generator->Manikins().empty());
    for (auto& o : objects) EXPECT_FALSE(o.Get());
    // No tween may outlive the transform it scales, including those of manikins still waiting for
    // their turn.
    EXPECT_EQ(Engine::Tweens::ActiveCount(), 0);
    // The show was started before the clearing, so its task is run to its end with the manikins
    // already gone.
    RunUntilDone(show);
    EXPECT_TRUE(generator->GetCurrentManikinsAsLevelConfig().Manikins.empty());
}

TEST_F(LevelGeneratorTest, AManikinDestroyedFromOutsideReadsAsAbsentAndIsSkippedByClearingAndRebuilding) {
    StartWithBuiltInTemplates();
    // Clearing and rebuilding both drop the old list, so each has to cope with an entry whose
    // object has already gone.
    for (bool rebuild : {false, true}) {
        SCOPED_TRACE(rebuild ? "rebuilt" : "cleared");
        Build({{1, 2, 1, 2}, {2, 1, 2, 1}, {0, 0, 0, 0}});
        std::vector<Engine::Handle<Engine::GameObject>> objects;
        for (const auto& m : generator->Manikins()) objects.emplace_back(m->Content());
        Engine::GameObject::Destroy(generator->Manikins()[1]->Content());
        RunFrames(1);  // and freed
        EXPECT_FALSE(generator->Manikins()[1]);
        // The lost manikin leaves an empty stack in its place, so the others keep their indexes.
        EXPECT_EQ(LiveStacks(), (Stacks{{1, 2, 1, 2}, {}, {0, 0, 0, 0}}));

        if (rebuild) {
            // Build runs without ClearManikins before it; the handles checked below show that it
            // removes the old manikins itself.
            Build({{3, 3, 3, 3}, {0, 0, 0, 0}});
            EXPECT_EQ(LiveStacks(), (Stacks{{3, 3, 3, 3}, {0, 0, 0, 0}}));
        } else {
            generator->ClearManikins();
            EXPECT_TRUE(generator->Manikins().empty());
        }
        for (const auto& o : objects) EXPECT_FALSE(o.Get());
    }
}

TEST_F(LevelGeneratorTest, RebuildsTheCachedLevelWhenTheSkinChangesDuringASession) {
    StartWithBuiltInTemplates();
    // Without a session a skin change leaves the level alone.
    Build({{1, 2, 2, 0}, {2, 0, 0, 0}, {1, 1, 1, 0}});
    // The move makes the live stacks differ from the level that was built, so the cached level
    // checked later can only match if it was read from the manikins.
    Testing::MoveTopRun(*generator->Manikins()[0], *generator->Manikins()[1]);  // {1, 0, 0, 0}, {2, 2, 2, 0}
    Manikin* before = generator->Manikins()[0].Get();
    Saves::RopeSkin().SetValue(1);
    EXPECT_EQ(generator->Manikins()[0], before);
    EXPECT_FALSE(generator->CachedLevelConfig());

    // In a session: the live stacks are cached, the manikins go and come back at full size.
    auto* sessionObject = Engine::GameObject::Create("Session");
    auto* session = sessionObject->AddComponent<GameplaySession>();
    session->Load();
    session->Begin(std::make_shared<SessionContext>());
    // The rope was set to 1 above, so going back to 0 is a real change and triggers the rebuild.
    Saves::RopeSkin().SetValue(0);
    // The caching happens within SetValue, before any frame runs; the new manikins need the frames
    // below.
    ASSERT_TRUE(generator->CachedLevelConfig());
    EXPECT_EQ(generator->CachedLevelConfig()->Manikins, (Stacks{{1, 0, 0, 0}, {2, 2, 2, 0}, {1, 1, 1, 0}}));
    RunFrames(3);
    ASSERT_EQ(generator->Manikins().size(), 3u);
    EXPECT_NE(generator->Manikins()[0], before);
    EXPECT_EQ(LiveStacks(), (Stacks{{1, 0, 0, 0}, {2, 2, 2, 0}, {1, 1, 1, 0}}));
    // A rebuild during play skips the pop-in, since nothing would scale the manikins up from zero.
    for (const auto& m : generator->Manikins()) EXPECT_FLOAT_EQ(m->GetTransform().LocalScale().x, 1.f);
    session->UnLoad();
}

TEST_F(LevelGeneratorTest, MissingTemplatesFallBackToTheCapTemplateAndTheFirstSkins) {
    StartWithBuiltInTemplates();
    struct Case {
        const char* what;
        int manikinSkin;
        int ropeSkin;
    };
    // Rope 5 lies past the Cap skin's two templates; skin 11 (Dress) has no configuration.
    for (Case c : {Case{"rope past the templates", 0, 5}, Case{"skin without configuration", 11, 0},
                   Case{"rope past the enumeration", 8, 40}}) {
        SCOPED_TRACE(c.what);
        Saves::ManikinsSkin().SetValue(c.manikinSkin);
        Saves::RopeSkin().SetValue(c.ropeSkin);
        // The store selections start away from the first entries, so the reset to StoreItem0 and
        // StoreRope0 is visible.
        Saves::SelectedStoreItem().SetValue("StoreItem7");
        Saves::SelectedStoreRope().SetValue("StoreRope3");
        Build({{1, 2, 1, 2}, {2, 1, 2, 1}, {0, 0, 0, 0}});
        ASSERT_EQ(generator->Manikins().size(), 3u);
        // The class of the manikin shows which template was used, as the stacks would read the
        // same with any other.
        EXPECT_NE(dynamic_cast<ManikinElementsShaderV3*>(generator->Manikins()[0].Get()), nullptr);
        EXPECT_EQ(LiveStacks()[0], (std::vector<int32_t>{1, 2, 1, 2}));
        EXPECT_EQ(Saves::ManikinsSkin().Value(), 0);
        EXPECT_EQ(Saves::RopeSkin().Value(), 0);
        EXPECT_EQ(Saves::SelectedStoreItem().Value(), "StoreItem0");
        EXPECT_EQ(Saves::SelectedStoreRope().Value(), "StoreRope0");
    }
}

TEST_F(LevelGeneratorTest, TheReleaseOfTheOnDemandTemplateCachesAndClearsTheLevel) {
    // The templates have to be known to Addressables before the source is started and asked for
    // one.
    ManikinTemplates::RegisterAddressables();
    Start(std::make_unique<ManikinPrefabsServiceAddressables>(&appConfig));
    prefabs->Initialize();
    Build({{1, 2, 1, 2}, {2, 1, 2, 1}, {0, 0, 0, 0}});
    ASSERT_EQ(generator->Manikins().size(), 3u);

    // Another skin in the store: the template is announced as released before the new load.
    Saves::ManikinsSkin().SetValue(8);  // Bear
    // No frame runs between the change and this check, and no session is active: the release
    // itself caches and clears the level, because the manikins come from the template that is
    // about to go.
    EXPECT_TRUE(generator->Manikins().empty());
    ASSERT_TRUE(generator->CachedLevelConfig());
    EXPECT_EQ(generator->CachedLevelConfig()->Manikins, (Stacks{{1, 2, 1, 2}, {2, 1, 2, 1}, {0, 0, 0, 0}}));

    // Closing the store rebuilds the same stacks with the new template.
    auto rebuild = generator->AsyncRegenerateLevel(false, false);
    RunUntilDone(rebuild);
    rebuild.Result();
    EXPECT_EQ(LiveStacks(), (Stacks{{1, 2, 1, 2}, {2, 1, 2, 1}, {0, 0, 0, 0}}));
    // The stacks alone cannot tell the templates apart; the bear headwear proves that the new one
    // was used.
    EXPECT_EQ(generator->Manikins()[0]->Content()->GetComponentInChildren<ManikinBodyRenderer>()->Shape().headwear,
              FigureHeadwear::Bear);
    prefabs->DeInitialize();
}

TEST_F(LevelGeneratorTest, ABuilderThatGoesWhileItWaitsForTheTemplateBuildsNothing) {
    ManikinTemplates::RegisterAddressables();
    // The delay keeps the build waiting for its template, so the generator can be destroyed in the
    // middle of it.
    Engine::Addressables::SetLoadFrames(3);
    Start(std::make_unique<ManikinPrefabsServiceAddressables>(&appConfig));
    int generated = 0;
    auto counter = MessageDelegate<AppMessages::MessageManikinsGenerated>::Bind(this, [&](const auto&) { ++generated; });
    MessageExt::RegisterHandler<AppMessages::MessageManikinsGenerated>(this, counter);
    LevelConfig level;
    level.Manikins = {{1, 2, 1, 2}, {2, 1, 2, 1}, {0, 0, 0, 0}};
    auto task = generator->AsyncGenerate(level, appConfig.GetCurrentManikinConfig(), Grid(3), &appConfig, false, {},
                                         std::nullopt);
    ASSERT_FALSE(task.IsDone());

    Engine::GameObject::Destroy(generator->GetGameObject());
    // The component went with its object, so the fixture's pointer is cleared to keep it from
    // dangling.
    generator = nullptr;
    // Destroying the owner ends the waiting task at once, without a frame, and Result then throws
    // instead of giving a level.
    ASSERT_TRUE(task.IsDone());
    EXPECT_THROW(task.Result(), Engine::OwnerDestroyedException);
    // Six frames are more than the three the load takes, so the template does arrive during this
    // wait.
    RunFrames(6);  // the template arrives for nobody
    EXPECT_EQ(generated, 0);
    // The parent object was created outside the App tree, so it outlives the generator and can
    // show that no manikin was added.
    EXPECT_EQ(Engine::GameObject::Find("Manikins")->ChildCount(), 0);
    MessageExt::UnRegisterHandler<AppMessages::MessageManikinsGenerated>(this, counter);
}

TEST_F(LevelGeneratorTest, HidesTheConfiguredLayers) {
    StartWithBuiltInTemplates();
    Stacks stacks{{1, 2, 3, 3}, {4, 4, 4, 4}, {5, 0, 0, 0}, {0, 0, 0, 0}};
    Build(stacks, {}, false, QuestionLayersService::CreateLevelQuestionLayersConfig(stacks));
    // The top run of 3s stays visible and the layers below it are hidden, listed from the top
    // down: index 1, then index 0. The single-coloured stack and the one with a single layer have
    // nothing below their top run.
    EXPECT_EQ(generator->Manikins()[0]->QuestionLayerIndexes(), (std::vector<int32_t>{1, 0}));
    EXPECT_TRUE(generator->Manikins()[1]->QuestionLayerIndexes().empty());
    LevelQuestionLayersConfig live = generator->GetCurrentLevelQuestionLayersAsConfig();
    // Manikins without hidden layers are left out of the configuration, so its one entry has to
    // carry the manikin's index itself.
    ASSERT_EQ(live.ManikinConfigs.size(), 1u);
    EXPECT_EQ(live.ManikinConfigs[0].ManikinIndex, 0);
}

}  // namespace
}  // namespace Woolvane
