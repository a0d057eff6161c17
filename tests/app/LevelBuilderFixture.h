/*
 * Tests call Start with the template source they need, then Build levels and inspect the generator
 * and its manikins. Start registers the source, hangs the services and the generator under one App
 * object and runs Setup after a frame. Build starts the asynchronous generation on a matching grid
 * and steps frames until the task ends. The generator and the locator hold plain pointers to the
 * fixture's configuration and source, so TearDown destroys the App object before it frees the
 * source.
 */
#pragma once
// The level area for the builder's tests: the grid, the extra-manikin and question-layer
// services and the builder under an application object, a template source and a small
// application configuration whose Cap skin has two rope templates.
#include <memory>
#include <vector>

#include "app/AppConfig.h"
#include "app/IManikinPrefabsService.h"
#include "app/LevelGenerator.h"
#include "engine/Addressables.h"
#include "framework/App.h"
#include "framework/AppMessages.h"
#include "framework/MessageManager.h"
#include "gameplay/extramanikin/ExtraManikinService.h"
#include "gameplay/grid/LevelGridService.h"
#include "gameplay/manikin/ManikinTemplates.h"
#include "gameplay/questions/QuestionLayersService.h"
#include "gameplay/ManikinViewsFixture.h"

namespace Woolvane {

class LevelBuilderFixture : public ManikinViewsFixture {
protected:
    void SetUp() override {
        ManikinViewsFixture::SetUp();
        ManikinConfig cap;
        cap.manikinType = ManikinType::Cap;
        cap.prefab = {"manikins/Cap_Knit", "manikins/Cap_Cylinder"};
        cap.prefabReferences = {"manikins/Cap_Knit", "manikins/Cap_Cylinder"};
        cap.manikinGridEntryConfig.paddingHorizontal = 1.25f;
        cap.manikinGridEntryConfig.paddingVertical = 1.7f;
        cap.manikinGridEntryConfig.margins = {{1, 0.6f, 1.6f}, {2, 0.6f, 1.2f}, {3, 0.5f, 0.8f}};
        // Bear copies Cap's paddings and margins and differs in its type and its single template.
        ManikinConfig bear = cap;
        bear.manikinType = ManikinType::Bear;
        bear.prefab = {"manikins/Bear_Knit"};
        bear.prefabReferences = {"manikins/Bear_Knit"};
        appConfig.SetManikins({cap, bear});
    }
    void TearDown() override {
        if (app) Engine::GameObject::Destroy(app->GetGameObject());
        // The frame lets the destruction finish while the template source is still registered and
        // alive.
        RunFrames(1);
        if (ServiceLocator::IsRegistered<IManikinPrefabsService>()) ServiceLocator::UnRegister<IManikinPrefabsService>();
        prefabs.reset();
        ManikinViewsFixture::TearDown();
    }

    // Registers the template source and loads the level area's services.
    void Start(std::unique_ptr<IManikinPrefabsService> source) {
        prefabs = std::move(source);
        ServiceLocator::Register<IManikinPrefabsService>(prefabs.get());
        auto* root = Engine::GameObject::Create("App");
        app = root->AddComponent<App>();
        Engine::GameObject::Create("LevelGridService", root)->AddComponent<LevelGridService>();
        extra = Engine::GameObject::Create("ExtraManikinService", root)->AddComponent<ExtraManikinService>();
        Engine::GameObject::Create("QuestionLayersService", root)
            ->AddComponent<QuestionLayersService>()
            ->SetQuestionMaterialsConfig(ManikinTemplates::QuestionMaterials());
        generator = Engine::GameObject::Create("LevelGenerator", root)->AddComponent<LevelGenerator>();
        generator->SetManikinsParent(Engine::GameObject::Create("Manikins"));
        generator->SetAppConfig(&appConfig);
        RunFrames(1);
        app->Setup();
    }

    // Lays out with Cap's paddings whatever skin is stored; the selected value that GetGrid writes
    // back is dropped.
    GridConfig Grid(int count) {
        int selected = -1;
        return ServiceLocator::Resolve<LevelGridService>()->GetGrid(
            count, appConfig.GetManikinConfig(ManikinType::Cap)->manikinGridEntryConfig, *camera, true, -1, selected);
    }

    // Runs frames until the task ends (at most limit frames); returns the frames run.
    template <class T>
    int RunUntilDone(const Engine::Task<T>& task, int limit = 600) {
        int frames = 0;
        // The limit keeps a task that never ends from hanging the run, so callers still have to
        // check IsDone.
        while (!task.IsDone() && frames < limit) {
            RunFrames(1);
            ++frames;
        }
        return frames;
    }

    // Builds the level and waits for it.
    void Build(std::vector<std::vector<int32_t>> stacks, ExtraManikinConfig extraConfig = {},
               bool isScaleToZero = false, std::optional<LevelQuestionLayersConfig> questions = std::nullopt) {
        LevelConfig level;
        level.Manikins = std::move(stacks);
        // The extra manikin is not among the stacks but needs a place: five stacks plus an
        // available extra ask for a grid of 6.
        int count = static_cast<int>(level.Manikins.size()) + (extraConfig.IsAvailable ? 1 : 0);
        auto task = generator->AsyncGenerate(level, appConfig.GetCurrentManikinConfig(), Grid(count), &appConfig,
                                             isScaleToZero, extraConfig, std::move(questions));
        RunUntilDone(task);
        ASSERT_TRUE(task.IsDone());
        // Result throws what the task failed with, so a failed build cannot pass unnoticed.
        task.Result();
    }

    // Reads the stacks back from the manikins, so moves made after Build show up here.
    std::vector<std::vector<int32_t>> LiveStacks() const { return generator->GetCurrentManikinsAsLevelConfig().Manikins; }

    AppConfig appConfig;
    std::unique_ptr<IManikinPrefabsService> prefabs;
    // These three belong to the engine's object tree and dangle once their objects are destroyed.
    App* app = nullptr;
    ExtraManikinService* extra = nullptr;
    LevelGenerator* generator = nullptr;
};

}  // namespace Woolvane
