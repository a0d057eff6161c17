/*
 * Turns a level's colour stacks into manikin objects and keeps the list of live ones.
 * AsyncGenerate does the whole build as one coroutine: it settles stacks, camera, template and
 * palette, then instantiates, fills hidden layers and announces the result. While it runs,
 * _isGenerating makes the skin callback and the per-frame camera check stand back. Rebuilds go
 * through a cache: TryCacheLevelConfig reads the live manikins, so it must run before
 * ClearManikins, and AsyncRegenerateLevel feeds the cached copy back into AsyncGenerate. The list
 * holds handles, so the loops here test for manikins destroyed elsewhere.
 */
#include "app/LevelGenerator.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "app/IManikinPrefabsService.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "framework/GameplaySession.h"
#include "framework/MessageExt.h"
#include "framework/Saves.h"
#include "framework/ServiceLocator.h"
#include "framework/services/IBannerAdsService.h"
#include "gameplay/extramanikin/ExtraManikinService.h"
#include "gameplay/grid/LevelGridService.h"
#include "gameplay/manikin/ManikinTemplates.h"
#include "gameplay/questions/QuestionLayersService.h"
#include "meta/colorschemes/ColorSchemeService.h"
#include "gameplay/rules/Rules.h"

namespace Woolvane {

namespace {

using Rules::EmptyColorId;
using Rules::LockedColorId;

// One locked slot anywhere in the stack is enough; AsyncGenerate uses this to decide which
// manikins get the unlock widget.
bool HasLocked(const std::vector<int32_t>& stack) {
    return std::find(stack.begin(), stack.end(), LockedColorId) != stack.end();
}

}  // namespace

// Sets up what the fallback path of AsyncGenerate builds from, so that it works without a template
// from the source and without an application configuration.
LevelGenerator::LevelGenerator() {
    _manikinShadersConfig = {"Woolvane/KnitColor", "Woolvane/KnitColorOutline", "Woolvane/KnitQuestion",
                             "Woolvane/KnitQuestionOutline"};
    _prefabMockCapKnit = ManikinTemplates::Make(ManikinType::Cap, RopeType::Knit);
    _fallbackManikinConfig.manikinType = ManikinType::Cap;
    _fallbackManikinConfig.manikinGridEntryConfig.paddingHorizontal = 1.25f;
    _fallbackManikinConfig.manikinGridEntryConfig.paddingVertical = 1.7f;
    // Each row is column count, vertical margin, horizontal margin: with two columns the margins
    // are 0.6 and 1.2.
    _fallbackManikinConfig.manikinGridEntryConfig.margins = {{1, 0.6f, 1.6f}, {2, 0.6f, 1.2f}, {3, 0.5f, 0.8f}};
}

void LevelGenerator::Load() {
    // May find no camera yet; AsyncGenerate looks again when the handle is empty.
    _cachedMainCamera = Engine::Camera::Main();
    ServiceLocator::Register<LevelGenerator>(this);
    ServiceLocator::Register<ILevelManikins>(this);
    ServiceLocator::Register<ILevelManikinsGroup>(this);
    MessageExt::RegisterHandler<AppMessages::MessageManikinPrefabWillBeReleased>(this);
    _manikinsSkinSubscription = Saves::ManikinsSkin().OnChanged().Subscribe([this](int32_t v) { OnSkinChanged(v); });
    _ropeSkinSubscription = Saves::RopeSkin().OnChanged().Subscribe([this](int32_t v) { OnSkinChanged(v); });
}

// The subscriptions capture this, so they are dropped first: no skin change can call in while the
// registrations are being undone.
void LevelGenerator::UnLoad() {
    _manikinsSkinSubscription.Reset();
    _ropeSkinSubscription.Reset();
    MessageExt::UnRegisterHandler<AppMessages::MessageManikinPrefabWillBeReleased>(this);
    ServiceLocator::UnRegister<ILevelManikins>(this);
    ServiceLocator::UnRegister<ILevelManikinsGroup>(this);
    ServiceLocator::UnRegister<LevelGenerator>(this);
}

// Drops the handles only; unlike ClearManikins it destroys no objects and kills no tweens.
void LevelGenerator::OnDestroy() { _manikins.clear(); }

// Only stores the values: they take effect at the next AsyncGenerate, and RefitCamera reads the
// layout index as well. Passing false for isForceTestManikins returns to normal levels.
void LevelGenerator::SetTestLevel(bool isForceTestManikins, ManikinType manikinType, RopeType ropeType,
                                  std::vector<TestManikin> manikins, int gridLayoutIndex, bool isUseAutoGrid,
                                  bool isAddQuestionLayers) {
    _isForceTestManikins = isForceTestManikins;
    _testManikinType = manikinType;
    _testRopeType = ropeType;
    _testManikins = std::move(manikins);
    _testGridLayoutIndex = gridLayoutIndex;
    _testIsUseAutoGrid = isUseAutoGrid;
    _testIsAddQuestionLayers = isAddQuestionLayers;
}

// Prefers the configured cap and falls back to the built-in one. The reference points into the
// application configuration or this object, so AsyncGenerate can hold its address across waits
// while both live.
const ManikinConfig& LevelGenerator::FallbackManikinConfig() const {
    const ManikinConfig* cap = _appConfig ? _appConfig->GetManikinConfig(ManikinType::Cap) : nullptr;
    return cap ? *cap : _fallbackManikinConfig;
}

// Does not hand back an empty pointer in the ordinary cases: a missing service and a service
// without a current group both end at the default group, which is created once and then shared by
// later calls.
std::shared_ptr<const ColorPaletteGroup> LevelGenerator::CurrentPaletteGroup() {
    std::shared_ptr<const ColorPaletteGroup> group;
    if (const ColorSchemeService* schemes = ServiceLocator::TryResolve<ColorSchemeService>())
        group = schemes->GetCurrentColorPaletteGroup();
    if (!group) {
        static const std::shared_ptr<const ColorPaletteGroup> classic = ColorPaletteGroup::CreateDefault();
        group = classic;
    }
    return group;
}

bool LevelGenerator::IsTemplateServiceOldFlow() {
    return ServiceLocator::Resolve<IManikinPrefabsService>()->IsUsingOldVersionFlow();
}

// A session object that is not registered counts as no active session.
bool LevelGenerator::HasActiveSession() {
    const GameplaySession* session = ServiceLocator::TryResolve<GameplaySession>();
    return session && session->HasActiveSession();
}

Engine::Task<void> LevelGenerator::AsyncGenerate(LevelConfig levelConfig, const ManikinConfig* manikinConfig,
                                                 GridConfig gridConfig, const AppConfig* appConfig,
                                                 bool isScaleToZero, ExtraManikinConfig extraManikinConfig,
                                                 std::optional<LevelQuestionLayersConfig> levelQuestionLayersConfig) {
    co_await Engine::BindTo(*this);
    // A null argument keeps the configuration from an earlier call or from SetAppConfig.
    if (appConfig) _appConfig = appConfig;
    _isGenerating = true;
    // Clears the flag on every way out, including an exception or the coroutine being destroyed.
    // It goes through a handle because the builder itself may be gone by then.
    struct Done {
        Engine::Handle<LevelGenerator> self;
        ~Done() {
            if (LevelGenerator* generator = self.Get()) generator->_isGenerating = false;
        }
    } done{this};

    // 1. The stacks, and the extra manikin's: its opened slots at the bottom, locked above.
    std::vector<std::vector<int32_t>> stacks = levelConfig.Manikins;
    // Slots count from the bottom. With AcquiredLayersCount 1, slot 0 is empty and those above are
    // locked; with 0 the whole stack is locked. At ManikinLayersCount or more nothing is locked,
    // so the manikin gets no unlock widget. Being appended last, the stack leaves the indexes of
    // the others unchanged.
    if (extraManikinConfig.IsAvailable) {
        std::vector<int32_t> extra(Rules::ManikinLayersCount);
        for (int i = 0; i < Rules::ManikinLayersCount; ++i) {
            extra[static_cast<size_t>(i)] = i < extraManikinConfig.AcquiredLayersCount ? EmptyColorId : LockedColorId;
        }
        stacks.push_back(std::move(extra));
    }

    // 2. The camera and the rope.
    Engine::Camera* camera = _cachedMainCamera.Get();
    if (!camera) {
        _cachedMainCamera = Engine::Camera::Main();
        camera = _cachedMainCamera.Get();
    }
    // Thrown before ClearManikins, so the previous level still stands after this failure.
    if (!camera) throw std::runtime_error("LevelGenerator: no main camera");
    auto ropeType = static_cast<RopeType>(Saves::RopeSkin().Value());

    // 3. A developer test level replaces the level.
    ManikinConfig testConfig;
    if (_isForceTestManikins) {
        const ManikinConfig* config = _appConfig ? _appConfig->GetManikinConfig(_testManikinType) : nullptr;
        // If the test type has no configuration, the one passed in stays in use.
        if (config) manikinConfig = config;
        ropeType = _testRopeType;
        stacks.clear();
        for (const TestManikin& test : _testManikins) stacks.push_back(test.Colors);
        extraManikinConfig = ExtraManikinService::CreateEmptyExtraManikinConfig();
        // Without a configuration the grid can wait: the fallback in step 6 computes its own.
        if (manikinConfig) {
            int selected = -1;
            gridConfig = ServiceLocator::Resolve<LevelGridService>()->GetGrid(
                static_cast<int>(stacks.size()), manikinConfig->manikinGridEntryConfig, *camera, _testIsUseAutoGrid,
                _testGridLayoutIndex, selected);
        }
        // Hidden layers are made afresh for the test stacks, since those passed in describe the
        // replaced level.
        LevelConfig testLevel;
        testLevel.Manikins = stacks;
        levelQuestionLayersConfig = _testIsAddQuestionLayers
                                        ? QuestionLayersService::CreateLevelQuestionLayersConfig(testLevel.Manikins)
                                        : QuestionLayersService::CreatEmptyLevelQuestionLayersConfig();
    }

    // 4. The previous level goes.
    ClearManikins();

    // 5. The template. A skin without configuration has none either.
    Engine::GameObject::Factory prefab;
    // A null configuration leaves prefab empty and so leads into the fallback below. Past that
    // step manikinConfig is therefore non-null.
    if (manikinConfig) {
        prefab = co_await ServiceLocator::Resolve<IManikinPrefabsService>()->AsyncGetManikinPrefab(
            manikinConfig->manikinType, ropeType);
    } else {
        Engine::Log::Warning("The selected manikin skin has no configuration; building with the fallback template");
    }

    // 6. No template: the fallback template, the first skins, the automatic grid.
    if (!prefab) {
        // From here until the source is idle again, release messages do not reach Handle, so the
        // skin resets below cannot make it act in the middle of this build.
        MessageExt::UnRegisterHandler<AppMessages::MessageManikinPrefabWillBeReleased>(this);
        prefab = _prefabMockCapKnit;
        Saves::ManikinsSkin().SetValue(0);
        Saves::SelectedStoreItem().SetValue("StoreItem0");
        Saves::RopeSkin().SetValue(0);
        Saves::SelectedStoreRope().SetValue("StoreRope0");
        manikinConfig = &FallbackManikinConfig();
        ropeType = RopeType::Knit;
        int selected = -1;
        // The grid passed in was spaced for another skin, so it is computed again with the
        // fallback's margins and the final stack count.
        gridConfig = ServiceLocator::Resolve<LevelGridService>()->GetGrid(
            static_cast<int>(stacks.size()), manikinConfig->manikinGridEntryConfig, *camera, true, 0, selected);
        while (ServiceLocator::Resolve<IManikinPrefabsService>()->IsLoadingOrHasUpcomingRequests())
            co_await Engine::NextFrame{};
        MessageExt::RegisterHandler<AppMessages::MessageManikinPrefabWillBeReleased>(this);
        // Frames may have passed in the loop above, so the raw pointer is taken from the handle
        // again.
        camera = _cachedMainCamera.Get();
        if (!camera) throw std::runtime_error("LevelGenerator: the main camera went");
    }

    // 7. The camera.
    Engine::Transform& cameraTransform = camera->GetTransform();
    cameraTransform.SetPosition(gridConfig.CameraPosition);
    camera->SetFarClipPlane(gridConfig.CameraFarClipPlane);
    _framedBannerHeight = -1.f;  // the next frame looks whether the bars moved meanwhile

    // 8. The palette, the locked-slot materials and the unlock-button chooser.
    _previousPaletteGroup = std::move(_paletteGroup);
    _paletteGroup = CurrentPaletteGroup();
    const ColorPalette* palette = &_paletteGroup->GetColorPaletteByRopeSkin(static_cast<int>(ropeType));
    ExtraManikinService* extra = ServiceLocator::Resolve<ExtraManikinService>();
    const ExtraManikinLockedMaterial lockedMaterial = extra->GetExtraManikinLockedMaterial();
    ExtraManikinPrefabWidgetHelper* widgetHelper = extra->GetExtraManikinPrefabWidgetHelper();

    // 9. One manikin per stack.
    Engine::GameObject* parent = _manikinsParent.Get();
    for (size_t i = 0; i < stacks.size(); ++i) {
        Engine::Vector3 position{};
        // A grid with too few cells does not stop the build: the surplus manikins stand at the
        // origin and a warning is logged.
        if (i < gridConfig.GridPositions.size()) {
            position = gridConfig.GridPositions[i];
        } else {
            Engine::Log::Warning("The level grid has no cell for manikin " + std::to_string(i));
        }
        Engine::GameObject* object = Engine::GameObject::Instantiate(prefab, parent, position);
        Manikin* manikin = object ? object->GetComponent<Manikin>() : nullptr;
        // Only the faulty instance is destroyed here. Manikins already built stay in the list, and
        // the next ClearManikins removes them.
        if (!manikin) {
            if (object) Engine::GameObject::Destroy(object);
            throw std::runtime_error("LevelGenerator: the manikin template has no manikin");
        }
        object->SetName("Manikin_" + std::to_string(i));
        manikin->Setup(stacks[i], palette, lockedMaterial, &_manikinShadersConfig);
        // Tests the stack, not IsAvailable: in a rebuild the extra manikin comes from the cached
        // stacks with IsAvailable false and still needs its widget.
        if (HasLocked(stacks[i])) {
            manikin->SetupExtraManikinWidget(manikinConfig->manikinType, extraManikinConfig, widgetHelper,
                                             manikinConfig->extraManikinIconsConfig);
        }
        // AsyncShowOnByOne later grows the manikins from this zero scale.
        if (isScaleToZero) object->GetTransform().SetLocalScale({0, 0, 0});
        _manikins.push_back(manikin);
    }

    // 10. The top centre of the first row.
    _manikinsGroupTopCenterPosition =
        CalculateManikinsGroupTopCenterPosition(_manikins, gridConfig.ManikinsInTopRowCount);

    // 11. Hidden layers.
    if (levelQuestionLayersConfig) {
        ServiceLocator::Resolve<QuestionLayersService>()->FillQuestionLayers(*levelQuestionLayersConfig, _manikins,
                                                                            ropeType);
    }

    // 12.
    MessageExt::DispatchMessage(this, AppMessages::MessageManikinsGenerated{});
}

// Averages the top points of the first and last manikin in the top row. With 5 manikins and 3 in
// the row, these are indexes 0 and 2; with 2 manikins and a row count of 4, the index is capped at
// 1. A count of 1 or less returns early, so a zero or negative count never reaches the unsigned
// cast.
Engine::Vector3 LevelGenerator::CalculateManikinsGroupTopCenterPosition(
    const std::vector<Engine::Handle<Manikin>>& manikins, int manikinsInTopRowCount) {
    if (manikins.empty() || !manikins.front()) return {};
    Engine::Vector3 first = manikins.front()->TopPoint();
    if (manikinsInTopRowCount <= 1) return first;
    size_t last = std::min(static_cast<size_t>(manikinsInTopRowCount), manikins.size()) - 1;
    Engine::Vector3 end = manikins[last] ? manikins[last]->TopPoint() : first;
    return (first + end) * 0.5f;
}

// For 2 manikins the step is 0.25 s: they start at 0 and 0.25 s, each grows for 0.5 s, and the
// task ends at 0.5 s while the second still grows until 0.75 s. Above 5 manikins the minimum step
// applies: 10 take 1 s.
Engine::Task<void> LevelGenerator::AsyncShowOnByOne() {
    const size_t n = _manikins.size();
    if (n == 0) co_return;
    const float step = std::max(ShowTotal / static_cast<float>(n), ShowStepMin);
    for (size_t i = 0; i < n; ++i) {
        if (Manikin* manikin = _manikins[i].Get()) manikin->PerformScale(2.f * step, static_cast<float>(i) * step);
    }
    co_await Engine::WaitForSecondsRealtime{static_cast<float>(n) * step};
}

void LevelGenerator::ClearManikins() {
    // Testing before the decrement lets the unsigned index count down to 0 without wrapping, and
    // skips an empty list.
    for (size_t i = _manikins.size(); i-- > 0;) {
        Manikin* manikin = _manikins[i].Get();
        if (!manikin) continue;  // destroyed from outside
        // Killed first, so that no tween goes on driving the transform of a destroyed object.
        Engine::Tweens::Kill(&manikin->GetTransform());
        Engine::GameObject::Destroy(manikin->Content());
    }
    _manikins.clear();
}

LevelConfig LevelGenerator::GetCurrentManikinsAsLevelConfig() const {
    LevelConfig config;
    for (const Engine::Handle<Manikin>& manikin : _manikins) {
        // A destroyed manikin yields an empty stack instead of being skipped, so stack indexes
        // still match manikin indexes.
        config.Manikins.push_back(manikin ? manikin->CurrentColors() : std::vector<int32_t>{});
    }
    return config;
}

LevelQuestionLayersConfig LevelGenerator::GetCurrentLevelQuestionLayersAsConfig() const {
    return QuestionLayersService::ConvertManikinsToQuestionLayersConfig(_manikins);
}

void LevelGenerator::TryCacheLevelConfig() {
    // An empty list keeps the earlier cache: a second call after ClearManikins must not replace
    // the level with nothing.
    if (_manikins.empty()) return;
    _cachedLevelConfig = GetCurrentManikinsAsLevelConfig();
    _cachedLevelQuestionLayersConfig = QuestionLayersService::ConvertManikinsToQuestionLayersConfig(_manikins);
}

Engine::Task<void> LevelGenerator::AsyncRegenerateLevel(bool isScaleToZero, bool isTutorialLevel) {
    co_await Engine::BindTo(*this);
    if (!_cachedLevelConfig) co_return;
    const ManikinConfig* manikinConfig = _appConfig ? _appConfig->GetCurrentManikinConfig() : nullptr;
    ExtraManikinConfig extraConfig = ServiceLocator::Resolve<ExtraManikinService>()->CreateCurrentExtraManikinConfig();
    extraConfig.IsAvailable = false;  // the cached stacks hold the extra manikin already
    GridConfig grid;
    Engine::Camera* camera = _cachedMainCamera.Get();
    if (manikinConfig && camera) {
        int selected = -1;
        grid = ServiceLocator::Resolve<LevelGridService>()->GetGrid(
            static_cast<int>(_cachedLevelConfig->Manikins.size()), manikinConfig->manikinGridEntryConfig, *camera,
            isTutorialLevel, Saves::CachedLevelGridLayoutIndex().Value(), selected);
    }
    // The stacks and hidden layers are passed by value, so the build works on copies and a later
    // change to the cache does not affect it. The rest of extraConfig still matters, as the unlock
    // widget is set up from it.
    co_await AsyncGenerate(*_cachedLevelConfig, manikinConfig, std::move(grid), _appConfig, isScaleToZero,
                           extraConfig, _cachedLevelQuestionLayersConfig);
}

// Asks the grid about the bars in at most two frames per banner change. When the height goes from
// 0 to 50, the counter becomes 2, this frame uses one check and the next frame the other; the
// first check that finds movement refits and ends the checks.
void LevelGenerator::LateUpdate() {
    if (_isGenerating || _manikins.empty()) return;
    const float banner = ServiceLocator::Resolve<IBannerAdsService>()->BannerHeight();
    if (banner != _framedBannerHeight) {
        _framedBannerHeight = banner;
        // The bars follow the banner within a frame: look in this one and the next.
        _barsChecksLeft = 2;
    }
    if (_barsChecksLeft == 0) return;
    --_barsChecksLeft;
    if (ServiceLocator::Resolve<LevelGridService>()->HaveBarsMoved()) {
        RefitCamera();
        _barsChecksLeft = 0;
    }
}

// Moves only the camera; the manikins keep their places. The count comes from the live list, and
// without a camera or a current configuration the framing stays as it is.
void LevelGenerator::RefitCamera() {
    Engine::Camera* camera = _cachedMainCamera.Get();
    const ManikinConfig* manikinConfig = _appConfig ? _appConfig->GetCurrentManikinConfig() : nullptr;
    if (!camera || !manikinConfig) return;
    // The grid the level was built with: its cached layout, or the automatic one (-1).
    const int cachedLayoutIndex = _isForceTestManikins ? _testGridLayoutIndex : Saves::CachedLevelGridLayoutIndex().Value();
    int selected = -1;
    const GridConfig grid = ServiceLocator::Resolve<LevelGridService>()->GetGrid(
        static_cast<int>(_manikins.size()), manikinConfig->manikinGridEntryConfig, *camera, cachedLayoutIndex < 0,
        cachedLayoutIndex, selected);
    camera->GetTransform().SetPosition(grid.CameraPosition);
    Engine::Log::Info("Level framed again between the bars");
}

// Lets go of the instances before their template is released. It starts no rebuild: the cached
// level stays ready for AsyncRegenerateLevel. In the old flow OnSkinChanged does this work
// instead.
void LevelGenerator::Handle(const AppMessages::MessageManikinPrefabWillBeReleased& /*message*/) {
    if (IsTemplateServiceOldFlow()) return;
    TryCacheLevelConfig();
    ClearManikins();
}

void LevelGenerator::OnSkinChanged(int32_t /*value*/) {
    // A build returns the selection to the first skins itself when its template is missing;
    // that change must not start a second build.
    if (_isGenerating) return;
    if (!IsTemplateServiceOldFlow() || !HasActiveSession()) return;
    TryCacheLevelConfig();
    ClearManikins();
    // Not scaled to zero, because no pop-in follows here that would grow the manikins.
    AsyncRegenerateLevel(false, false);
}

void LevelGenerator::DumpFields(nlohmann::json& fields) const {
    nlohmann::json manikins = nlohmann::json::array();
    for (size_t i = 0; i < _manikins.size(); ++i) {
        const Manikin* manikin = _manikins[i].Get();
        nlohmann::json entry;
        entry["index"] = i;
        // A destroyed manikin keeps its entry, with empty colours and no path, so the list length
        // and indexes stay true.
        entry["CurrentColors"] = manikin ? manikin->CurrentColors() : std::vector<int32_t>{};
        if (manikin) entry["path"] = manikin->Content()->Path();
        manikins.push_back(std::move(entry));
    }
    fields["Manikins"] = std::move(manikins);
    Engine::Vector3 top = _manikinsGroupTopCenterPosition;
    fields["ManikinsGroupTopCenterPosition"] = {top.x, top.y, top.z};
    fields["hasCachedLevel"] = _cachedLevelConfig.has_value();
}

}  // namespace Woolvane
