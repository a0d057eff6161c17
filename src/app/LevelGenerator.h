#pragma once
// Builds a level's manikins on the level grid: one instance of the manikin template per colour
// stack (the extra manikin last), with colours, locked slots and hidden layers set up; moves the
// main camera; keeps the live list that the gameplay modules work on (the manikin indexes of
// moves); pops the manikins in one after another; exports the live stacks; and rebuilds the
// level when the template changes under it. A build or rebuild still running when the builder
// goes ends there (whoever awaits it gets Engine::OwnerDestroyedException).
//
// A loadable service component, registered under its own type, under ILevelManikins and under
// ILevelManikinsGroup (where the manikins stand) from Load to UnLoad. It needs the template
// source (IManikinPrefabsService), the level grid, the extra-manikin service and, for hidden
// layers, the question-layer service; the palettes come from the colour-scheme service (the
// classic look while none is registered).
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/AppConfig.h"
#include "gameplay/rules/LevelConfig.h"
#include "app/ManikinConfig.h"
#include "gameplay/manikin/ManikinShadersConfig.h"
#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Task.h"
#include "framework/AppMessages.h"
#include "framework/ILoadableAppService.h"
#include "framework/IMessageHandler.h"
#include "framework/IUnLoadableAppService.h"
#include "gameplay/manikin/ExtraManikinConfig.h"
#include "gameplay/grid/GridConfig.h"
#include "gameplay/manikin/ILevelManikins.h"
#include "gameplay/manikin/ILevelManikinsGroup.h"
#include "gameplay/questions/LevelQuestionLayersConfig.h"
#include "gameplay/manikin/Manikin.h"
#include "meta/colorschemes/ColorPaletteGroup.h"

namespace Woolvane {

class LevelGenerator : public Engine::Component,
                       public ILevelManikins,
                       public ILevelManikinsGroup,
                       public ILoadableAppService,
                       public IUnLoadableAppService,
                       public IMessageHandler<AppMessages::MessageManikinPrefabWillBeReleased> {
public:
    struct TestManikin {
        std::vector<int32_t> Colors;
    };
    static constexpr float ShowStepMin = 0.1f;
    static constexpr float ShowTotal = 0.5f;

    LevelGenerator();

    void Load() override;
    void UnLoad() override;
    void Handle(const AppMessages::MessageManikinPrefabWillBeReleased& message) override;

    // Builds the level (see the class comment). A manikin configuration that is missing, or a
    // template the source cannot give, builds the level with the fallback template and returns
    // the selection to the first skins.
    Engine::Task<void> AsyncGenerate(LevelConfig levelConfig, const ManikinConfig* manikinConfig,
                                     GridConfig gridConfig, const AppConfig* appConfig, bool isScaleToZero,
                                     ExtraManikinConfig extraManikinConfig,
                                     std::optional<LevelQuestionLayersConfig> levelQuestionLayersConfig);
    // Manikin i grows from 0 over two steps after i steps (a step of max(0.5 / n, 0.1) s); the
    // task ends n steps of real time later.
    Engine::Task<void> AsyncShowOnByOne();
    // Builds the cached level again with the current skin; nothing when none is cached.
    Engine::Task<void> AsyncRegenerateLevel(bool isScaleToZero, bool isTutorialLevel);
    // Destroys the live manikins, last first, without finishing their tweens.
    void ClearManikins();
    LevelConfig GetCurrentManikinsAsLevelConfig() const;
    // Keeps the live stacks and their hidden layers for a rebuild (when there are manikins).
    void TryCacheLevelConfig();
    void OnSkinChanged(int32_t value);
    static Engine::Vector3 CalculateManikinsGroupTopCenterPosition(
        const std::vector<Engine::Handle<Manikin>>& manikins, int manikinsInTopRowCount);
    LevelQuestionLayersConfig GetCurrentLevelQuestionLayersAsConfig() const;

    const std::vector<Engine::Handle<Manikin>>& Manikins() const override { return _manikins; }
    Engine::Camera* CachedMainCamera() const { return _cachedMainCamera.Get(); }
    Engine::Vector3 ManikinsGroupTopCenterPosition() const override { return _manikinsGroupTopCenterPosition; }
    const std::optional<LevelConfig>& CachedLevelConfig() const { return _cachedLevelConfig; }
    bool IsGenerating() const { return _isGenerating; }

    // Scene values.
    void SetManikinShadersConfig(ManikinShadersConfig config) { _manikinShadersConfig = std::move(config); }
    const ManikinShadersConfig& GetManikinShadersConfig() const { return _manikinShadersConfig; }
    void SetManikinsParent(Engine::GameObject* parent) { _manikinsParent = parent; }
    void SetPrefabMockCapKnit(Engine::GameObject::Factory prefab) { _prefabMockCapKnit = std::move(prefab); }
    // The application configuration for rebuilds (AsyncGenerate also keeps the one it is given).
    void SetAppConfig(const AppConfig* appConfig) { _appConfig = appConfig; }
    void SetTestLevel(bool isForceTestManikins, ManikinType manikinType, RopeType ropeType,
                      std::vector<TestManikin> manikins, int gridLayoutIndex = -1, bool isUseAutoGrid = false,
                      bool isAddQuestionLayers = false);

    void OnDestroy() override;
    // While a level stands: when the banner under the bottom bar comes or goes, the camera frames
    // the level again between the bars as they stand now.
    void LateUpdate() override;
    void DumpFields(nlohmann::json& fields) const override;

private:
    const ManikinConfig& FallbackManikinConfig() const;
    static std::shared_ptr<const ColorPaletteGroup> CurrentPaletteGroup();
    static bool IsTemplateServiceOldFlow();
    static bool HasActiveSession();
    // The camera framed again for the live manikins, their grid as it was built.
    void RefitCamera();

    ManikinShadersConfig _manikinShadersConfig;
    std::vector<Engine::Handle<Manikin>> _manikins;
    Engine::Handle<Engine::GameObject> _manikinsParent;
    Engine::GameObject::Factory _prefabMockCapKnit;
    Engine::Handle<Engine::Camera> _cachedMainCamera;
    Engine::Vector3 _manikinsGroupTopCenterPosition{};
    std::optional<LevelConfig> _cachedLevelConfig;
    LevelQuestionLayersConfig _cachedLevelQuestionLayersConfig;
    const AppConfig* _appConfig = nullptr;
    // The palette group the live manikins were set up with (they keep a pointer to one of its
    // palettes), and the one before until the old manikins are freed.
    std::shared_ptr<const ColorPaletteGroup> _paletteGroup;
    std::shared_ptr<const ColorPaletteGroup> _previousPaletteGroup;
    ManikinConfig _fallbackManikinConfig;
    bool _isGenerating = false;
    float _framedBannerHeight = -1.f;  // -1: not checked since the level was framed
    int _barsChecksLeft = 0;
    Engine::Subscription _manikinsSkinSubscription;
    Engine::Subscription _ropeSkinSubscription;

    bool _isForceTestManikins = false;
    ManikinType _testManikinType = ManikinType::Cap;
    RopeType _testRopeType = RopeType::Knit;
    std::vector<TestManikin> _testManikins;
    int _testGridLayoutIndex = -1;
    bool _testIsUseAutoGrid = false;
    bool _testIsAddQuestionLayers = false;
};

}  // namespace Woolvane
