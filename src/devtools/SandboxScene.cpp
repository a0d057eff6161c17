#include "devtools/SandboxScene.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/AppConfig.h"
#include "app/BackgroundGradientRenderer.h"
#include "app/FirebaseRemoteConfigService.h"
#include "app/IManikinPrefabsService.h"
#include "gameplay/rules/LevelConfig.h"
#include "gameplay/rules/LevelConfigGenerator.h"
#include "app/LevelGenerator.h"
#include "app/ManikinPrefabsServiceAddressables.h"
#include "app/ManikinPrefabsServicePrefabs.h"
#include "devtools/SandboxGameplay.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MainThread.h"
#include "engine/Routine.h"
#include "engine/Runner.h"
#include "engine/Scene.h"
#include "framework/App.h"
#include "framework/services/IAppFlow.h"
#include "framework/Saves.h"
#include "framework/ServiceLocator.h"
#include "gameplay/extramanikin/ExtraManikinService.h"
#include "gameplay/grid/LevelGridService.h"
#include "gameplay/manikin/ManikinTemplates.h"
#include "gameplay/questions/QuestionLayersService.h"
#include "meta/colorschemes/BackgroundReferencesService.h"
#include "meta/colorschemes/ColorSchemeService.h"
#include "sdk/RemoteConfigService.h"

namespace Woolvane {
namespace {

using Engine::Color;
using Engine::GameObject;

// The sandbox stands in for the application flow: its level is the level shown.
class SandboxAppFlow : public IAppFlow {
public:
    explicit SandboxAppFlow(int levelIndex) : _levelIndex(levelIndex) {}
    int CurrentLevelIndex() const override { return _levelIndex; }

private:
    int _levelIndex;
};

// The locked slots of the extra manikin and their edge lines.
ExtraManikinLockedMaterial MakeLockedMaterial() {
    auto make = [](const char* shader, Color color) {
        auto material = std::make_shared<Engine::Material>(shader);
        material->SetMainColor(color);
        return material;
    };
    ExtraManikinLockedMaterial locked;
    locked.MaterialLayerLocked = make("Woolvane/Locked", {0.36f, 0.38f, 0.45f, 0.92f});
    locked.MaterialLineFilled = make("Woolvane/Line", {1.f, 1.f, 1.f, 0.85f});
    locked.MaterialLineDotted = make("Woolvane/LineDotted", {1.f, 1.f, 1.f, 0.9f});
    return locked;
}

class Sandbox : public Engine::Component {
public:
    void Start() override { StartRoutine(CoRun()); }
    void OnDestroy() override {
        if (ServiceLocator::IsRegistered<IManikinPrefabsService>() &&
            ServiceLocator::Resolve<IManikinPrefabsService>() == _prefabs.get()) {
            _prefabs->DeInitialize();
            ServiceLocator::UnRegister<IManikinPrefabsService>();
        }
        if (ServiceLocator::IsRegistered<IAppFlow>() && ServiceLocator::Resolve<IAppFlow>() == _flow.get()) {
            ServiceLocator::UnRegister<IAppFlow>();
        }
        FirebaseRemoteConfigService::UnsubscribeFirebaseEvents();
    }

    void DumpFields(nlohmann::json& fields) const override {
        fields["levelIndex"] = _levelIndex;
        fields["source"] = _source;
        fields["built"] = _built;
    }

private:
    // Reads the developer flags: the level's stacks and the level index the services see.
    bool ReadLevel(LevelConfig& level, bool& byIndex) {
        std::optional<std::string> text;
        std::optional<std::string> index;
        for (const auto& [flag, value] : Engine::Runner::Options().extra) {
            if (flag == SandboxScene::LevelFlag) text = value;
            if (flag == SandboxScene::LevelIndexFlag) index = value;
        }
        _levelIndex = Saves::LevelComplete().Value();
        if (index) {
            try {
                size_t used = 0;
                int value = std::stoi(*index, &used);
                if (used != index->size() || value < 0) throw std::invalid_argument("not a level index");
                _levelIndex = value;
            } catch (const std::exception&) {
                Engine::Log::Error("sandbox: --level-index takes a level index from 0, not '" + *index +
                                   "'; showing level " + std::to_string(_levelIndex));
            }
        }
        if (text) {
            std::string error;
            if (LevelConfig::TryFromJson(*text, level, error)) {
                _source = "--level";
                byIndex = false;
                return true;
            }
            Engine::Log::Error("sandbox: --level is not a level (" + error + "); showing level " +
                               std::to_string(_levelIndex));
        }
        byIndex = true;
        if (_appConfig.TryGetLevelConfig(_levelIndex, level)) {
            _source = "predefined";
        } else {
            level = LevelConfigGenerator::GetLevelConfig();
            _source = "generated";
        }
        return true;
    }

    Engine::Routine CoRun() {
        // Remote configuration as at start-up: defaults, fetch, activation. The back end answers
        // on its own thread; its answers are taken here within this frame (at most 2 s of wall
        // time), so that the level is the same however fast the frames run.
        FirebaseRemoteConfigService::SubscribeFirebaseEvents();
        Tarvix::RemoteConfigService::Initialize();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (!FirebaseRemoteConfigService::IsRemoteConfigReceived() && std::chrono::steady_clock::now() < deadline) {
            Engine::MainThread::RunPending();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (!FirebaseRemoteConfigService::IsRemoteConfigReceived()) {
            Engine::Log::Warning("sandbox: no remote configuration after 2 s; building with the defaults");
        }
        co_await Engine::NextFrame{};

        _appConfig = AppConfig::LoadOrDefault();
        LevelConfig level;
        bool byIndex = true;
        ReadLevel(level, byIndex);
        _flow = std::make_unique<SandboxAppFlow>(_levelIndex);
        ServiceLocator::Register<IAppFlow>(_flow.get());

        // The template source, as the bootstrap picks it.
        if (_appConfig.IsAddressablesFlow()) {
            _prefabs = std::make_unique<ManikinPrefabsServiceAddressables>(&_appConfig);
        } else {
            _prefabs = std::make_unique<ManikinPrefabsServicePrefabs>(&_appConfig);
        }
        _prefabs->Initialize();
        ServiceLocator::Register<IManikinPrefabsService>(_prefabs.get());

        // The services of the level area.
        App* app = GameObject::Find("Sandbox/App")->GetComponent<App>();
        app->Setup();
        auto* generator = ServiceLocator::Resolve<LevelGenerator>();
        generator->SetAppConfig(&_appConfig);
        Engine::Camera* camera = Engine::Camera::Main();

        const ManikinConfig* manikinConfig = _appConfig.GetCurrentManikinConfig();
        ExtraManikinConfig extra;
        std::optional<LevelQuestionLayersConfig> questions;
        if (byIndex) {
            extra = ServiceLocator::Resolve<ExtraManikinService>()->CreateCurrentExtraManikinConfig(
                Saves::ExtraManikinAcquiredLayersCount().Value(), false);
        }
        // Hidden layers as the level's begin asks for them, also for stacks given on the command line.
        questions = ServiceLocator::Resolve<QuestionLayersService>()->GetLevelQuestionLayersConfig(_levelIndex,
                                                                                                level.Manikins);
        GridConfig grid;
        const int count = static_cast<int>(level.Manikins.size()) + (extra.IsAvailable ? 1 : 0);
        const bool tutorial = byIndex && _levelIndex < 2;
        int selected = -1;
        if (manikinConfig && camera) {
            grid = ServiceLocator::Resolve<LevelGridService>()->GetGrid(count, manikinConfig->manikinGridEntryConfig,
                                                                       *camera, tutorial,
                                                                       Saves::CachedLevelGridLayoutIndex().Value(),
                                                                       selected);
        }
        Engine::Log::Info("sandbox: level " + std::to_string(_levelIndex) + " (" + _source + ") " + level.ToJson());
        co_await generator->AsyncGenerate(level, manikinConfig, grid, &_appConfig, true, extra, questions);
        co_await generator->AsyncShowOnByOne();
        _built = true;
        if (auto* gameplay = GameObject::FindObjectOfType<SandboxGameplay>()) gameplay->BeginSession(_levelIndex);
    }

    AppConfig _appConfig;
    std::unique_ptr<IManikinPrefabsService> _prefabs;
    std::unique_ptr<SandboxAppFlow> _flow;
    int _levelIndex = 0;
    std::string _source;
    bool _built = false;
};

void BuildBackgrounds(GameObject* parent) {
    auto* root = GameObject::Create("Backgrounds", parent);
    root->GetTransform().SetLocalPosition({0, 0, 0.1f});
    auto* references = root->AddComponent<BackgroundReferencesService>();
    auto looks = BackgroundReferencesService::LoadLooks();
    auto make = [&](GameObject* under, const std::string& name) {
        auto* o = GameObject::Create(name, under);
        auto* background = o->AddComponent<BackgroundGradientRenderer>();
        if (auto it = looks.find(name); it != looks.end()) background->SetColors(it->second.Top, it->second.Bottom);
        return o;
    };
    auto* gameplay = GameObject::Create("Gameplay", root);
    std::vector<BackgroundReferencesService::GoByGameplayBackgroundType> list;
    const std::pair<GameplayBackgroundType, const char*> kinds[] = {{GameplayBackgroundType::GameplayBack1, "GameplayBack1"},
                                                                    {GameplayBackgroundType::GameplayBack2, "GameplayBack2"},
                                                                    {GameplayBackgroundType::GameplayBack3, "GameplayBack3"}};
    for (const auto& [type, name] : kinds) list.push_back({type, make(gameplay, name)});
    GameObject* carousel = make(root, "Carousel");
    carousel->SetActive(false);
    references->SetGoGameplayBackgroundsParent(gameplay);
    references->SetGoCarousel(carousel);
    references->SetGameplayBackgroundList(std::move(list));
}

}  // namespace

void SandboxScene::Register() { Engine::SceneManager::Register(Name, [] { Build(); }); }

void SandboxScene::Build() {
    ManikinTemplates::RegisterAddressables();
    ExtraManikinService::SetIsRemoteConfigReceivedSource([] { return FirebaseRemoteConfigService::IsRemoteConfigReceived(); });
    AppConfig::SetIsNewLevelsSource([] { return FirebaseRemoteConfigService::IsNewLevels(); });
    AppConfig::SetIsOverrideLevelWithEasyOneSource(
        [] { return FirebaseRemoteConfigService::IsOverrideLevelWithEasyOne(AppConfig::EasyLevelIndex); });

    auto* root = GameObject::Create("Sandbox");

    auto* cameraObject = GameObject::Create("Main Camera", root);
    cameraObject->SetTag("MainCamera");
    cameraObject->GetTransform().SetLocalPosition({0, 0, LevelGridService::CameraZ});
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->SetOrthographicSize(5.f);
    camera->SetFarClipPlane(LevelGridService::CameraFarClipPlane);
    camera->SetBackgroundColor({0.56f, 0.68f, 0.61f});

    BuildBackgrounds(root);

    // The service components, loaded by the application object in this order.
    auto* appObject = GameObject::Create("App", root);
    appObject->AddComponent<App>();
    GameObject::Create("ColorSchemeService", appObject)->AddComponent<ColorSchemeService>()->LoadColorSchemes();
    GameObject::Create("LevelGridService", appObject)
        ->AddComponent<LevelGridService>()
        ->SetLayoutsConfig(LevelGridLayoutsConfig::Load());
    GameObject::Create("ExtraManikinService", appObject)
        ->AddComponent<ExtraManikinService>()
        ->SetExtraManikinLockedMaterial(MakeLockedMaterial());
    GameObject::Create("QuestionLayersService", appObject)
        ->AddComponent<QuestionLayersService>()
        ->SetQuestionMaterialsConfig(ManikinTemplates::QuestionMaterials());
    auto* manikins = GameObject::Create("Manikins", root);
    GameObject::Create("LevelGenerator", appObject)->AddComponent<LevelGenerator>()->SetManikinsParent(manikins);
    SandboxGameplay::Build(appObject);

    root->AddComponent<Sandbox>();
}

}  // namespace Woolvane
