/*
 * Tests which thread layers of a level start out hidden, how moves reveal them, and how the
 * still-hidden ones survive a save and a reload. The fixture gives the service named materials and
 * distinct heights, so a copy's name and height tell which source and layer it stands for.
 * GetLevelQuestionLayersConfig answers from the saved record or with fresh sets, and
 * FillQuestionLayers then puts that answer on the manikins. The remote mode, the saved record and
 * the service locator are shared static state, so the order of steps inside a test matters.
 */
#include "gameplay/questions/QuestionLayersService.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/FirebaseRemoteConfigService.h"
#include "engine/Files.h"
#include "engine/PreferenceStore.h"
#include "framework/Saves.h"
#include "gameplay/manikin/ManikinQuestionHeightsConfig.h"
#include "gameplay/manikin/ManikinsUtility.h"
#include "gameplay/manikin/QuestionMaterialsConfig.h"
#include "support/LogCapture.h"
#include "ManikinsFixture.h"

namespace Woolvane {
namespace {

using Stacks = std::vector<std::vector<int32_t>>;
using Entries = std::vector<ManikinQuestionLayersConfig>;

std::shared_ptr<Engine::Material> Named(const std::string& name) {
    auto material = std::make_shared<Engine::Material>();
    material->SetName(name);
    return material;
}

// The material a copy was made from ("knit (Instance)" -> "knit").
std::string SourceOf(const std::shared_ptr<Engine::Material>& material) {
    const std::string& name = material->Name();
    // Without " (" in the name, find gives npos and substr returns the whole name, so a source
    // material and its copy read the same here.
    return name.substr(0, name.find(" ("));
}

class QuestionLayersServiceTest : public TestLevel::ManikinsFixture {
protected:
    void SetUp() override {
        ManikinsFixture::SetUp();
        materials.SetMaterialBaseLayer(Named("base"));
        materials.SetMaterialKnit(Named("knit"));
        materials.SetMaterialNewDots(Named("newDots"));
        materials.SetMaterialOther(Named("other"));
        // Three different heights, one for each of layers 0 to 2, so a material on the wrong layer
        // fails the height check. Layer 3 needs none: hidden layers lie below a run, and layer 3
        // is the highest.
        heights.Heights = {0.25f, 0.5f, 0.75f};
        service = Engine::GameObject::Create("QuestionLayers")->AddComponent<QuestionLayersService>();
        service->SetQuestionMaterialsConfig(&materials);
        service->Load();
    }
    // The remote "new_mode" as the facade answers it once its defaults are in.
    static void SetNewMode(NewModeType mode) {
        // Can be called repeatedly in one test: the mode table does so for each row, and the later
        // override replaces the earlier one.
        FirebaseRemoteConfigService::SubscribeFirebaseEvents();
        FirebaseRemoteConfigService::OnDefaultConfigSet();
        FirebaseRemoteConfigService::SetDebugIsOverrideValues(true);
        FirebaseRemoteConfigService::SetOverride(RemoteSwitch::NewMode, static_cast<int>(mode));
    }

    // Moves the top run of manikin `from` onto manikin `to` as a transfer does, revealing the
    // source's new top run.
    void Move(size_t from, size_t to) {
        // The check fills param and both later steps read it. FromBottomIndex is the lowest layer
        // that left: taking the 4 off [5, 7, 7, 4] gives 3. The reveal comes after ApplyTransition
        // because the new top run is on top only once the old one has gone.
        ManikinTransitionParam param;
        ASSERT_TRUE(ManikinsUtility::CalculateCanPerformTransition(At(from), At(to), param));
        ManikinsUtility::ApplyTransition(At(from), At(to), param);
        At(from).UpdateQuestionLayers(param.FromBottomIndex);
    }

    // The service and the manikins are handed plain pointers to these two configs, so they are
    // fixture members and last through the whole test body.
    QuestionMaterialsConfig materials;
    ManikinQuestionHeightsConfig heights;
    QuestionLayersService* service = nullptr;
};

TEST_F(QuestionLayersServiceTest, EveryLayerBelowTheTopRunIsHiddenFromTheTopDown) {
    struct Case {
        const char* name;
        Stacks stacks;
        Entries expected;
    };
    // A manikin with one run or none gets no entry, and ManikinIndex is the place in the level,
    // not in the list: [7, 8, 0, 0] is the one entry of its row, yet carries index 2. Slots of 0
    // and -1 hold no thread, so the top run of [2, 1, 1, 0] is layers 1 and 2.
    const Case cases[] = {
        {"one run, runs and empties", {{1, 2, 3, 3}, {4, 4, 4, 4}, {5, 0, 0, 0}, {0, 0, 0, 0}}, {{0, {1, 0}}}},
        {"top run below an empty slot", {{2, 1, 1, 0}}, {{0, {0}}}},
        {"four colours", {{1, 2, 3, 4}}, {{0, {2, 1, 0}}}},
        {"extra manikin without thread", {{3, 3, 1, 0}, {0, 0, -1, -1}}, {{0, {1, 0}}}},
        {"later manikins keep their index", {{6, 6, 6, 6}, {0, 0, 0, 0}, {7, 8, 0, 0}}, {{2, {0}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(QuestionLayersService::CreateLevelQuestionLayersConfig(c.stacks).ManikinConfigs, c.expected);
    }
}

TEST_F(QuestionLayersServiceTest, OnlyEveryFifthLevelInTheQuestionModeHidesLayers) {
    const Stacks stacks = {{1, 2, 3, 3}, {3, 1, 2, 2}};
    // Has to run before the first SetNewMode: index 4 does hide layers once the question mode is
    // set.
    EXPECT_FALSE(service->GetLevelQuestionLayersConfig(4, stacks).has_value()) << "no remote configuration yet";

    struct Case {
        NewModeType mode;
        int32_t levelIndex;
        bool hides;
    };
    // Indexes count from 0, so the fifth, tenth and fifteenth levels are 4, 9 and 14: (4 + 1) % 5
    // is 0. The rows for 0 and 5 catch a check made on the index itself, which would pick 0, 5 and
    // 10.
    const Case cases[] = {
        {NewModeType::Question, 4, true},      {NewModeType::Question, 9, true},
        {NewModeType::Question, 14, true},     {NewModeType::Question, 0, false},
        {NewModeType::Question, 5, false},     {NewModeType::Question, 3, false},
        {NewModeType::Old, 4, false},          {NewModeType::Old, 9, false},
        {NewModeType::Together, 4, false},     {NewModeType::NewChallenge, 9, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(static_cast<int>(c.mode)) + ", level index " +
                     std::to_string(c.levelIndex));
        SetNewMode(c.mode);
        std::optional<LevelQuestionLayersConfig> config = service->GetLevelQuestionLayersConfig(c.levelIndex, stacks);
        ASSERT_EQ(config.has_value(), c.hides);
        if (c.hides) {
            EXPECT_EQ(config->ManikinConfigs, (Entries{{0, {1, 0}}, {1, {1, 0}}}));  // fresh: nothing saved
        }
    }
}

TEST_F(QuestionLayersServiceTest, HiddenLayersAreRevealedRunByRunSavedAndRestored) {
    SetNewMode(NewModeType::Question);
    // Manikins 2 and 3 are empty to take one move each; manikin 4 is a single run and so hides
    // nothing.
    Build({{5, 7, 7, 4}, {1, 2, 2, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {8, 8, 8, 8}});
    At(0).SetQuestionHeightsConfig(&heights);
    auto config = service->GetLevelQuestionLayersConfig(9, CurrentStacks());
    ASSERT_TRUE(config.has_value());
    service->FillQuestionLayers(*config, level.manikins, RopeType::Knit);
    EXPECT_EQ(At(0).QuestionLayerIndexes(), (std::vector<int32_t>{2, 1, 0}));
    EXPECT_EQ(At(1).QuestionLayerIndexes(), (std::vector<int32_t>{0}));
    EXPECT_TRUE(At(2).QuestionLayerIndexes().empty());
    // k is the layer number, not the place in the hidden list: the list reads 2, 1, 0, while
    // material 0 belongs to layer 0 and has height 0.25.
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const auto& material = At(0).hiddenMaterials[static_cast<size_t>(k)];
        ASSERT_NE(material, nullptr);
        EXPECT_EQ(SourceOf(material), "knit");
        EXPECT_FLOAT_EQ(material->GetFloat(QuestionMaterialsConfig::ColorLineHeightProperty),
                        heights.Heights[static_cast<size_t>(k)]);
    }
    EXPECT_EQ(At(1).hiddenMaterials[0], At(0).hiddenMaterials[0]) << "layer k of every manikin shares material k";

    Move(0, 2);  // the 4 leaves: the run of 7 (layers 2 and 1) shows, layer 0 stays hidden
    EXPECT_EQ(At(0).QuestionLayerIndexes(), (std::vector<int32_t>{0}));
    Move(1, 3);  // the 2s leave: the 1 below shows
    EXPECT_TRUE(At(1).QuestionLayerIndexes().empty());

    // Leaving the unfinished level saves exactly the still-hidden layers...
    service->SaveManikinsAsQuestionLayersConfig(level.manikins);
    // Key and text are pinned exactly, since a change to either would leave records already stored
    // unfound or unreadable. Manikin 1 is fully revealed by now and so has no entry.
    EXPECT_EQ(Saves::CachedLevelQuestionLayersConfig().Key(), "CachedLevelQuestionLayersConfigKey");
    EXPECT_EQ(Saves::CachedLevelQuestionLayersConfig().Value(),
              R"({"ManikinConfigs":[{"ManikinIndex":0,"QuestionLayersIndexes":[0]}]})");

    // ...which the level's next begin restores onto the rebuilt manikins.
    const Stacks saved = CurrentStacks();
    Build(saved);
    At(0).SetQuestionHeightsConfig(&heights);
    auto restored = service->GetLevelQuestionLayersConfig(9, saved);
    ASSERT_TRUE(restored.has_value());
    EXPECT_EQ(restored->ManikinConfigs, (Entries{{0, {0}}}));
    service->FillQuestionLayers(*restored, level.manikins, RopeType::Knit);
    EXPECT_EQ(At(0).QuestionLayerIndexes(), (std::vector<int32_t>{0}));
    EXPECT_TRUE(At(1).QuestionLayerIndexes().empty());

    // A saved level without hidden layers, then a cleared saved state.
    Build({{1, 1, 1, 1}});
    service->SaveManikinsAsQuestionLayersConfig(level.manikins);
    EXPECT_EQ(Saves::CachedLevelQuestionLayersConfig().Value(), R"({"ManikinConfigs":[]})");
    // An empty list counts as a saved answer. The stacks alone would give manikin 0, now [5, 7, 7,
    // 0], a fresh set with layer 0, so the empty result shows that the record wins over the
    // stacks.
    EXPECT_TRUE(service->GetLevelQuestionLayersConfig(9, saved)->ManikinConfigs.empty());
    service->ClearSavedQuestionLayersConfig();
    EXPECT_EQ(Saves::CachedLevelQuestionLayersConfig().Value(), "");
    // With the record gone the stacks decide, and manikin 0 is the only one left with two runs.
    EXPECT_EQ(service->GetLevelQuestionLayersConfig(9, saved)->ManikinConfigs.size(), 1u) << "fresh sets again";
}

TEST_F(QuestionLayersServiceTest, TheRopeSkinChoosesTheSourceMaterial) {
    struct Case {
        RopeType skin;
        const char* source;
    };
    const Case cases[] = {
        {RopeType::Knit, "knit"},     {RopeType::NewDots, "newDots"}, {RopeType::Dots, "other"},
        {RopeType::Cylinder, "other"}, {RopeType::Dino, "other"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        const auto& made = materials.CreateManikinMaterials(c.skin, &heights);
        for (const auto& material : made) {
            ASSERT_NE(material, nullptr);
            EXPECT_EQ(SourceOf(material), c.source);
        }
    }
    // Each call makes new materials; the manikins keep the ones they were given.
    auto first = materials.CreateManikinMaterials(RopeType::Knit, &heights)[0];
    // first holds its material by value, so that material is still alive here and the pointers
    // differ only if this call made another one.
    auto second = materials.CreateManikinMaterials(RopeType::Knit, &heights)[0];
    EXPECT_NE(first, second);
}

TEST_F(QuestionLayersServiceTest, RestoredEntriesThatDoNotFitTheLevelAreDroppedWithALogLine) {
    SetNewMode(NewModeType::Question);
    const Stacks stacks = {{1, 2, 3, 3}, {3, 1, 2, 2}, {0, 0, 0, 0}};
    // Of manikin 1's list, 3 is the top layer and -2 and 9 are no layers at all, which leaves 1
    // and 0. Manikin 0 loses its one layer and with it the whole entry, so one entry of four
    // remains.
    Saves::CachedLevelQuestionLayersConfig().SetValue(
        R"({"ManikinConfigs":[{"ManikinIndex":7,"QuestionLayersIndexes":[1,0]},)"
        R"({"ManikinIndex":-1,"QuestionLayersIndexes":[0]},)"
        R"({"ManikinIndex":1,"QuestionLayersIndexes":[3,1,-2,9,0]},)"
        R"({"ManikinIndex":0,"QuestionLayersIndexes":[3]}]})");
    LogCapture log;
    auto restored = service->GetLevelQuestionLayersConfig(4, stacks);
    ASSERT_TRUE(restored.has_value());
    EXPECT_EQ(restored->ManikinConfigs, (Entries{{1, {1, 0}}}));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, {"Question layers", "manikin 7", "dropped"}));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, {"Question layers", "manikin -1", "dropped"}));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, {"Question layers", "layer 9 of manikin 1", "dropped"}));
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, {"Question layers", "layer 3 of manikin 0", "dropped"}));

    // Unreadable records hide nothing; the log line names what is wrong.
    const std::pair<const char*, const char*> unreadableRecords[] = {
        {"{not json", "invalid JSON"},
        {"[]", "expected an object holding field \"ManikinConfigs\""},
        {R"({"ManikinConfigs":7})", "field \"ManikinConfigs\": expected array"},
        {R"({"ManikinConfigs":[{"ManikinIndex":0},3]})", "field \"ManikinConfigs[1]\": expected object"},
        {R"({"ManikinConfigs":[{"ManikinIndex":"0"}]})", "field \"ManikinIndex\": expected integer"},
        {R"({"ManikinConfigs":[{"QuestionLayersIndexes":[0]}]})", "field \"ManikinIndex\": missing"},
        {R"({"ManikinConfigs":[{"ManikinIndex":0,"QuestionLayersIndexes":[0,1.5]}]})",
         "field \"QuestionLayersIndexes[1]\": expected integer"},
    };
    // Here the whole record is refused, while the misfits above went one by one: [0, 1.5] does not
    // keep its 0. The answer is an empty config, neither nullopt nor the fresh sets these stacks
    // would give.
    for (const auto& [text, reason] : unreadableRecords) {
        SCOPED_TRACE(text);
        Saves::CachedLevelQuestionLayersConfig().SetValue(text);
        // A new capture for each record, so a warning about an earlier one cannot satisfy this
        // check.
        LogCapture unreadable;
        auto config = service->GetLevelQuestionLayersConfig(4, stacks);
        ASSERT_TRUE(config.has_value());
        EXPECT_TRUE(config->ManikinConfigs.empty());
        EXPECT_TRUE(unreadable.Has(Engine::LogLevel::Warning, {"Question layers", "unreadable", reason}));
    }

    // A record applied to fewer manikins than it names skips what is not there.
    Build({{1, 2, 3, 3}});
    LogCapture applying;
    // Built by hand, this config has not passed the filter in GetLevelQuestionLayersConfig, so
    // FillQuestionLayers must check the indexes itself.
    LevelQuestionLayersConfig wide{{{0, {1, 0, 3}}, {4, {0}}}};
    service->FillQuestionLayers(wide, level.manikins, RopeType::Dots);
    EXPECT_EQ(At(0).QuestionLayerIndexes(), (std::vector<int32_t>{1, 0}));
    EXPECT_TRUE(applying.Has(Engine::LogLevel::Warning, {"Question layers", "no manikin 4"}));
    EXPECT_TRUE(applying.Has(Engine::LogLevel::Warning, {"Question layers", "layer 3 of manikin 0"}));
}

TEST_F(QuestionLayersServiceTest, TheServiceIsRegisteredWhileLoaded) {
    EXPECT_EQ(ServiceLocator::Resolve<QuestionLayersService>(), service);
    // Load, called in SetUp, made the registration; UnLoad has to take it back, or the locator
    // would go on handing out this service.
    service->UnLoad();
    EXPECT_FALSE(ServiceLocator::IsRegistered<QuestionLayersService>());
}

}  // namespace
}  // namespace Woolvane
