#pragma once
// One thread layer of the shader-drawn manikin view. Its renderer draws the first "_Height"
// knots of the layer; the layer keeps its own copy of the colour material, switches between
// colour and question materials, the plain and outline shaders, and runs the arrival pulse
// ("_FX") and the reveal flash ("_AddFX").
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Material.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/RenderComponent.h"
#include "gameplay/render/KnotsPos.h"

namespace Woolvane {

struct ManikinShadersConfig;

class ManikinLayerV3 : public Engine::Component {
public:
    static constexpr float FxDuration = 0.2f;
    static constexpr float RevealScale = 1.2f;
    static constexpr float RevealHalfDuration = 0.15f;
    static constexpr float FlashFadeDuration = 0.2f;

    // The layer's shaders (set by the manikin view before the materials).
    const ManikinShadersConfig* GetManikinShadersConfig() const { return _manikinShadersConfig; }
    void SetManikinShadersConfig(const ManikinShadersConfig* config) { _manikinShadersConfig = config; }

    // A copy of material becomes the layer's colour material, full or empty; plain shader.
    void SetupMaterial(const std::shared_ptr<Engine::Material>& material, bool full);
    void EnableMeshRenderer(bool status);
    // The mesh shows a copy of the question material.
    void SetQuestionMaterial(const std::shared_ptr<Engine::Material>& material);
    // Reveals the thread: the layer swells and settles, the marks burst and hide, and the colour
    // material comes back with a white flash fading into it.
    void SetColorMaterial(const std::vector<Engine::Handle<Engine::RenderComponent>>& marks);
    // The outline shader (status on) or the plain one, for the colour or question material.
    void ResolveOutlineMaterial(bool status);
    Engine::Color GetColor() const;
    Engine::Vector3 GetCurrentKnotPosition() const;
    int KnotsCount() const;
    void SetHeight(int knots);
    void SetHeightNormalized(bool full);
    void FxTick();
    void NewMat();
    void Select(bool status) { ResolveOutlineMaterial(status); }
    void EnableTransitionFx(bool value);
    void Tick() { FxTick(); }
    void SetKnotsPos(KnotsPos* value) { _knotsPos = value; }

    // Template values.
    KnotsPos* GetKnotsPos() const { return _knotsPos.Get(); }
    Engine::RenderComponent* MeshRenderer() const;
    void SetMeshRenderer(Engine::RenderComponent* renderer) { _meshRenderer = renderer; }

    // State.
    int CurrentFillValue() const { return _currentFillValue; }
    float FxScale() const { return _fxScale; }
    void SetFxScale(float value) { _fxScale = value; }
    float Alpha() const { return _alpha; }
    bool IsQuestionMaterial() const { return _isQuestionMaterial; }
    const std::shared_ptr<Engine::Material>& CachedColorMaterial() const { return _cachedColorMaterial; }
    // The mesh's material now (null without a mesh).
    std::shared_ptr<Engine::Material> CurrentMaterial() const;

    void OnDestroy() override;
    void DumpFields(nlohmann::json& fields) const override;

private:
    void SetCurrentFloat(const char* name, float value);

    Engine::Handle<KnotsPos> _knotsPos;
    Engine::Handle<Engine::RenderComponent> _meshRenderer;
    int _currentFillValue = 0;
    float _fxScale = 0.f;
    std::shared_ptr<Engine::Material> _cachedColorMaterial;
    float _alpha = 0.f;
    bool _isQuestionMaterial = false;
    const ManikinShadersConfig* _manikinShadersConfig = nullptr;
};

}  // namespace Woolvane
