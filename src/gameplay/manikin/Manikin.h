#pragma once
// One knitted figure and its four thread layers (index 0 = bottom; 0 empty, -1 a locked slot
// of the extra manikin, > 0 a colour id). The base class owns the colour stack, the opening of
// locked slots, the hidden (question) layers and the shared presentation: selection, shake,
// scale-in, completion effects and the base shells under the threads. The concrete views
// derive from it and draw the threads.
//
// The template parts it drives (collider, view transforms, base shells, question marks, unlock
// widget spots) are set on the template; any of them may be missing, and a missing or
// destroyed part is skipped.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/Collider.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "gameplay/manikin/ExtraManikinConfig.h"
#include "gameplay/manikin/ExtraManikinLockedMaterial.h"
#include "gameplay/manikin/IManikinBaseLayer.h"
#include "gameplay/manikin/IManikinQuestionLayerMarks.h"
#include "gameplay/manikin/ManikinType.h"

namespace Engine {
class Animator;
class RenderComponent;
}  // namespace Engine

namespace Woolvane {

class ExtraManikinIconsConfig;
class IColorPalette;
class IExtraManikinWidgetHelper;
class ManikinQuestionHeightsConfig;
struct ManikinShadersConfig;

// A reference to a template part that is a component implementing I; reads as null once the
// component is destroyed.
template <class I>
class ManikinPartRef {
public:
    ManikinPartRef() = default;
    template <class T>
    ManikinPartRef(T* part) : _handle(part), _part(part) {}
    I* Get() const { return _handle.Get() ? _part : nullptr; }

private:
    Engine::Handle<Engine::Component> _handle;
    I* _part = nullptr;
};

class Manikin : public Engine::Component {
public:
    static constexpr const char* TriggerPlay = "Play";
    static constexpr const char* TriggerCompleteLevel = "Complete_Level";
    // The animation event that ends a completion effect.
    static constexpr const char* EventAnimCompleteFXFinished = "AnimCompleteFXFinished";
    static constexpr const char* SoundSelection = "SUBJECT_SELECTION";
    static constexpr const char* SoundCollected = "COLLECTED_THE_ITEM";

    // Queries.
    bool IsCompleted(bool interpretEmptyAsCompleted) const;
    bool CanBeSelected() const { return !IsCompleted(false); }
    bool IsEmpty() const;
    bool IsEmptyOrLocked() const { return IsEmpty(); }
    int32_t TopNotEmptyLayer() const;
    int32_t GetTopNonZeroColor() const;
    // Transfers this manikin takes part in (as source or target) that are still animating; a
    // manikin in a transfer takes part in no other move or undo until it ends. Kept by
    // ManikinsTransferLock.
    int32_t TransfersInProgress() const { return _transfersInProgress; }
    bool IsInTransfer() const { return _transfersInProgress > 0; }

    // The colour stack. It changes only by the rules: moves and undos through
    // ManikinsUtility::ApplyTransition, locked slots through UnlockLayers.
    const std::vector<int32_t>& CurrentColors() const { return _currentColors; }
    const IColorPalette* Palette() const { return _palette; }
    Engine::Transform* TrView() const;
    const ManikinQuestionHeightsConfig* QuestionHeightsConfig() const { return _questionHeightsConfig; }
    const std::vector<int32_t>& QuestionLayerIndexes() const { return _questionLayerIndexes; }
    Engine::GameObject* Content() const { return GetGameObject(); }
    ManikinType GetManikinType() const { return _manikinType; }
    const ExtraManikinLockedMaterial& LockedMaterial() const { return _lockedMaterial; }
    const ManikinShadersConfig* ShadersConfig() const { return _manikinShadersConfig; }
    // The unlock widgets attached now (destroyed ones read as null).
    const std::vector<Engine::Handle<Engine::GameObject>>& ExtraWidgets() const { return _extraWidgets; }
    // (x of the manikin, top / bottom of the collider's bounds, z of the manikin), world space;
    // the manikin's own position without a collider.
    Engine::Vector3 TopPoint() const;
    Engine::Vector3 BottomPoint() const;
    // Where that layer sits in the world: (x of the view, y of the manikin + the height of the
    // rope's start at that layer, 0). Without a view the manikin's own x; without rope offsets
    // the manikin's own y.
    Engine::Vector3 GetLayerPosition(int32_t layerIndex) const;

    // Set-up, in the level builder's order.
    void Setup(std::span<const int32_t> colors, const IColorPalette* palette,
               const ExtraManikinLockedMaterial& lockedMaterial, const ManikinShadersConfig* manikinShadersConfig);
    void SetupExtraManikinWidget(ManikinType manikinType, const ExtraManikinConfig& extraManikinConfig,
                                 IExtraManikinWidgetHelper* extraManikinWidgetHelper,
                                 std::shared_ptr<const ExtraManikinIconsConfig> extraManikinIconsConfig);
    // Local position of the widget spot for that many open slots; (0, 0, 0) past the spots.
    Engine::Vector3 GetExtraWidgetByLayerSpotPosition(int32_t acquiredLayersCount) const;
    // One use of the extra manikin (IExtraManikinService must be registered).
    void UnlockLayers(bool isForAds);

    // Hidden layers.
    void SetupQuestionLayers(std::span<const int32_t> questionLayerIndexes,
                             std::span<const std::shared_ptr<Engine::Material>> layerMaterials,
                             const std::shared_ptr<Engine::Material>& baseLayerMaterial);
    void SetLayerAsQuestion(int32_t index, const std::shared_ptr<Engine::Material>& layerMaterial,
                            const std::shared_ptr<Engine::Material>& baseLayerMaterial);
    void SetLayerAsNoQuestion(int32_t index);
    // After a move left this manikin: reveals the run of the colour now on top.
    void UpdateQuestionLayers(int32_t fromBottomIndex);

    // Presentation.
    void Select();
    void UnSelect();
    void Shake();
    void PerformScale(float duration, float delay);
    void PlayVfxComplete();
    void PlayVfxCompleteLevel();
    void AnimCompleteFXFinished();
    void TransitionAnimationStart(int32_t layersCount);
    void TransitionAnimationEnd();
    void EnableCollider(bool status);

    // View overrides.
    virtual bool IsShaderPipelineV3() const { return false; }
    virtual std::vector<Engine::RenderComponent*> GetElements() const { return {}; }
    virtual std::vector<Engine::RenderComponent*> GetLayers() const { return {}; }
    virtual void GetIndexes(int32_t bottomSegmentIndex, int32_t topSegmentIndex, int32_t& resultElementIndexA,
                            int32_t& resultElementIndexB) const;
    virtual Engine::Color GetLayerColor(int32_t layerIndex) const;
    virtual void UpdateColors() {}

    // Template values.
    void SetCollider(Engine::Collider* collider) { _collider = collider; }
    Engine::Collider* GetCollider() const { return _collider.Get(); }
    void SetTrView(Engine::GameObject* view) { _trView = view; }
    void SetTrToShake(Engine::GameObject* part) { _trToShake = part; }
    void SetManikinBaseLayers(std::vector<ManikinPartRef<IManikinBaseLayer>> layers) { _manikinBaseLayers = std::move(layers); }
    void SetQuestionLayersMarks(std::vector<ManikinPartRef<IManikinQuestionLayerMarks>> marks) {
        _questionLayersMarks = std::move(marks);
    }
    void SetTrExtraWidgetByLayerSpots(std::vector<Engine::Handle<Engine::GameObject>> spots) {
        _trExtraWidgetByLayerSpots = std::move(spots);
    }
    void SetQuestionHeightsConfig(const ManikinQuestionHeightsConfig* config) { _questionHeightsConfig = config; }
    void SetBaseLayerIndexesToIgnoreForQuestions(std::vector<int32_t> indexes) {
        _baseLayerIndexesToIgnoreForQuestions = std::move(indexes);
    }

    void OnDestroy() override;
    void DumpFields(nlohmann::json& fields) const override;

protected:
    virtual void DoSetupView() = 0;
    virtual void DoSelect() {}
    virtual void DoUnSelect() {}
    virtual void DoSetLayerAsQuestion(int32_t /*index*/, const std::shared_ptr<Engine::Material>& /*layerMaterial*/) {}
    virtual void DoSetLayerAsNoQuestion(int32_t /*index*/) {}

private:
    friend class ManikinsUtility;
    friend class ManikinsTransferLock;

    void SetBaseLayers(const IColorPalette* palette, const ExtraManikinLockedMaterial& lockedMaterial);
    void TryCreateExtraWidget(const ExtraManikinConfig& config, bool isBarWidget);
    void ShowQuestionMarks(int32_t index, bool status);
    std::shared_ptr<Engine::Material> EmptyShellMaterial() const;
    Engine::Animator* FindAnimator() const;

    Engine::Handle<Engine::Collider> _collider;
    std::vector<int32_t> _currentColors;
    const IColorPalette* _palette = nullptr;
    ExtraManikinLockedMaterial _lockedMaterial;
    Engine::Handle<Engine::GameObject> _trView;
    Engine::Handle<Engine::GameObject> _trToShake;
    Engine::Vector3 _initialTrViewPosition{};
    Engine::Vector3 _initialTrViewScale{1, 1, 1};
    Engine::Handle<Engine::Animator> _animator;
    Engine::Subscription _animatorListener;
    bool _isIgnoreAnimationEvents = false;
    std::vector<ManikinPartRef<IManikinBaseLayer>> _manikinBaseLayers;
    std::vector<Engine::Handle<Engine::GameObject>> _trExtraWidgetByLayerSpots;
    IExtraManikinWidgetHelper* _extraManikinWidgetHelper = nullptr;
    ManikinType _manikinType = ManikinType::None;
    std::shared_ptr<const ExtraManikinIconsConfig> _extraManikinIconsConfig;
    std::vector<Engine::Handle<Engine::GameObject>> _extraWidgets;
    const ManikinQuestionHeightsConfig* _questionHeightsConfig = nullptr;
    std::vector<ManikinPartRef<IManikinQuestionLayerMarks>> _questionLayersMarks;
    std::vector<int32_t> _baseLayerIndexesToIgnoreForQuestions;
    std::vector<int32_t> _questionLayerIndexes;
    const ManikinShadersConfig* _manikinShadersConfig = nullptr;
    int32_t _transfersInProgress = 0;
};

}  // namespace Woolvane
