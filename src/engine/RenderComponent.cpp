/*
 * Keeps a component's material shared until GetMaterial asks for a private one, and maps world
 * bounds to the screen through the main camera.
 */
#include "engine/RenderComponent.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"

namespace Engine {

// An owned material is instanced again, so edits through one component's GetMaterial leave its
// copy alone; a shared one stays shared.
RenderComponent::RenderComponent(const RenderComponent& other)
    : Component(other),
      _sortingLayer(other._sortingLayer),
      _sortingOrder(other._sortingOrder),
      _material(other._ownsMaterial && other._material ? other._material->Instance() : other._material),
      _ownsMaterial(other._ownsMaterial) {}

Material& RenderComponent::GetMaterial() {
    if (!_material) {
        _material = std::make_shared<Material>();
        _ownsMaterial = true;
    } else if (!_ownsMaterial) {
        _material = _material->Instance();
        _ownsMaterial = true;
    }
    return *_material;
}

std::optional<Rect> RenderComponent::ScreenRect() const {
    std::optional<Rect> bounds = WorldBounds();
    Camera* camera = Camera::Main();
    if (!bounds || !camera) return std::nullopt;
    float z = GetTransform().Position().z;
    // Either corner may come out smaller on screen, hence the min and absolute differences.
    Vector3 a = camera->WorldToScreenPoint({bounds->x, bounds->y, z});
    Vector3 b = camera->WorldToScreenPoint({bounds->XMax(), bounds->YMax(), z});
    return Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

}  // namespace Engine
