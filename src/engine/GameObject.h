#pragma once
// Objects of the scene: a name, a tag, an active flag, a transform, children in
// sibling order and components in the order they were added. The hierarchy's version counts every object or
// component added, destroyed, moved or reordered (CachedComponent finds a component again only after one).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Changes.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace Engine {

class Scene;
class ObjectModel;

class GameObject final : public Object {
public:
    // A new object under parent, or a root of the active scene when parent is null.
    static GameObject* Create(std::string name = "GameObject", GameObject* parent = nullptr);
    // An object outside every scene (a template). It never runs callbacks; the caller owns it.
    static std::unique_ptr<GameObject> CreateDetached(std::string name = "GameObject");

    // A copy of original's tree (components that can be cloned, see Cloneable) under parent
    // (null: a root of the active scene) at a local position.
    static GameObject* Instantiate(const GameObject& original, GameObject* parent, Vector3 localPosition);
    // A tree built by a factory: the factory builds under the given parent and returns the root.
    using Factory = std::function<GameObject*(GameObject* parent)>;
    static GameObject* Instantiate(const Factory& factory, GameObject* parent, Vector3 localPosition);

    // Detaches the object from its parent at once, runs OnDisable and OnDestroy through its
    // tree, makes every handle to it read as absent, and frees it at the end of the frame.
    // Safe to call twice or from the object's own callbacks.
    static void Destroy(GameObject* object);
    static void Destroy(Component* component);

    // Queries over the loaded scenes (active objects only unless said otherwise).
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);
    // Keeps a root object alive when another scene is loaded in place of its own.
    static void DontDestroyOnLoad(GameObject* object);
    static std::uint64_t HierarchyVersion() { return s_hierarchyVersion; }
    // Where a component stands in a pre-order walk of the loaded scenes (the order FindObjectsOfType finds
    // components in): keys compare as that order does. An object's components come before its children, by
    // rank, then by their place on the object.
    static std::vector<std::int64_t> HierarchyKey(const Component& component, std::int64_t rank = 0);
    // Counts a change of the hierarchy (and of the scene: see Changes).
    static void HierarchyChanged();
    // Who hears of an object switched off in the hierarchy and of a component destroyed: the
    // routine scheduler, which joins when it first binds a routine and ends what they owned.
    struct LifecycleHooks {
        void (*objectDeactivated)(GameObject* object) = nullptr;
        void (*componentDestroyed)(Component* component) = nullptr;
    };
    static void SetLifecycleHooks(LifecycleHooks hooks);

    ~GameObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    int Layer() const { return _layer; }
    void SetLayer(int layer) {
        if (layer != _layer) Changes::Bump();
        _layer = layer;
    }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }
    Scene* GetScene() const;

    GameObject* Parent() const { return _parent; }
    // Moves the object under parent (null: a root of its scene), last in sibling order.
    void SetParent(GameObject* parent, bool worldPositionStays = false);
    int ChildCount() const { return static_cast<int>(_children.size()); }
    GameObject* Child(int index) const { return _children.at(static_cast<size_t>(index)).get(); }
    std::vector<GameObject*> Children() const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(-1); }
    // A descendant by name or relative path "a/b/c", inactive ones included.
    GameObject* FindChild(std::string_view path) const;
    // "Root/…/Name".
    std::string Path() const;
    bool IsChildOf(const GameObject* ancestor) const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : _components)
            if (!c->_destroying)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : _components)
            if (!c->_destroying)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitPreOrder(includeInactive, [&](const GameObject& o) {
            found = o.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitPreOrder(includeInactive, [&](const GameObject& o) {
            for (T* t : o.GetComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* o = this; o; o = o->_parent)
            if (includeInactive || o->_activeInHierarchy)
                if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    // Pre-order walk of this object's tree; the visitor returns false to stop. Inactive objects
    // (and their trees) are skipped unless includeInactive.
    bool VisitPreOrder(bool includeInactive, const std::function<bool(const GameObject&)>& visitor) const;

private:
    friend class World;
    friend class Scene;
    friend class ObjectModel;
    explicit GameObject(std::string name);
    void Attach(std::unique_ptr<Component> component);
    static std::vector<GameObject*> AllRoots();

    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _destroying = false;
    Scene* _scene = nullptr;
    GameObject* _parent = nullptr;
    Transform _transform{this};
    std::vector<std::unique_ptr<GameObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    static inline std::uint64_t s_hierarchyVersion = 1;
};

// A component of an object, found once and kept as a weak handle until the hierarchy next changes, so code that
// asks for it every frame searches the object's components only after a change.
template <class T>
class CachedComponent {
public:
    T* Get(const GameObject* object) {
        if (_version != GameObject::HierarchyVersion()) {
            _handle = object ? object->GetComponent<T>() : nullptr;
            _version = GameObject::HierarchyVersion();
        }
        return _handle.Get();
    }
    // The nearest one on the object or its parents, inactive ones included.
    T* GetInParent(const GameObject* object) {
        if (_version != GameObject::HierarchyVersion()) {
            _handle = object ? object->GetComponentInParent<T>(true) : nullptr;
            _version = GameObject::HierarchyVersion();
        }
        return _handle.Get();
    }
    // The first one on the object or below it, inactive ones included.
    T* GetInChildren(const GameObject* object) {
        if (_version != GameObject::HierarchyVersion()) {
            _handle = object ? object->GetComponentInChildren<T>(true) : nullptr;
            _version = GameObject::HierarchyVersion();
        }
        return _handle.Get();
    }

private:
    Handle<T> _handle;
    std::uint64_t _version = 0;
};

template <class T>
T* GameObject::FindObjectOfType(bool includeInactive) {
    for (GameObject* root : AllRoots())
        if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    for (GameObject* root : AllRoots())
        for (T* t : root->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
}

}  // namespace Engine
