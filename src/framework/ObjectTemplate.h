#pragma once
// What new scene objects are made from: a factory that builds the tree (with a name for it), or a
// template object that is cloned (GameObject::Instantiate: only components that can be cloned are
// copied, and handles inside them keep pointing where the template's pointed). The new tree keeps
// the local placement the template gives it.
#include <memory>
#include <string>

#include "engine/GameObject.h"

namespace Woolvane {

class ObjectTemplate {
public:
    ObjectTemplate() = default;
    ObjectTemplate(std::string name, Engine::GameObject::Factory factory);
    explicit ObjectTemplate(std::shared_ptr<const Engine::GameObject> original);

    // The factory's name, or the template object's.
    const std::string& Name() const { return _name; }
    bool IsEmpty() const { return !_factory && !_original; }
    // The template object, or null for a factory.
    const Engine::GameObject* Original() const { return _original.get(); }

    // A new tree under parent (null: a root of the active scene); null when the template is empty
    // or the factory built nothing.
    Engine::GameObject* Instantiate(Engine::GameObject* parent) const;

private:
    std::string _name;
    Engine::GameObject::Factory _factory;
    std::shared_ptr<const Engine::GameObject> _original;
};

}  // namespace Woolvane
