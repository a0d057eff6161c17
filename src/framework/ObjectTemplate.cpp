/*
 * Builds a new object tree by cloning a shared template object or by running a factory, and gives
 * the root the local position its source had. An empty template yields null.
 */
#include "framework/ObjectTemplate.h"

#include <utility>

namespace Woolvane {

ObjectTemplate::ObjectTemplate(std::string name, Engine::GameObject::Factory factory)
    : _name(std::move(name)), _factory(std::move(factory)) {}

// _name is declared before _original and so initialised first; the name is read while the
// parameter still holds the object, before the move empties it.
ObjectTemplate::ObjectTemplate(std::shared_ptr<const Engine::GameObject> original)
    : _name(original ? original->Name() : std::string()), _original(std::move(original)) {}

Engine::GameObject* ObjectTemplate::Instantiate(Engine::GameObject* parent) const {
    if (_original)
        return Engine::GameObject::Instantiate(*_original, parent, _original->GetTransform().LocalPosition());
    if (!_factory) return nullptr;
    // The engine places a factory's root at the position it is given; keep the one the factory chose.
    Engine::Vector3 placed{};
    // Notes the root's position while the factory's own placement is still in force; the outer
    // call restores it afterwards.
    auto build = [&](Engine::GameObject* holder) {
        Engine::GameObject* root = _factory(holder);
        if (root) placed = root->GetTransform().LocalPosition();
        return root;
    };
    Engine::GameObject* root = Engine::GameObject::Instantiate(build, parent, {});
    if (root) root->GetTransform().SetLocalPosition(placed);
    return root;
}

}  // namespace Woolvane
