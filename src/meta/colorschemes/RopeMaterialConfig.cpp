/*
 * Hands out coloured rope materials from a small set of copies instead of making one for each
 * request. The two source materials come from the asset, and Begin, which must run before either
 * getter, copies them. The getters recolour only the copies, so the sources keep their own colour
 * for the next Begin.
 */
#include "meta/colorschemes/RopeMaterialConfig.h"

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Assets.h"
#include "engine/Log.h"

namespace Woolvane {
namespace {

// The shader is required, while a missing colour means white. The field name doubles as the
// material's name.
std::shared_ptr<Engine::Material> MaterialFromJson(const nlohmann::json& json, std::string_view field,
                                                   std::string_view file) {
    const nlohmann::json& entry = Engine::Assets::RequireObject(json, field, file);
    auto material = std::make_shared<Engine::Material>(Engine::Assets::Require<std::string>(entry, "Shader", file));
    material->SetName(std::string(field));
    Engine::Color color = Engine::Assets::ParseColor(
        Engine::Assets::Optional<std::string>(entry, "Color", "#FFFFFF", file), std::string(field) + ".Color", file);
    material->SetColor(RopeMaterialConfig::ColorProperty, color);
    return material;
}

}  // namespace

void RopeMaterialConfig::Begin() {
    // Checked before anything is cleared, so a failed Begin leaves an earlier pool intact.
    if (!_materialRope || !_materialRopeOverlay)
        throw std::logic_error("RopeMaterialConfig: rope materials are not set");
    // A repeated Begin without End must not append: GetRopeMaterial counts on exactly PoolSize
    // copies.
    _cachedMaterialRopePool.clear();
    for (int i = 0; i < PoolSize; ++i) _cachedMaterialRopePool.push_back(_materialRope->Instance());
    _poolCounter = 0;
    _cachedMaterialRopeOverlay = _materialRopeOverlay->Instance();
}

// Copies already handed out live on with their holders.
void RopeMaterialConfig::End() {
    _cachedMaterialRopePool.clear();
    _poolCounter = 0;
    _cachedMaterialRopeOverlay.reset();
}

std::shared_ptr<Engine::Material> RopeMaterialConfig::GetRopeMaterial(Engine::Color color) {
    if (_cachedMaterialRopePool.empty()) throw std::logic_error("RopeMaterialConfig: GetRopeMaterial before Begin");
    auto material = _cachedMaterialRopePool[static_cast<size_t>(_poolCounter)];
    material->SetColor(ColorProperty, color);
    // With five copies the sixth call returns the first one again and recolours it, also for
    // whoever still holds it.
    _poolCounter = (_poolCounter + 1) % PoolSize;
    return material;
}

std::shared_ptr<Engine::Material> RopeMaterialConfig::GetOverlayRopeMaterial(Engine::Color color) {
    if (!_cachedMaterialRopeOverlay) throw std::logic_error("RopeMaterialConfig: GetOverlayRopeMaterial before Begin");
    // There is a single overlay copy, so the latest colour shows on every holder.
    _cachedMaterialRopeOverlay->SetColor(ColorProperty, color);
    return _cachedMaterialRopeOverlay;
}

RopeMaterialConfig RopeMaterialConfig::FromJson(const nlohmann::json& json, std::string_view file) {
    return RopeMaterialConfig(MaterialFromJson(json, "MaterialRope", file),
                              MaterialFromJson(json, "MaterialRopeOverlay", file));
}

RopeMaterialConfig RopeMaterialConfig::Load(std::string_view path) {
    // One broken entry makes both materials plain, as the config is built whole or not at all.
    try {
        return FromJson(Engine::Assets::LoadJson(path), path);
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("Rope materials not loaded, using plain ones: ") + e.what());
        return RopeMaterialConfig(std::make_shared<Engine::Material>(), std::make_shared<Engine::Material>());
    }
}

}  // namespace Woolvane
