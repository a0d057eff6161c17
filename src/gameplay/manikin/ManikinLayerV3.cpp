/*
 * Drives the material on one layer's mesh: it writes the fill height, pulse and flash into
 * whichever material the mesh shows now, and swaps that material between a cached colour copy and
 * a question copy. SetupMaterial fills the cache, SetQuestionMaterial covers it without touching
 * it, and SetColorMaterial starts the reveal and hands over to NewMat, which puts the cached
 * material back. These swaps end in ResolveOutlineMaterial, which picks the shader by
 * _isQuestionMaterial, so the flag has to be set before that call. _currentFillValue carries the
 * height from one material to the next.
 */
#include "gameplay/manikin/ManikinLayerV3.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "gameplay/manikin/ManikinShadersConfig.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/Tween.h"

namespace Woolvane {

namespace {

// A copy of the material's properties under another shader.
std::shared_ptr<Engine::Material> WithShader(const Engine::Material& material, const std::string& shader) {
    auto copy = std::make_shared<Engine::Material>(shader);
    copy->SetName(material.Name());
    copy->CopyPropertiesFrom(material);
    return copy;
}

}  // namespace

Engine::RenderComponent* ManikinLayerV3::MeshRenderer() const {
    // A renderer set on the layer itself wins; the one held by the knots is the fallback.
    if (Engine::RenderComponent* renderer = _meshRenderer.Get()) return renderer;
    if (const KnotsPos* knots = _knotsPos.Get()) return knots->mr.Get();
    return nullptr;
}

std::shared_ptr<Engine::Material> ManikinLayerV3::CurrentMaterial() const {
    Engine::RenderComponent* mesh = MeshRenderer();
    return mesh ? mesh->SharedMaterial() : nullptr;
}

void ManikinLayerV3::SetCurrentFloat(const char* name, float value) {
    // The material is looked up on each call, so a running tween follows a material swap instead
    // of writing to the old copy.
    if (auto material = CurrentMaterial()) material->SetFloat(name, value);
}

int ManikinLayerV3::KnotsCount() const {
    const KnotsPos* knots = _knotsPos.Get();
    return knots ? knots->KnotsCount() : 0;
}

void ManikinLayerV3::SetupMaterial(const std::shared_ptr<Engine::Material>& material, bool full) {
    if (KnotsPos* knots = _knotsPos.Get()) knots->IsExecuteValidateAndUpdateFlow = false;
    // The layer works on its own instance, so heights and effects written later stay off the
    // material passed in. It must be on the mesh before SetHeightNormalized, which writes to the
    // mesh's current material.
    _cachedColorMaterial = material ? material->Instance() : std::make_shared<Engine::Material>();
    if (Engine::RenderComponent* mesh = MeshRenderer()) mesh->SetSharedMaterial(_cachedColorMaterial);
    SetHeightNormalized(full);
    _isQuestionMaterial = false;
    ResolveOutlineMaterial(false);
}

void ManikinLayerV3::EnableMeshRenderer(bool status) {
    if (Engine::RenderComponent* mesh = MeshRenderer()) mesh->SetEnabled(status);
}

void ManikinLayerV3::SetQuestionMaterial(const std::shared_ptr<Engine::Material>& material) {
    auto copy = material ? material->Instance() : std::make_shared<Engine::Material>();
    // The fresh copy knows nothing of this layer's fill, so the height goes in before the mesh
    // shows it.
    copy->SetFloat("_Height", static_cast<float>(_currentFillValue));
    if (Engine::RenderComponent* mesh = MeshRenderer()) mesh->SetSharedMaterial(copy);
    _isQuestionMaterial = true;
    ResolveOutlineMaterial(false);
}

void ManikinLayerV3::SetColorMaterial(const std::vector<Engine::Handle<Engine::RenderComponent>>& marks) {
    Engine::Transform& transform = GetTransform();
    Engine::Vector3 scale = transform.LocalScale();
    Engine::Tweens::Kill(&transform);
    Engine::Tweens::NewSequence()
        .Append(Engine::Tweens::LocalScale(transform, {scale.x * RevealScale, scale.y, scale.z * RevealScale},
                                           RevealHalfDuration))
        .Append(Engine::Tweens::LocalScale(transform, scale, RevealHalfDuration))
        .SetLink(GetGameObject());
    for (const auto& mark : marks) {
        Engine::RenderComponent* sprite = mark.Get();
        if (!sprite) continue;
        Engine::GameObject* object = sprite->GetGameObject();
        // The burst sits under the mark's object, so just the sprite's renderer is switched off
        // and the object stays active for the burst to play.
        if (auto* burst = object->GetComponentInChildren<Engine::ParticleSystem>()) burst->Play();
        sprite->SetEnabled(false);
    }
    Engine::Handle<ManikinLayerV3> self = this;
    _alpha = 0.f;
    // A zero-length tween: it raises the flash to 1 on the material still showing, and its
    // completion swaps in the colour material. The completion goes through a handle, so it does
    // nothing once the layer is gone.
    Engine::Tweens::To([this] { return _alpha; },
                       [this](float v) {
                           _alpha = v;
                           SetCurrentFloat("_AddFX", v);
                       },
                       1.f, 0.f)
        .SetLink(GetGameObject())
        .SetTarget(this)
        .OnComplete([self] {
            if (ManikinLayerV3* layer = self.Get()) layer->NewMat();
        });
}

void ManikinLayerV3::NewMat() {
    // The cache is still empty if SetupMaterial has not run.
    if (!_cachedColorMaterial) _cachedColorMaterial = std::make_shared<Engine::Material>();
    _cachedColorMaterial->SetFloat("_AddFX", 1.f);
    // While the question material was up, SetHeight wrote to that one alone, so the cached
    // material may hold an old height.
    _cachedColorMaterial->SetFloat("_Height", static_cast<float>(_currentFillValue));
    if (Engine::RenderComponent* mesh = MeshRenderer()) mesh->SetSharedMaterial(_cachedColorMaterial);
    _isQuestionMaterial = false;
    ResolveOutlineMaterial(false);
    // The fade reads its start from _alpha, hence 1 before the tween is made.
    _alpha = 1.f;
    Engine::Tweens::To([this] { return _alpha; },
                       [this](float v) {
                           _alpha = v;
                           SetCurrentFloat("_AddFX", v);
                       },
                       0.f, FlashFadeDuration)
        .SetEase(Engine::Ease::Linear)
        .SetLink(GetGameObject())
        .SetTarget(this);
}

void ManikinLayerV3::ResolveOutlineMaterial(bool status) {
    Engine::RenderComponent* mesh = MeshRenderer();
    std::shared_ptr<Engine::Material> current = mesh ? mesh->SharedMaterial() : nullptr;
    if (!current) return;
    std::shared_ptr<Engine::Material> next = current;
    if (const ManikinShadersConfig* shaders = _manikinShadersConfig) {
        // With status on and the question flag set this picks ShaderQuestionOutline. Without a
        // config, with an empty name or with the shader already in place, no copy is made and the
        // current material stays.
        const std::string& shader = status ? (_isQuestionMaterial ? shaders->ShaderQuestionOutline
                                                                  : shaders->ShaderColorOutline)
                                           : (_isQuestionMaterial ? shaders->ShaderQuestion : shaders->ShaderColor);
        if (!shader.empty() && shader != current->Shader()) next = WithShader(*current, shader);
    }
    if (status) {
        next->SetFloat("_OutlineWidth", 1.f);
        next->SetColor("_Color0", Engine::Color::White());
    }
    if (next != current) {
        // The material changes its shader: the layer's own colour material follows.
        if (current == _cachedColorMaterial) _cachedColorMaterial = next;
        mesh->SetSharedMaterial(next);
    }
}

Engine::Color ManikinLayerV3::GetColor() const {
    auto material = CurrentMaterial();
    return material ? material->GetColor("_Color") : Engine::Color::White();
}

Engine::Vector3 ManikinLayerV3::GetCurrentKnotPosition() const {
    const KnotsPos* knots = _knotsPos.Get();
    return knots ? knots->GetPositionOf(static_cast<float>(_currentFillValue)) : GetTransform().Position();
}

void ManikinLayerV3::SetHeight(int knots) {
    _currentFillValue = knots;
    SetCurrentFloat("_Height", static_cast<float>(knots));
}

void ManikinLayerV3::SetHeightNormalized(bool full) { SetHeight(full ? KnotsCount() : 0); }

void ManikinLayerV3::FxTick() {
    if (_fxScale <= 0.f) return;
    // A pulse falls from 1 to 0 in FxDuration seconds: with frames of 0.05 s each tick takes off
    // 0.05 / 0.2 = 0.25, so it ends after four. The clamp makes the last value written exactly 0,
    // after which the early return stops further writes.
    _fxScale = std::max(0.f, _fxScale - Engine::Time::DeltaTime() / FxDuration);
    SetCurrentFloat("_FX", _fxScale);
}

void ManikinLayerV3::EnableTransitionFx(bool value) {
    // Passing false does not cut a running pulse short; FxTick lets it run out.
    if (value) _fxScale = 1.f;
}

// The flash tweens have this layer as their target and a raw this in their callbacks, so they must
// end with it.
void ManikinLayerV3::OnDestroy() { Engine::Tweens::Kill(this); }

void ManikinLayerV3::DumpFields(nlohmann::json& fields) const {
    fields["currentFillValue"] = _currentFillValue;
    fields["knotsCount"] = KnotsCount();
    fields["isQuestionMaterial"] = _isQuestionMaterial;
}

}  // namespace Woolvane
